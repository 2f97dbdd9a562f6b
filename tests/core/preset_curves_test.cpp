#include "core/preset_curves.h"

#include "design_fixtures.h"

#include <gtest/gtest.h>

#include <numeric>

namespace termiva {
namespace {

// The rows in the plain texts loading writes: whole-hour times, each row
// starting where the one before it ends.
std::vector<ScheduleInterval> rows(std::initializer_list<const char*> texts)
{
    std::vector<ScheduleInterval> intervals;
    for (auto text = texts.begin(); text != texts.end(); text += 3)
        intervals.push_back({text[0], text[1], text[2]});
    return intervals;
}

TEST(PresetCurves, CurveOneRowsInFull)
{
    const PresetSchedule preset = presetSchedule(1);
    EXPECT_EQ(preset.schedule.intervals, rows({"0", "5", "0", "5", "17", "1000", "17", "20", "8000", "20", "24", "500"}));
    EXPECT_EQ(preset.schedule.periodStart, "00,00");
    EXPECT_EQ(preset.schedule.periodEnd, "24,0");
    EXPECT_FALSE(preset.pridanKonec);
    EXPECT_EQ(presetCurve(1).total, 9500);
}

// Past 24 h the day is followed by no draw up to the period's end, appended
// after the curve's rows as closing a schedule appends it; up to 24 h
// nothing is added, and the rows past a shorter period stay for the check's
// warning.
TEST(PresetCurves, LongerPeriodGetsTheDaysEndAppended)
{
    const PresetSchedule longer = presetSchedule(1, "30,5");
    EXPECT_EQ(longer.schedule.intervals,
              rows({"0", "5", "0", "5", "17", "1000", "17", "20", "8000", "20", "24", "500", "24", "30,5", "0"}));
    EXPECT_TRUE(longer.pridanKonec);
    EXPECT_EQ(presetCurve(1).total, 9500);
    for (const char* periodEnd : {"24,0", "08,0", "00,5"}) {
        const PresetSchedule preset = presetSchedule(1, periodEnd);
        EXPECT_FALSE(preset.pridanKonec) << periodEnd;
        EXPECT_EQ(preset.schedule.intervals.size(), 4u) << periodEnd;
        EXPECT_EQ(preset.schedule.periodEnd, periodEnd);
    }
    EXPECT_EQ(presetOf(presetSchedule(3, "48,0").schedule.intervals), 3);
}

TEST(PresetCurves, EveryCurveRunsFromZeroToTwentyFourAndTotalsItsVolumes)
{
    for (int number = 1; number <= presetCurveCount; ++number) {
        SCOPED_TRACE("curve " + std::to_string(number));
        const PresetCurve& curve = presetCurve(number);
        ASSERT_FALSE(curve.rows.empty());
        EXPECT_EQ(curve.rows.front().start, 0);
        EXPECT_EQ(curve.rows.back().end, 24);
        for (std::size_t r = 1; r < curve.rows.size(); ++r)
            EXPECT_EQ(curve.rows[r].start, curve.rows[r - 1].end);
        const int sum = std::accumulate(curve.rows.begin(), curve.rows.end(), 0,
                                        [](int total, const PresetRow& row) { return total + row.volume; });
        EXPECT_EQ(sum, curve.total);
        EXPECT_EQ(presetSchedule(number).schedule.intervals.size(), curve.rows.size());
    }
}

TEST(PresetCurves, TotalsAndRowsAsTabled)
{
    const int totals[] = {9500, 5750, 1600, 520, 5750, 60, 330, 230};
    for (int number = 1; number <= presetCurveCount; ++number)
        EXPECT_EQ(presetCurve(number).total, totals[number - 1]) << number;
    EXPECT_EQ(presetSchedule(5).schedule, presetSchedule(2).schedule);
    const auto& curveEight = presetSchedule(8).schedule.intervals;
    EXPECT_EQ(curveEight[2].start, "8");  // curve 8 breaks at 9 h, not 16 h
    EXPECT_EQ(curveEight[2].end, "9");
}

TEST(PresetCurves, OnlyTheExactNumberTextNamesACurve)
{
    for (int number = 1; number <= presetCurveCount; ++number)
        EXPECT_EQ(presetNumberFromText(std::to_string(number)), number);
    for (const char* text : {"", " ", "0", "9", "01", " 1", "1 ", "1,0", "10", "x"})
        EXPECT_FALSE(presetNumberFromText(text)) << '"' << text << '"';
}

// A report names the curve a schedule came from, and none once it is changed.
TEST(PresetCurves, ScheduleKnowsItsCurve)
{
    for (int number = 1; number <= presetCurveCount; ++number)
        EXPECT_EQ(presetOf(testing_support::presetSchedule(number).intervals), number == 5 ? 2 : number) << number;
    std::vector<ScheduleInterval> changed = testing_support::presetSchedule(1).intervals;
    changed[1].volume = "1001";
    EXPECT_FALSE(presetOf(changed));
    changed = testing_support::presetSchedule(1).intervals;
    changed[0].end = "05,00";  // the same time, typed by hand
    EXPECT_FALSE(presetOf(changed));
    EXPECT_FALSE(presetOf({}));
}

// Over any period but one ending at 24 h the curve's day is not what is
// calculated, and the windows and termiva-calc say so in the same words.
TEST(PresetCurves, PeriodOtherThanTheCurvesDayIsSaid)
{
    EXPECT_FALSE(presetPeriodWarning(1, "24,0"));
    EXPECT_FALSE(presetPeriodWarning(3, "24"));
    EXPECT_EQ(presetPeriodWarning(1, "01,0"),
              "řádky předvolby 1 běží do 24 h, perioda však končí v 01,0 h, ztráty a E se proto berou za periodu "
              "do 01,0 h");
    EXPECT_TRUE(presetPeriodWarning(8, "48,0"));
}

}  // namespace
}  // namespace termiva
