#include "deficit_steps.h"

#include "double_bits.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace termiva {
namespace {

constexpr double step = 0.25;

// The largest power of two that divides x, at most 0,25 (0,25 for zero).
// Subtracting 0,25 from a multiple of it leaves a multiple of it. Read from
// the bits: |x| is mantissa x 2^exponent, and the mantissa's lowest set bit
// gives the power.
double granularity(double x)
{
    if (x == 0)
        return step;
    const auto bits = bitsOf(std::fabs(x));
    const auto biased = static_cast<int>(bits >> 52);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t mantissa = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);  // subnormal: no implicit bit
    const int power = (biased == 0 ? 1 : biased) - 1075 + std::countr_zero(mantissa);
    if (power >= -2)
        return step;
    // 2^power as a double, subnormal below 2^-1022.
    return power >= -1022 ? doubleFromBits(static_cast<std::uint64_t>(power + 1023) << 52)
                          : doubleFromBits(std::uint64_t{1} << (power + 1074));
}

// How many steps of 0,25 from x are all exact: every x - 0,25 i is then a
// multiple of g below 2^53 g in magnitude, so no subtraction rounds.
std::int64_t exactRun(double x, double g)
{
    const double bound = g * 0x1p53;  // exact: g is a power of two at most 0,25
    // A granularity this fine makes 0,25 more units of it than 64 bits count:
    // the values are then within 2^-54 of zero and need no exact run.
    if (std::fabs(x) >= bound || g < step * 0x1p-54)
        return 0;
    // In units of g: x is a whole number below 2^53, 0,25 is a power of two.
    // units >= 1, and stepUnits is a power of two: the division is a shift.
    const auto units = static_cast<std::int64_t>(x / g) + (std::int64_t{1} << 53);
    const auto stepUnits = static_cast<std::uint64_t>(step / g);
    return (units - 1) >> std::countr_zero(stepUnits);  // steps i with x - 0,25 i > -bound
}

}  // namespace

int countDeficitSteps(double demand, double supply)
{
    // The loop's comparison is never "less" with a NaN, so it runs to the cap.
    if (std::isnan(demand) || std::isnan(supply))
        return maxDeficitSteps;
    if (demand < supply)
        return 0;

    // Invariant: x is the loop's value after `count` subtractions, x >= supply.
    double x = demand;
    std::int64_t count = 0;
    while (count < maxDeficitSteps) {
        if (std::isinf(x))
            return maxDeficitSteps;  // infinity minus 0,25 stays infinity
        const std::int64_t limit = std::min<std::int64_t>(exactRun(x, granularity(x)), maxDeficitSteps - count);
        if (limit > 0) {
            // Within the exact run the loop's values are x - 0,25 i exactly, so
            // the last step not below supply is found from an estimate and a
            // correction of one or two exact comparisons.
            const double estimate = std::floor((x - supply) / step);
            std::int64_t t = estimate >= static_cast<double>(limit) ? limit
                             : estimate > 0                         ? static_cast<std::int64_t>(estimate)
                                                                    : 0;
            while (t < limit && x - step * static_cast<double>(t + 1) >= supply)
                ++t;
            while (t > 0 && x - step * static_cast<double>(t) < supply)
                --t;
            if (t < limit)
                return static_cast<int>(count + t);
            count += limit;
            x -= step * static_cast<double>(limit);
            if (count == maxDeficitSteps)
                break;
        }
        // One subtraction that rounds; it can only happen far from any real heat.
        const double next = x - step;
        if (next < supply)
            return static_cast<int>(count);
        if (next == x)
            return maxDeficitSteps;  // the subtraction no longer changes x
        x = next;
        ++count;
    }
    return maxDeficitSteps;
}

}  // namespace termiva
