#pragma once

#include "chart_geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace termiva {

// Where the result window draws its chart, in twips of the window with y
// growing downward. The chart's span of hours covers 4000 twips to the
// right of the origin and its span of heat 2000 twips up from the x axis.
// Coordinates are single precision, as lines are drawn; the calculator's
// JSON gives the same numbers.
struct ChartPoint {
    float x = 0;
    float y = 0;
    friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};

struct ChartLine {
    ChartPoint from;
    ChartPoint to;
};

// A time of the table on the x axis: its tick and its caption (Label8).
struct TimeMark {
    float x = 0;          // the tick's x and the caption's left edge
    std::string caption;  // the time text as the table shows it
};

struct WindowChart {
    static constexpr float origin = 500;  // pocatekGrafu
    static constexpr float axisY = 4000;  // y of the x axis, heat 0
    static constexpr float yAxisTop = 500;
    static constexpr float xAxisEnd = origin + 8500;
    static constexpr float tickHalf = 50;  // ticks run 50 twips either side
    static constexpr float totalHeatLeftOuter = 4600;
    static constexpr float totalHeatLeftAxis = 600;

    std::vector<float> yTicks;        // one per time label b = 1 .. 2R
    std::vector<TimeMark> timeMarks;  // one per time label b = 1 .. 2R
    std::vector<ChartPoint> demand;   // from the origin through each row's end
    ChartLine supply;                 // the raised supply line, heating start to end
    // The same line over the whole period, through every block's edges
    // (flat between them and after the last). One window is drawn as its
    // two ends alone (supply); blocks as this line.
    std::vector<ChartPoint> supplyLine;
    bool inBlocks = false;
    // Under blocks, E as the gap it is: from the demand at the row of E up
    // to the supply line, where the gap is largest.
    std::optional<ChartLine> energyGap;
    std::string totalHeatCaption;     // "745,77 kWh"
    float totalHeatTop = 0;           // top of both total-heat labels
};

// The chart in the window's twips. With no heat at all (teploCelkem 0)
// every heat stands on the x axis rather than on an undefined scale, so no
// coordinate is ever NaN or infinite.
WindowChart windowChart(const ChartGeometry& chart);

}  // namespace termiva
