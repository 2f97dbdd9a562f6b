#pragma once

#include <functional>

class QPagedPaintDevice;
class QString;

namespace termiva::output {

// A document of its own pages, printed by painting them on the printer's
// pages: the same routine that writes it into a file. False when the
// document cannot be printed, or no handler is installed.
using PagePainter = std::function<bool(QPagedPaintDevice& device)>;
bool printDocument(const QString& title, const PagePainter& paint);

// Why the last printout failed, as far as its handler could tell: a handler
// that knows sets it (setPrintFailure); printDocument starts each printout
// from `Unknown`.
enum class PrintFailure { Unknown, NoServer, NoAnswer, NoPrinter, Refused, NoPrintSystem };
PrintFailure lastPrintFailure();
void setPrintFailure(PrintFailure failure);

// Where documents go: the program's handler is the default printer
// (printer.h), a test's its own. Returns the handler it replaces.
using DocumentPrintHandler = std::function<bool(const QString& title, const PagePainter& paint)>;
DocumentPrintHandler setDocumentPrintHandler(DocumentPrintHandler handler);

}  // namespace termiva::output
