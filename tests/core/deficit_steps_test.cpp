/*
 * Checks countDeficitSteps, which tells how many whole steps of 0,25 kWh the supply lies below the
 * demand, up to maxDeficitSteps. Fixed figures come first; after them expectSameAsLoop holds the
 * direct count against deficitStepsByLoop, whose repeated subtraction is the rule even where it
 * rounds. The inputs widen from step boundaries through realistic heats to arbitrary bit patterns.
 */
#include "core/deficit_steps.h"

#include "deficit_loop_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace termiva {
namespace {

using testing_support::deficitStepsByLoop;

// Hexfloat prints the exact bits, so a failing pair can be typed back in. ASSERT_EQ leaves only
// this helper; the caller's loops go on to the next pair.
void expectSameAsLoop(double demand, double supply)
{
    ASSERT_EQ(countDeficitSteps(demand, supply), deficitStepsByLoop(demand, supply))
        << std::hexfloat << "demand " << demand << " supply " << supply;
}

TEST(DeficitSteps, KnownCounts)
{
    EXPECT_EQ(countDeficitSteps(678.1743, 621.4781), 226);
    EXPECT_EQ(countDeficitSteps(66.5073, 0.0), 266);
    // 12,4 and 12,8 steps both count as 12: a begun step is dropped, never rounded up.
    EXPECT_EQ(countDeficitSteps(3.10, 0.0), 12);
    EXPECT_EQ(countDeficitSteps(3.20, 0.0), 12);
    EXPECT_EQ(countDeficitSteps(100.0, 100.0), 0);   // on the line: no deficit
    EXPECT_EQ(countDeficitSteps(100.2, 100.0), 0);   // below one step
    EXPECT_EQ(countDeficitSteps(100.25, 100.0), 1);  // exactly one step
    EXPECT_EQ(countDeficitSteps(99.0, 100.0), 0);    // below the line
    EXPECT_EQ(countDeficitSteps(12500.0, 0.0), maxDeficitSteps);
    EXPECT_EQ(countDeficitSteps(1e9, 0.0), maxDeficitSteps);
}

TEST(DeficitSteps, BoundariesAroundEveryMultipleOfAStep)
{
    const double supplies[] = {0.0, 155.3695208333, 621.4781, -46.6109, 12345.678};
    for (double supply : supplies) {
        for (int k : {0, 1, 2, 7, 226, 49999, 50000, 50001, 60000}) {
            const double exact = supply + 0.25 * k;
            // The neighbouring doubles catch an error of a single bit: 0,25 over 0 is one step,
            // the double just below it none.
            for (double demand : {exact, std::nextafter(exact, -INFINITY), std::nextafter(exact, INFINITY)})
                expectSameAsLoop(demand, supply);
        }
    }
}

TEST(DeficitSteps, RandomRealisticDesigns)
{
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> heat(0.0, 20000.0);
    std::uniform_real_distribution<double> gap(-2.0, 2.0);
    for (int i = 0; i < 5000; ++i) {
        const double supply = heat(random);
        expectSameAsLoop(heat(random), supply);
        expectSameAsLoop(supply + gap(random), supply);  // close to the line
        expectSameAsLoop(supply + 0.25 * std::floor(heat(random)), supply);  // on a step
    }
}

TEST(DeficitSteps, AnyDoublesAtAll)
{
    // Values no design produces, where the loop's subtractions start to round.
    std::mt19937_64 random(7);
    std::uniform_int_distribution<std::uint64_t> bits;
    // From 2^52 on, subtracting 0,25 rounds back to the same number. The loop then never gets
    // below the supply and ends at maxDeficitSteps, even for demand and supply both
    // 4503599627370496, where the difference is zero. Infinite demand does the same, and so does
    // NaN on either side, as comparing with it is false.
    const double specials[] = {0.0, -0.0, 1e-300, -1e-300, 4.9e-324, 0.1, -0.1, 0.125, 0.2500000000000001,
                               1e15, 2251799813685248.0, 2251799813685248.5, 4503599627370496.0,
                               9007199254740992.0, -12500.0, -1e6, 1e300, -1e300,
                               std::numeric_limits<double>::max(), std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    for (double demand : specials)
        for (double supply : specials)
            expectSameAsLoop(demand, supply);
    for (int i = 0; i < 2000; ++i) {
        double demand = 0;
        double supply = 0;
        const std::uint64_t a = bits(random);
        const std::uint64_t b = bits(random);
        std::memcpy(&demand, &a, sizeof demand);
        std::memcpy(&supply, &b, sizeof supply);
        expectSameAsLoop(demand, supply);
        expectSameAsLoop(demand, demand - 1000.0);
        // Scaling by 2^-1000 turns most bit patterns into numbers near zero. The supply then lies
        // about 3000 below, so the count comes to around 12000 and is not decided by the cap.
        expectSameAsLoop(std::ldexp(demand, -1000), -std::fabs(std::ldexp(supply, -1000)) - 3000.0);
    }
}

}  // namespace
}  // namespace termiva
