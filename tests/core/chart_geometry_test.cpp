/*
 * Checks how a calculated result becomes drawing coordinates. Each test runs a schedule and a
 * checked design through calculateResult, hands the result's chart data to windowChart and
 * compares the points, ticks, marks or caption that come back. Time runs from x 500 to 4500 over
 * the chart's span of hours; heat runs upwards from the axis at y 4000 to 2000 for the highest
 * heat, so y falls as heat grows.
 */
#include "core/window_chart.h"

#include "core/design.h"
#include "design_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace termiva {
namespace {

using testing_support::checkedNavrh;
using testing_support::presetSchedule;

TEST(ChartGeometry, CurveOneOverTheWholePeriod)
{
    const auto result = calculateResult(presetSchedule(1), checkedNavrh());
    ASSERT_TRUE(result) << result.problem().message;
    const WindowChart chart = windowChart(result->chart);

    // Hour 5 of 24 stands at 500 + 4000 × 5 / 24 = 1333,33. Heat scales alike: 678,1743 of
    // 745,7737 kWh at 20 h gives 4000 - 2000 × 0,9094 = 2181,29.
    const std::vector<std::pair<float, float>> demand = {
        {500, 4000}, {1333.33f, 3861.11f}, {3333.33f, 3387.43f}, {3833.33f, 2181.29f}, {4500, 2000}};
    ASSERT_EQ(chart.demand.size(), demand.size());
    for (std::size_t i = 0; i < demand.size(); ++i) {
        EXPECT_NEAR(chart.demand[i].x, demand[i].first, 0.005) << i;
        EXPECT_NEAR(chart.demand[i].y, demand[i].second, 0.005) << i;
    }

    // Even heating reaches 621,4781 kWh by 20 h, 56,6962 kWh short of the demand, so the whole
    // line is raised by 2000 × 56,6962 / 745,7737 = 152,05. The exact shortfall counts here, not
    // one cut to steps of 0,25 kWh.
    EXPECT_NEAR(chart.supply.from.x, 500, 0.005);
    EXPECT_NEAR(chart.supply.from.y, 3847.95, 0.005);
    EXPECT_NEAR(chart.supply.to.x, 4500, 0.005);
    EXPECT_NEAR(chart.supply.to.y, 1847.95, 0.005);

    // The heights at 5, 17 and 20 h come first; the remaining ticks all lie at the total's height.
    const std::vector<float> yTicks = {3861.11f, 3387.43f, 2181.29f, 2000, 2000, 2000, 2000, 2000};
    ASSERT_EQ(chart.yTicks.size(), yTicks.size());
    for (std::size_t i = 0; i < yTicks.size(); ++i)
        EXPECT_NEAR(chart.yTicks[i], yTicks[i], 0.005) << i;

    // Each row gives a mark for its start and one for its end, so an hour where two rows meet
    // appears twice.
    const std::vector<std::pair<std::string, float>> marks = {
        {"0", 500}, {"5", 1333.33f}, {"5", 1333.33f}, {"17", 3333.33f},
        {"17", 3333.33f}, {"20", 3833.33f}, {"20", 3833.33f}, {"24", 4500}};
    ASSERT_EQ(chart.timeMarks.size(), marks.size());
    for (std::size_t i = 0; i < marks.size(); ++i) {
        EXPECT_EQ(chart.timeMarks[i].caption, marks[i].first) << i;
        EXPECT_NEAR(chart.timeMarks[i].x, marks[i].second, 0.005) << i;
    }

    EXPECT_EQ(chart.totalHeatCaption, "745,77 kWh");
    EXPECT_NEAR(chart.totalHeatTop, 1900, 0.005);
}

TEST(ChartGeometry, CutsPlaceTheirTimesOnTheAxis)
{
    const auto result = calculateResult(presetSchedule(1), checkedNavrh({.heatStart = "06,0", .heatEnd = "22,0"}));
    ASSERT_TRUE(result);
    const WindowChart chart = windowChart(result->chart);
    // Heating from 6 to 22 h cuts the rows 5–17 and 20–24 in two. Four rows become six, with two
    // marks each, and index 3 is the end of the new row 5–6.
    ASSERT_EQ(chart.timeMarks.size(), 12u);
    EXPECT_EQ(chart.timeMarks[3].caption, "6");
    EXPECT_NEAR(chart.timeMarks[3].x, 1500, 0.005);
    EXPECT_NEAR(chart.supply.from.x, 1500, 0.005);
    EXPECT_NEAR(chart.supply.to.x, 4166.67, 0.005);
    // The line is raised by the 66,5073 kWh deficit at 6 h.
    EXPECT_NEAR(chart.supply.from.y, 4000 - 2000 * 66.5073 / 745.7737, 0.01);
}

TEST(ChartGeometry, ShorterPeriodStretchesTheTimeScale)
{
    Schedule schedule;
    schedule.periodEnd = "08,0";
    schedule.intervals = {{"00,00", "02,00", "100"}, {"02,00", "08,0", "0"}};
    const auto result = calculateResult(schedule, checkedNavrh({.heatEnd = "08,0", .totalVolume = "100"}));
    ASSERT_TRUE(result);
    EXPECT_NEAR(windowChart(result->chart).timeMarks[1].x, 1500, 0.005);  // 4000 twips / 8 h x 2 h
    EXPECT_NEAR(windowChart(result->chart).demand.back().x, 4500, 0.005);
}

TEST(ChartGeometry, CurveRunningPastAShortPeriodStaysInsideTheChart)
{
    // Curve 1 over one hour: its rows run to 24 h, and so does the scale.
    const auto result =
        calculateResult(presetSchedule(1, "01,0"), checkedNavrh({.heatEnd = "01,0", .totalVolume = "9500"}));
    ASSERT_TRUE(result) << result.problem().message;
    const WindowChart chart = windowChart(result->chart);
    EXPECT_EQ(result->chart.spanHours, 24);
    EXPECT_NEAR(chart.demand.back().x, 4500, 0.005);
    for (const TimeMark& mark : chart.timeMarks)
        EXPECT_LE(mark.x, WindowChart::xAxisEnd) << mark.caption;
    EXPECT_NEAR(chart.supply.to.x, 500 + 4000.0 / 24, 0.005);  // the heating ends with the period
    // The losses of 23 more hours lift the demand above the total: the
    // scale takes the highest demand, which stands at the chart's top.
    EXPECT_GT(result->chart.spanHeat, 745.78);
    EXPECT_NEAR(chart.demand.back().y, WindowChart::axisY - 2000, 0.005);
    // y grows downwards, so staying inside the chart means being no smaller than the top.
    for (const ChartPoint& point : chart.demand)
        EXPECT_GE(point.y, WindowChart::yAxisTop);
    EXPECT_GE(chart.supply.to.y, WindowChart::yAxisTop);
}

TEST(ChartGeometry, NoHeatKeepsEveryCoordinateFinite)
{
    Schedule schedule;
    schedule.intervals = {{"00,00", "05,00", "0"}, {"05,00", "24,00", "0"}};
    const auto result = calculateResult(schedule, checkedNavrh({.totalVolume = "0"}));
    ASSERT_TRUE(result);
    const WindowChart chart = windowChart(result->chart);
    for (const ChartPoint& point : chart.demand) {
        EXPECT_TRUE(std::isfinite(point.x));
        // With no heat the scale would divide zero by zero. Comparing for equality also rules out
        // NaN, which equals nothing, so y needs no isfinite check of its own.
        EXPECT_EQ(point.y, WindowChart::axisY);
    }
    for (float y : chart.yTicks)
        EXPECT_EQ(y, WindowChart::axisY);
    EXPECT_EQ(chart.supply.from.y, WindowChart::axisY);
    EXPECT_EQ(chart.supply.to.y, WindowChart::axisY);
    EXPECT_EQ(chart.totalHeatCaption, "0,00 kWh");
    EXPECT_EQ(chart.totalHeatTop, WindowChart::axisY - 100);
}

}  // namespace
}  // namespace termiva
