#pragma once

#include "output/chart_colours.h"

class QPainter;

namespace termiva {
struct WindowChart;
}

namespace termiva::ui {

// The result chart as the result window shows it: axes and ticks a pixel
// wide, the cumulative demand two pixels wide, the raised supply line two
// pixels wide in output::supplyLineColor(), and the demand once more a pixel wide on
// top. Coordinates are the window's pixels (twips / 15); a printer or an
// image export scales the painter first and gets the same drawing.
void paintChart(QPainter& painter, const WindowChart& chart);

}  // namespace termiva::ui
