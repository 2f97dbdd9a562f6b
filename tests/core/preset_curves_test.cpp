#include "core/preset_curves.h"

#include "design_fixtures.h"

#include <gtest/gtest.h>

#include <numeric>

namespace termiva {
namespace {

TEST(PresetCurves, CurveOneLabelsInFull)
{
    const PresetLabels labels = presetLabels(1);
    const std::vector<std::string> cas = {"", "0", "5", "5", "17", "17", "20", "20", "24"};
    EXPECT_EQ(labels.cas, cas);
    EXPECT_EQ(labels.spotreba[2], "0");
    EXPECT_EQ(labels.spotreba[4], "1000");
    EXPECT_EQ(labels.spotreba[6], "8000");
    EXPECT_EQ(labels.spotreba[8], "500");
    EXPECT_EQ(labels.rows, 4);
    EXPECT_EQ(presetCurve(1).total, 9500);
}

// Past 24 h the day is followed by no draw up to the period's end, appended
// after the curve's rows as closing a schedule appends it; up to 24 h
// nothing is added.
TEST(PresetCurves, LongerPeriodGetsTheDaysEndAppended)
{
    const PresetLabels labels = presetLabels(1, "30,5");
    const std::vector<std::string> cas = {"", "0", "5", "5", "17", "17", "20", "20", "24", "24", "30,5"};
    EXPECT_EQ(labels.cas, cas);
    EXPECT_EQ(labels.spotreba[10], "0");
    EXPECT_TRUE(labels.pridanKonec);
    EXPECT_EQ(labels.rows, 4);  // the curve's rows; the appended one follows them
    EXPECT_EQ(presetCurve(1).total, 9500);
    for (const char* periodEnd : {"24,0", "08,0", "00,5"}) {
        EXPECT_FALSE(presetLabels(1, periodEnd).pridanKonec) << periodEnd;
        EXPECT_EQ(presetLabels(1, periodEnd).cas.size(), 9u) << periodEnd;
    }
    EXPECT_EQ(presetOf(testing_support::presetSchedule(3, "48,0").intervals), 3);
}

// The calculator loads a curve without the schedule window's labels; it must
// get the rows the window reads back from them, texts and all.
TEST(PresetCurves, RowsWithoutLabelsAreTheRowsTheWindowHolds)
{
    for (int number = 1; number <= presetCurveCount; ++number) {
        for (const char* periodEnd : {"24,0", "00,5", "08,0", "23,5", "24,5", "30,5", "48,0"}) {
            const PresetSchedule preset = presetSchedule(number, periodEnd);
            const Schedule shown = testing_support::presetSchedule(number, periodEnd);
            EXPECT_EQ(preset.schedule, shown) << number << " " << periodEnd;
            EXPECT_EQ(preset.pridanKonec, presetLabels(number, periodEnd).pridanKonec) << number << " " << periodEnd;
        }
    }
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
        EXPECT_EQ(presetLabels(number).rows, static_cast<int>(curve.rows.size()));
    }
}

TEST(PresetCurves, TotalsAndRowsAsTabled)
{
    const int totals[] = {9500, 5750, 1600, 520, 5750, 60, 330, 230};
    for (int number = 1; number <= presetCurveCount; ++number)
        EXPECT_EQ(presetCurve(number).total, totals[number - 1]) << number;
    EXPECT_EQ(presetLabels(5).cas, presetLabels(2).cas);
    EXPECT_EQ(presetLabels(5).spotreba, presetLabels(2).spotreba);
    EXPECT_EQ(presetLabels(8).cas[5], "8");  // curve 8 breaks at 9 h, not 16 h
    EXPECT_EQ(presetLabels(8).cas[6], "9");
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
