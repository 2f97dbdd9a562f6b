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
    // The heat the axis spans: the total, or, where a preset curve's rows run
    // past a shorter period and pile up its losses beyond the total, the
    // highest demand, so that the curve stays inside the chart.
    chart.spanHeat = navrh.teploCelkem.toDouble();
    if (chart.spanHours > table.delkaPeriody)
        for (const SizingRow& row : sizing.rows)
            chart.spanHeat = std::max(chart.spanHeat, row.soucetOdberu);

    // Every time label of the table in order: start of row 1, end of row 1,
    // start of row 2 and so on. The running heat adds row b's heat at label
    // b, so the later labels repeat the total.
    const std::size_t rows = table.rows.size();
    chart.labelHeats.reserve(2 * rows);
    chart.times.reserve(2 * rows);
    double heat = 0;
    for (std::size_t b = 0; b < 2 * rows; ++b) {
        if (b < rows)
            heat = table.rows[b].teploVody + table.rows[b].teploZtrat + heat;
        chart.labelHeats.push_back(heat);
        const ResultRow& row = table.rows[b / 2];
        const bool isStart = b % 2 == 0;
        chart.times.push_back({isStart ? row.startHours : row.endHours, isStart ? row.start : row.end});
    }

    chart.demand.reserve(rows + 1);
    chart.demand.push_back({0, 0});
    for (std::size_t r = 0; r < rows; ++r)
        chart.demand.push_back({table.rows[r].endHours, sizing.rows[r].soucetOdberu});

    const double raise = sizing.posunDodavky;
    chart.supplyFrom = {navrh.zacOhrevu.toDouble(), raise};
    chart.supplyTo = {navrh.konOhrevu.toDouble(), navrh.teploCelkem.toDouble() + raise};
    chart.supply = wholeSupplyLine({chart.supplyFrom, chart.supplyTo}, table.delkaPeriody);

    if (sizing.energieZasobniku > 0 && sizing.radekEnergie > 0)
        chart.energyRow = static_cast<std::size_t>(sizing.radekEnergie);

    chart.totalHeatCaption = formatPattern(navrh.teploCelkem, patterns::totalHeat);
    chart.totalHeatLevel = heat;
    return chart;
}

std::vector<ChartValue> wholeSupplyLine(std::vector<ChartValue> edges, double periodEnd)
{
    if (edges.empty())
        return edges;
    if (edges.front().hours > 0)
        edges.insert(edges.begin(), ChartValue{0, edges.front().heat});
    if (edges.back().hours < periodEnd)
        edges.push_back({periodEnd, edges.back().heat});
    return edges;
}

}  // namespace termiva
