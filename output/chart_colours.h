#pragma once

#include <QColor>

namespace termiva::output {

// The purple of the supply line, in the result window's chart and in the
// report's alike: entry 5 of the 16-colour palette.
inline QColor supplyLineColor()
{
    return QColor(128, 0, 128);
}

}  // namespace termiva::output
