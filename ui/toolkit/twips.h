#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtMath>

namespace termiva::ui {

// Window layouts are drawn in twips, 1440 to the inch. At 96 dpi a
// device-independent pixel is 15 twips; Qt scales those pixels with the
// screen, so layouts keep their proportions at any scale factor.
inline constexpr double twipsPerPixel = 15.0;

inline int twips(double value)
{
    return qRound(value / twipsPerPixel);
}

inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

inline QPoint twipsPoint(double x, double y)
{
    return QPoint(twips(x), twips(y));
}

inline QPointF twipsPointF(double x, double y)
{
    return QPointF(x / twipsPerPixel, y / twipsPerPixel);
}

inline QSize twipsSize(int width, int height)
{
    return QSize(twips(width), twips(height));
}

}  // namespace termiva::ui
