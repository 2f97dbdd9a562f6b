/*
 * Checks the conversions between the positions of the heater's entry controls and the texts they
 * stand for, in both directions. Losses move in tens of percent, temperatures in whole degrees and
 * heating times in half hours. A text that is no number gives position 0 on its own, but no limits
 * at all when it is one end of a period.
 */
#include "core/heater_entry.h"

#include <gtest/gtest.h>

namespace termiva {
namespace {

using namespace heater_entry;

TEST(HeaterEntry, LossesMoveInStepsOfTen)
{
    EXPECT_EQ(lossesText(0), "0");
    EXPECT_EQ(lossesText(1), "10");  // the first click gives 10 %, not 60 %
    EXPECT_EQ(lossesText(5), "50");
    EXPECT_EQ(lossesText(250), "2500");
}

TEST(HeaterEntry, TemperatureIsThePosition)
{
    EXPECT_EQ(temperatureText(5), "5");
    EXPECT_EQ(temperatureText(41), "41");
    EXPECT_EQ(temperatureText(160), "160");
}

struct LimitsCase {
    const char* start;
    const char* end;
    std::optional<HalfHourLimits> limits;
};

class HeatingLimits : public ::testing::TestWithParam<LimitsCase> {};

TEST_P(HeatingLimits, PeriodInHalfHours)
{
    const LimitsCase& c = GetParam();
    EXPECT_EQ(heatingLimits(c.start, c.end), c.limits) << c.start << " .. " << c.end;
}

// Hours are doubled, so 01,75 becomes 3.5 and rounds to 4, and 23,25 becomes 46.5 and rounds to
// 46. Order and length are not checked here: 01,25 to 00,75 runs backwards and still gives 2 and
// 2. The last case is a number, yet 40000 half hours are refused.
INSTANTIATE_TEST_SUITE_P(
    Periods, HeatingLimits,
    ::testing::Values(LimitsCase{"00,00", "24,0", HalfHourLimits{0, 48}},
                      LimitsCase{"00,00", "08,0", HalfHourLimits{0, 16}},
                      LimitsCase{"00,00", "48,0", HalfHourLimits{0, 96}},
                      LimitsCase{"00,00", "00,0", HalfHourLimits{0, 0}},
                      // Preset times are plain numbers, entered ones "00.00".
                      LimitsCase{"0", "24", HalfHourLimits{0, 48}},
                      // Quarter hours round to the even half hour: 2,5 -> 2, 1,5 -> 2.
                      LimitsCase{"01,25", "00,75", HalfHourLimits{2, 2}},
                      LimitsCase{"01,75", "23,25", HalfHourLimits{4, 46}},
                      LimitsCase{" ", "24,0", std::nullopt},
                      LimitsCase{"00,00", "", std::nullopt},
                      LimitsCase{"00,00", "20000", std::nullopt}));

TEST(HeaterEntry, PositionsOfAnOpenedDesignsTexts)
{
    EXPECT_EQ(lossesPosition("50"), 5);
    // Such a text does not survive the way back, as position 6 reads "60".
    EXPECT_EQ(lossesPosition("55"), 6);  // between two steps of ten: the tie away from zero
    EXPECT_EQ(lossesPosition("2500"), 250);
    EXPECT_EQ(temperaturePosition("10"), 10);
    EXPECT_EQ(heatingTimePosition("06,0"), 12);
    // Two positions to the hour: 22,5 x 2 = 45.
    EXPECT_EQ(heatingTimePosition("22,5"), 45);
    EXPECT_EQ(heatingTimePosition("00,00"), 0);
    EXPECT_EQ(lossesPosition(""), 0);  // no number: the bar's start
}

}  // namespace
}  // namespace termiva
