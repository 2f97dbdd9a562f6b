#pragma once

#include "core/deficit_steps.h"

namespace termiva::testing_support {

// The deficit count by stepping 0,25 kWh at a time, as the method states it:
// the reference the direct count is checked and timed against.
inline int deficitStepsByLoop(double demand, double supply)
{
    int count = 0;
    double x = demand;
    for (int j = 0; j <= maxDeficitSteps; ++j) {
        if (x < supply)
            break;
        count = j;
        x = x - 0.25;
    }
    return count;
}

}  // namespace termiva::testing_support
