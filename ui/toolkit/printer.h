#pragma once

#include "printing.h"

class QWidget;

namespace termiva::ui {

// Prints a window's inner area on the system's default printer through Qt
// Print Support and CUPS, at the printer's resolution, scaled to the page.
// False when there is no default printer or the printout fails. The program
// installs it as its print handler (setPrintHandler); apart from it, so that
// what only draws windows into files does not load Print Support.
bool printOnDefaultPrinter(QWidget* area);

// Prints a document of its own pages on the system's default printer, at
// the printer's resolution, painted from the paper's corner. False when
// there is no default printer or the printout fails. The program installs
// it as its document print handler (setDocumentPrintHandler).
bool printDocumentOnDefaultPrinter(const QString& title, const PagePainter& paint);

}  // namespace termiva::ui
