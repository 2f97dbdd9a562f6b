#pragma once

#include "design.h"
#include "design_state.h"
#include "report_page.h"

#include <optional>
#include <string>
#include <vector>

namespace termiva {

// The result chart laid out for a printed page: the same demand curve and
// raised supply line as the result window's chart geometry, mapped into a
// box of the page with values on both axes at round steps, the table's times
// under the x axis (staggered onto a second line, or left out, where they
// would run into each other) and E drawn as the gap it is.
struct ChartBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// A value of an axis and where it stands: x for the hours, y for the heat.
struct AxisValue {
    double value = 0;
    double at = 0;
    std::string text;
};

struct ReportChart {
    // The plot area inside the box; the axes run along its left and bottom.
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    double hoursEnd = 0;  // h at the right edge: the period's end
    double heatTop = 0;   // kWh at the top edge, a whole number of steps

    std::vector<AxisValue> hourValues;  // under the x axis
    std::vector<AxisValue> heatValues;  // left of the y axis
    // The table's times under the hour values, each centred on its time
    // where the box allows, on the first or second line below; a time whose
    // caption fits on neither line is left out. The period's start and end
    // are always there.
    std::vector<PageText> timeCaptions;
    std::vector<double> timeGuides;  // x of every distinct time of the table

    std::vector<PagePoint> demand;  // from the origin through each row's end
    std::vector<PagePoint> supply;  // the raised supply line, flat between blocks
    // E: from the demand at the row of E straight up to the raised supply
    // line, with its caption; none when E is 0.
    std::optional<PageLine> energyGap;
    std::optional<PageText> energyCaption;
    std::vector<PageText> unitCaptions;  // "kWh" over the y axis, "h" after the x axis

    double xAt(double hours) const;
    double yAt(double heat) const;
};

// Lays the chart of a calculated design out in the box.
ReportChart layoutReportChart(const DesignResult& result, const ChartBox& box, const TextWidth& width);

// The chart's drawing instructions, added to the page.
void drawReportChart(const ReportChart& chart, ReportPage& page);

}  // namespace termiva
