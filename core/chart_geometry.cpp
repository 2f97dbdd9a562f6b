#include "chart_geometry.h"

#include "number_format.h"

#include <algorithm>

namespace termiva {

ChartGeometry chartGeometry(const ResultTable& table, const Sizing& sizing, const Navrh& navrh)
{
    ChartGeometry chart;
    chart.spanHours = table.delkaPeriody;
    for (const ResultRow& row : table.rows)
        chart.spanHours = std::max(chart.spanHours, row.endHours);
    const double twipsPerHour = 4000 / chart.spanHours;
    // The heat that spans 2000 twips: the total, or, where a preset curve's
    // rows run past a shorter period and pile up its losses beyond the
    // total, the highest demand, so that the curve stays inside the chart.
    chart.spanHeat = navrh.teploCelkem.toDouble();
    if (chart.spanHours > table.delkaPeriody)
        for (const SizingRow& row : sizing.rows)
            chart.spanHeat = std::max(chart.spanHeat, row.soucetOdberu);
    const double heatSpan = chart.spanHeat;
    auto xAt = [&](double time) { return ChartGeometry::origin + twipsPerHour * time; };
    auto yAt = [&](double heat) { return heatSpan == 0 ? 4000.0 : 4000 - 2000 * heat / heatSpan; };

    // Every time label of the table in order: start of row 1, end of row 1,
    // start of row 2 and so on. The running heat adds row b's heat at label
    // b, so the later labels repeat the total.
    const std::size_t rows = table.rows.size();
    chart.yTicks.reserve(2 * rows);
    chart.timeMarks.reserve(2 * rows);
    double heat = 0;
    for (std::size_t b = 0; b < 2 * rows; ++b) {
        if (b < rows)
            heat = table.rows[b].teploVody + table.rows[b].teploZtrat + heat;
        chart.yTicks.push_back(static_cast<float>(yAt(heat)));
        const ResultRow& row = table.rows[b / 2];
        const bool isStart = b % 2 == 0;
        chart.timeMarks.push_back(
            {static_cast<float>(xAt(isStart ? row.startHours : row.endHours)), isStart ? row.start : row.end});
    }

    chart.demand.reserve(rows + 1);
    chart.demand.push_back({ChartGeometry::origin, ChartGeometry::axisY});
    for (std::size_t r = 0; r < rows; ++r)
        chart.demand.push_back(
            {static_cast<float>(xAt(table.rows[r].endHours)), static_cast<float>(yAt(sizing.rows[r].soucetOdberu))});

    const double raise = sizing.posunDodavky;
    chart.supply.from = {static_cast<float>(xAt(navrh.zacOhrevu.toDouble())), static_cast<float>(yAt(raise))};
    chart.supply.to = {static_cast<float>(xAt(navrh.konOhrevu.toDouble())),
                       static_cast<float>(yAt(navrh.teploCelkem.toDouble() + raise))};

    chart.totalHeatCaption = formatPattern(navrh.teploCelkem, patterns::totalHeat);
    chart.totalHeatTop = static_cast<float>(yAt(heat) - 100);
    return chart;
}

}  // namespace termiva
