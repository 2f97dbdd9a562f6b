#pragma once

class QWidget;

namespace termiva::ui {

// Prints a window's inner area on the system's default printer through Qt
// Print Support and CUPS, at the printer's resolution, scaled to the page.
// False when there is no default printer or the printout fails. The program
// installs it as its print handler (setPrintHandler); apart from it, so that
// what only draws windows into files does not load Print Support.
bool printOnDefaultPrinter(QWidget* area);

}  // namespace termiva::ui
