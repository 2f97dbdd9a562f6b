#pragma once

#include <QColor>

class QPainter;

namespace termiva {
struct WindowChart;
}

namespace termiva::ui {

// The purple of the supply line: entry 5 of the 16-colour palette.
inline QColor supplyLineColor()
{
    return QColor(128, 0, 128);
}

// The result chart as the result window shows it: axes and ticks a pixel
// wide, the cumulative demand two pixels wide, the raised supply line two
// pixels wide in supplyLineColor(), and the demand once more a pixel wide on
// top. Coordinates are the window's pixels (twips / 15); a printer or an
// image export scales the painter first and gets the same drawing.
void paintChart(QPainter& painter, const WindowChart& chart);

}  // namespace termiva::ui
