#pragma once

#include <functional>

class QPainter;
class QWidget;

namespace termiva::ui {

// Prints a window's inner area, its visible controls and its drawing, on the
// system's default printer, scaled to fill the page's printable area. False
// when there is no default printer or the printout fails.
bool printArea(QWidget* area);

// Draws the area scaled to fit the painter's viewport, centred across it and
// at its top, as a printout and a chart export place it.
void renderScaledToFit(QWidget* area, QPainter& painter);

// Where print requests go. The program prints; a test installs its own
// printer here and sees what would have been printed.
using PrintHandler = std::function<bool(QWidget* area)>;
void setPrintHandler(PrintHandler handler);  // empty: the default printer again

}  // namespace termiva::ui
