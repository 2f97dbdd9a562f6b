#pragma once

#include "design_state.h"
#include "result_table.h"
#include "storage_sizing.h"

#include <string>
#include <vector>

namespace termiva {

// The result chart in the design's own units: hours along the time axis and
// kWh of heat up from it. The period and teploCelkem fill the chart; where a
// preset curve's rows run past a shorter period, the table's hours and its
// highest demand do instead, so that the whole demand stays inside the
// chart. Each view (the result window in twips, the report on its page)
// places these values itself.
struct ChartValue {
    double hours = 0;
    double heat = 0;
    friend bool operator==(const ChartValue&, const ChartValue&) = default;
};

// A time of the table on the time axis, with its caption (Label8).
struct ChartTime {
    double hours = 0;
    std::string caption;  // the time text as the table shows it
};

struct ChartGeometry {
    double spanHours = 0;             // the hours the time axis stands for
    double spanHeat = 0;              // the kWh the heat axis stands for up to teploCelkem's mark
    std::vector<double> labelHeats;   // running heat at each time label b = 1 .. 2R
    std::vector<ChartTime> times;     // each time label b = 1 .. 2R
    std::vector<ChartValue> demand;   // from 0 h, 0 kWh through each row's end
    ChartValue supplyFrom;            // the raised supply line, heating start
    ChartValue supplyTo;              // to heating end
    // The raised supply line over the whole period: flat at the raise up to
    // the heating, rising in the window or in each block, flat between the
    // blocks and after the last heating up to the period's end, where the
    // supply stays at its total.
    std::vector<ChartValue> supply;
    bool inBlocks = false;            // heated in blocks rather than one window
    std::size_t energyRow = 0;        // the demand point where E is measured; 0 when E is 0
    std::string totalHeatCaption;     // "745,77 kWh"
    double totalHeatLevel = 0;        // the heat the total-heat captions stand over
};

// Every value the chart needs, from the table, the sizing and navrh.
ChartGeometry chartGeometry(const ResultTable& table, const Sizing& sizing, const Navrh& navrh);

// The height of a polyline at `at` along it, between its points; its first
// or last height beyond them. `along` and `up` read a point's coordinates.
template <class Point, class Along, class Up>
double polylineHeightAt(const std::vector<Point>& line, double at, Along along, Up up)
{
    if (line.empty())
        return 0;
    if (at <= along(line.front()))
        return up(line.front());
    for (std::size_t i = 1; i < line.size(); ++i) {
        const double a = along(line[i - 1]);
        const double b = along(line[i]);
        if (at <= b)
            return b == a ? up(line[i]) : up(line[i - 1]) + (up(line[i]) - up(line[i - 1])) * (at - a) / (b - a);
    }
    return up(line.back());
}

// The supply line through the heating's edges (in order along the day)
// carried flat back to 0 h and on to the period's end.
std::vector<ChartValue> wholeSupplyLine(std::vector<ChartValue> edges, double periodEnd);

}  // namespace termiva
