// Inputs the fuzzers found, kept so that what they broke stays mended.

#include "core/deficit_steps.h"
#include "core/design.h"
#include "core/heat_demand.h"
#include "core/schedule.h"

#include "deficit_loop_reference.h"

#include <gtest/gtest.h>

namespace termiva {
namespace {

// Demands of a few hundred-thousandths of a kWh at or above the line: their
// lowest binary digit is so fine that 0,25 kWh counted in it needs more than
// 64 bits.
TEST(FoundByFuzzing, TinyDemandAboveTheLine)
{
    for (double demand : {0.0005 / 24, 1e-4 / 3, 1e-300})
        EXPECT_EQ(countDeficitSteps(demand, 0.0), testing_support::deficitStepsByLoop(demand, 0.0)) << demand;
}

// termiva-calc --losses 1 --heat-start 1 with one litre over the day: the row
// that ends at the heating start demands 0,0005 / 24 kWh against no supply.
TEST(FoundByFuzzing, OneLitreHeatedFromOneHour)
{
    Navrh navrh;
    ASSERT_FALSE(checkParameters(navrh, HeaterTexts{"1", "55", "10", "1", "01,0", "24,0"}));
    Schedule schedule;
    schedule.intervals = {{"00,00", "24,00", "1"}};
    const auto result = calculateResult(schedule, navrh);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result->sizing.rows.front().krokyDeficitu, 0);
}

}  // namespace
}  // namespace termiva
