// Inputs the fuzzers found, kept so that what they broke stays mended.

#include "core/deficit_steps.h"
#include "core/design_file.h"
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

// A design file whose one row starts and ends at 1 h was read, with rows of
// no draw filled in around it, but could not be written again: a row of no
// length is now refused where it is read, naming its line.
TEST(FoundByFuzzing, RowOfNoLengthInADesignFile)
{
    const std::string text = "termiva-navrh 1\r\nkonec periody: 8\r\nkrok: 0,117\r\nstudená voda: 12\r\n"
                             "výstupní voda: 60\r\nztráty: 55\r\nzačátek ohřevu: 1.5\r\nkonec ohřevu: 7\r\n"
                             "rozpis:\r\n1;1;0\r\n";
    const auto design = readDesignText(text);
    ASSERT_FALSE(design);
    EXPECT_EQ(design.problem().message, "řádek 10: konec 1 je stejný jako začátek: řádek nemá žádnou délku");
}

// A hand row past a shorter period, refused by the check of the whole
// design: in a file, named by the line that holds it.
TEST(FoundByFuzzing, HandRowPastTheShortPeriodOfAFile)
{
    const std::string text = "termiva-navrh 1\r\nkonec periody: 7\r\nkrok: 0,117\r\nstudená voda: 12\r\n"
                             "výstupní voda: 60\r\nztráty: 55\r\nzačátek ohřevu: 1.5\r\nkonec ohřevu: 7\r\n"
                             "rozpis:\r\n0;12;150 # r;doplněno\r\n";
    const auto design = readDesignText(text);
    ASSERT_FALSE(design);
    EXPECT_EQ(design.problem().message, "řádek 10: konec 12 leží za koncem periody 07,0 h");
}

}  // namespace
}  // namespace termiva
