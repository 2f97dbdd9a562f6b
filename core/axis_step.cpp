/*
 * Tries rising steps, from the power of ten at or below top / steps, until one fits.
 */
#include "axis_step.h"

#include <algorithm>
#include <cmath>

namespace termiva {

double axisStep(double top, int steps)
{
    if (!(top > 0) || !std::isfinite(top))
        return 1;
    steps = std::max(steps, 1);
    double power = std::pow(10.0, std::floor(std::log10(top / steps)));
    for (;;) {
        // For 6812.5 in 5, 1000 needs 7 steps, 2000 needs 4.
        for (double factor : {1.0, 2.0, 5.0}) {
            const double step = factor * power;
            if (std::ceil(top / step - 1e-9) <= steps)
                return step;
        }
        power *= 10;
    }
}

}  // namespace termiva
