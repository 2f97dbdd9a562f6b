#pragma once

#include <functional>

class QIODevice;
class QPagedPaintDevice;
class QPainter;
class QString;
class QWidget;

namespace termiva::ui {

// Prints a window's inner area, its visible controls and its drawing, with
// the print handler: the program's is the system's default printer
// (printer.h). False when the printout fails, or no handler is installed.
bool printArea(QWidget* area);

// Draws the area scaled to fit the painter's viewport, centred across it and
// at its top, as a printout and a chart export place it.
void renderScaledToFit(QWidget* area, QPainter& painter);

enum class PictureFormat { Png, Svg, Pdf };

// Writes the area as a picture file of its own size: a PNG image of its
// pixels as the screen shows them, an SVG drawing, or a PDF page of the size
// the area has on the screen (15 twips a pixel). False when the picture
// cannot be drawn or written.
bool writeAreaPicture(QWidget* area, PictureFormat format, const QString& title, QIODevice& out);

// Where print requests go. The program installs the default printer; a
// test installs its own printer here and sees what would have been printed.
// Returns the handler it replaces.
using PrintHandler = std::function<bool(QWidget* area)>;
PrintHandler setPrintHandler(PrintHandler handler);

// A document of its own pages, printed by painting them on the printer's
// pages: the same routine that writes it into a file. False when the
// document cannot be printed, or no handler is installed.
using PagePainter = std::function<bool(QPagedPaintDevice& device)>;
bool printDocument(const QString& title, const PagePainter& paint);

// Why the last printout of a document failed, as far as its handler could
// tell: a handler that knows sets it (setPrintFailure); printDocument starts
// each printout from `Unknown`.
enum class PrintFailure { Unknown, NoServer, NoAnswer, NoPrinter, Refused };
PrintFailure lastPrintFailure();
void setPrintFailure(PrintFailure failure);

// Where documents go: the program's handler is the default printer
// (printer.h), a test's its own. Returns the handler it replaces.
using DocumentPrintHandler = std::function<bool(const QString& title, const PagePainter& paint)>;
DocumentPrintHandler setDocumentPrintHandler(DocumentPrintHandler handler);

}  // namespace termiva::ui
