#pragma once

namespace termiva {

// The smallest step of 1, 2 or 5 times a power of ten that covers `top` in
// at most `steps` steps: 6812,5 in 5 gives 2000, 745,77 in 10 gives 100.
// A top a rounding error above a whole number of steps still takes that
// number. 1 for nothing to cover.
double axisStep(double top, int steps);

}  // namespace termiva
