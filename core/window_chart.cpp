/*
 * Turns a chart's hours and heat into window coordinates. Small lambdas hold the two scales, and
 * the lists of the geometry then pass through them in order, one output entry for each input
 * entry.
 */
#include "window_chart.h"

namespace termiva {

WindowChart windowChart(const ChartGeometry& chart)
{
    // Each coordinate is worked out in double and only then made single
    // precision, so that the window draws what it always drew.
    const double twipsPerHour = 4000 / chart.spanHours;
    const double heatSpan = chart.spanHeat;
    // With a span of 24 hours, hour 6 lands at 500 + 4000 / 24 * 6 = 1500.
    auto xAt = [&](double hours) { return static_cast<float>(WindowChart::origin + twipsPerHour * hours); };
    // With a span of 50, heat 25 gives 4000 - 2000 * 25 / 50 = 3000.
    auto yAtHeat = [&](double heat) { return heatSpan == 0 ? 4000.0 : 4000 - 2000 * heat / heatSpan; };
    auto yAt = [&](double heat) { return static_cast<float>(yAtHeat(heat)); };
    auto point = [&](ChartValue value) { return ChartPoint{xAt(value.hours), yAt(value.heat)}; };

    WindowChart window;
    window.yTicks.reserve(chart.labelHeats.size());
    for (double heat : chart.labelHeats)
        window.yTicks.push_back(yAt(heat));
    window.timeMarks.reserve(chart.times.size());
    for (const ChartTime& time : chart.times)
        window.timeMarks.push_back({xAt(time.hours), time.caption});
    window.demand.reserve(chart.demand.size());
    for (const ChartValue& value : chart.demand)
        window.demand.push_back(point(value));
    window.supply = {point(chart.supplyFrom), point(chart.supplyTo)};
    window.supplyLine.reserve(chart.supply.size());
    for (const ChartValue& value : chart.supply)
        window.supplyLine.push_back(point(value));
    window.inBlocks = chart.inBlocks;
    // Entry 0 of the demand is the origin, before any row, so an energyRow of 0 yields no gap; the
    // upper bound keeps the index inside the list.
    if (chart.inBlocks && chart.energyRow > 0 && chart.energyRow < chart.demand.size()) {
        const ChartValue demand = chart.demand[chart.energyRow];
        // Reading the supply at the demand's own hour gives both ends the same x, so the gap is
        // vertical.
        const double supply = polylineHeightAt(
            chart.supply, demand.hours, [](ChartValue v) { return v.hours; }, [](ChartValue v) { return v.heat; });
        window.energyGap = ChartLine{point(demand), point({demand.hours, supply})};
    }
    window.totalHeatCaption = chart.totalHeatCaption;
    // Subtracting moves the caption up, 100 twips above its level.
    window.totalHeatTop = static_cast<float>(yAtHeat(chart.totalHeatLevel) - 100);
    return window;
}

}  // namespace termiva
