#pragma once

#include "output/picture_file.h"
#include "output/printing.h"

#include <functional>

class QIODevice;
class QPainter;
class QString;
class QWidget;

namespace termiva::ui {

// Prints a window's inner area, its visible controls and its drawing, with
// the print handler: the program's is printOnDefaultPrinter. False when the
// printout fails, or no handler is installed.
bool printArea(QWidget* area);

// Draws the area scaled to fit the painter's viewport, centred across it and
// at its top, as a printout and a chart export place it.
void renderScaledToFit(QWidget* area, QPainter& painter);

// Writes the area as a picture file of its own size: a PNG image of its
// pixels as the screen shows them, an SVG drawing, or a PDF page of the size
// the area has on the screen (15 twips a pixel). False when the picture
// cannot be drawn or written.
bool writeAreaPicture(QWidget* area, output::PictureFormat format, const QString& title, QIODevice& out);

// Where print requests go. The program installs the default printer; a
// test installs its own printer here and sees what would have been printed.
// Returns the handler it replaces.
using PrintHandler = std::function<bool(QWidget* area)>;
PrintHandler setPrintHandler(PrintHandler handler);

// Prints the area on the system's default printer, scaled to the width of
// the printer's default page (output/printer.h). The program installs it as
// its print handler.
bool printOnDefaultPrinter(QWidget* area);

}  // namespace termiva::ui
