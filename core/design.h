#pragma once

#include "chart_geometry.h"
#include "design_state.h"
#include "outcome.h"
#include "result_table.h"
#include "schedule.h"
#include "storage_sizing.h"

namespace termiva {

// Everything the result window shows for one design.
struct DesignResult {
    ResultTable table;
    Sizing sizing;
    ChartGeometry chart;
};

// The result window's calculation in one pass, after a passing parameter
// check has filled navrh: the result table, the sizing and the chart.
Outcome<DesignResult> calculateResult(const Schedule& schedule, const Navrh& navrh);

}  // namespace termiva
