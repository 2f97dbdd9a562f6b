/*
 * Checks the heat needed to warm a day's water, the losses added to it, and the validation of the
 * heater's typed parameters. Both functions under test fill a Navrh and return a problem only on
 * failure, so ASSERT_FALSE means success. checkParameters works in stages: it stores the heating
 * window, checks it, computes the heat, then compares the temperatures. The later tests pin that
 * order by looking at what a failed call has left in the Navrh.
 */
#include "core/heat_demand.h"

#include "core/number_parse.h"

#include "design_fixtures.h"
#include "test_printers.h"

#include <gtest/gtest.h>

namespace termiva {
namespace {

// The temperatures stand here as cold, then outlet, while computeHeatDemand takes losses, outlet,
// cold. All are texts, so the compiler would not notice a swap.
struct HeatCase {
    std::int16_t volume;
    std::string_view cold;
    std::string_view outlet;
    std::string_view losses;
    std::int64_t teploVody;  // raw counts
    std::int64_t teploZtrat;
};

class HeatDemand : public testing::TestWithParam<HeatCase> {};

TEST_P(HeatDemand, ComputesWaterLossAndTotalHeat)
{
    const HeatCase& c = GetParam();
    Navrh navrh;
    ASSERT_FALSE(computeHeatDemand(navrh, c.losses, c.outlet, c.cold, c.volume));
    EXPECT_EQ(navrh.teploVody, Fixed4::fromRaw(c.teploVody));
    EXPECT_EQ(navrh.teploZtrat, Fixed4::fromRaw(c.teploZtrat));
    // The total is the sum of the two rounded counts, not a separately rounded figure.
    EXPECT_EQ(navrh.teploCelkem, Fixed4::fromRaw(c.teploVody + c.teploZtrat));
}

// 1000 l warmed by 45 K take 52,335 kWh, and losses of 50 % add 26,1675. Losses are taken from the
// water heat after rounding: in the last case 25 x 59067433 is exactly 1476685825. The 9500 l case
// has a loss of 2485912.5 counts, a tie that goes to the even count.
INSTANTIATE_TEST_SUITE_P(Cases, HeatDemand,
                         testing::Values(HeatCase{1000, "10", "55", "50", 523350, 261675},
                                         HeatCase{250, "8", "60", "120", 151190, 181428},
                                         HeatCase{9500, "10", "55", "50", 4971825, 2485912},  // curve 1
                                         HeatCase{1000, "10", "55", "0", 523350, 0},
                                         HeatCase{0, "10", "55", "50", 0, 0},
                                         HeatCase{32767, "5", "160", "2500", 59067433, 1476685825}));

TEST(HeatDemand, TextThatIsNotANumberLeavesNavrhUnchanged)
{
    Navrh navrh;
    ASSERT_FALSE(computeHeatDemand(navrh, "50", "55", "10", 1000));
    const Navrh before = navrh;
    // The volume differs from the first call, so a total recomputed despite the empty outlet text
    // would show.
    const auto problem = computeHeatDemand(navrh, "50", "", "10", 2000);
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->message.find("výstupní"), std::string::npos);
    EXPECT_EQ(navrh.teploCelkem, before.teploCelkem);
}

struct CheckCase {
    std::string_view heatStart;
    std::string_view heatEnd;
    std::string_view cold;
    std::string_view outlet;
    std::string_view message;  // empty: passes
};

class ParameterCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(ParameterCheck, PassesOrGivesItsMessage)
{
    const CheckCase& c = GetParam();
    Navrh navrh;
    const auto problem = checkParameters(navrh, HeaterTexts{"50", c.outlet, c.cold, "1000", c.heatStart, c.heatEnd});
    EXPECT_EQ(problem ? problem->message : "", c.message);
    // The heating window is stored whether or not the check passes.
    EXPECT_EQ(navrh.zacOhrevu, parseFixed4(c.heatStart));
    EXPECT_EQ(navrh.konOhrevu, parseFixed4(c.heatEnd));
}

// The window must start strictly before it ends, so one across midnight such as 22 to 6 is refused
// here. Cold "9" against outlet "55" passes only if they are compared as numbers, since as text
// "9" sorts after "55".
INSTANTIATE_TEST_SUITE_P(
    Cases, ParameterCheck,
    testing::Values(CheckCase{"00,00", "24,0", "10", "55", ""}, CheckCase{"06,0", "06,5", "10", "55", ""},
                    CheckCase{"06,0", "06,0", "10", "55", messages::heatingStartNotBeforeEnd},
                    CheckCase{"22,0", "06,0", "10", "55", messages::heatingStartNotBeforeEnd},
                    CheckCase{"00,00", "24,0", "9", "55", ""}, CheckCase{"00,00", "24,0", "5", "40", ""},
                    CheckCase{"00,00", "24,0", "55", "55", messages::coldNotColderThanOutlet},
                    CheckCase{"00,00", "24,0", "60", "45", messages::coldNotColderThanOutlet},
                    // both fail: only the first message
                    CheckCase{"06,0", "06,0", "60", "45", messages::heatingStartNotBeforeEnd}));

TEST(ParameterCheck, FailedHeatingTimesDoNotRecomputeTheHeat)
{
    Navrh navrh;
    ASSERT_FALSE(checkParameters(navrh, HeaterTexts{"50", "55", "10", "1000", "00,00", "24,0"}));
    ASSERT_TRUE(checkParameters(navrh, HeaterTexts{"50", "55", "10", "2000", "06,0", "06,0"}));
    // Still the total for 1000 l, 523350 + 261675; the 2000 l of the refused call would have
    // doubled it.
    EXPECT_EQ(navrh.teploCelkem, Fixed4::fromRaw(785025));
}

TEST(ParameterCheck, ColdNotColderKeepsTheHeatJustComputed)
{
    Navrh navrh;
    // Here the window is valid, so the heat is computed before the temperatures are found to be
    // the wrong way round. The negative result stays in the Navrh, and callers must heed the
    // returned problem.
    ASSERT_TRUE(checkParameters(navrh, HeaterTexts{"50", "45", "60", "1000", "00,00", "24,0"}));
    EXPECT_EQ(navrh.teploVody, Fixed4::fromRaw(-174450));  // 1000 l cooled by 15 K
    EXPECT_EQ(navrh.teplotaStudena, Fixed4::fromInt(60));
}

TEST(ParameterCheck, TotalVolumeBeyondTheLargestDayIsAProblem)
{
    Navrh navrh;
    // Above 16 bits the same heat: 40000 l from 10 to 55 °C.
    ASSERT_FALSE(checkParameters(navrh, HeaterTexts{"50", "55", "10", "40000", "00,00", "24,0"}));
    EXPECT_EQ(navrh.teploVody, Fixed4::fromRaw(20934000));
    // The limit is inclusive: 1000000 l passes and one litre more is refused.
    EXPECT_FALSE(checkParameters(navrh, HeaterTexts{"50", "55", "10", "1000000", "00,00", "24,0"}));
    const auto problem = checkParameters(navrh, HeaterTexts{"50", "55", "10", "1000001", "00,00", "24,0"});
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->message, "Celková potřeba vody „1000001“ není celé číslo litrů do 1000000.");
}

}  // namespace
}  // namespace termiva
