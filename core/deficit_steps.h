#pragma once

namespace termiva {

inline constexpr int maxDeficitSteps = 50000;  // 12500 kWh in steps of 0,25 kWh

// The number of whole 0,25 kWh steps by which `demand` reaches or exceeds
// `supply`: the count that the loop
//
//     x = demand; count = 0;
//     for (j = 0; j <= 50000 && !(x < supply); ++j) { count = j; x -= 0.25; }
//
// gives, for every pair of doubles, computed without stepping. A deficit of
// 3,10 kWh is 12 steps; one beyond 12500 kWh is 50000.
int countDeficitSteps(double demand, double supply);

}  // namespace termiva
