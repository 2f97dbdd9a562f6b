#pragma once

#include "cli/design_run.h"
#include "cli/options.h"

#include <string>

namespace termiva::cli {

// Everything the calculation produced, for programs: the schedule and
// parameter texts it read, every heat of navrh, the result table with the
// sizing values of each row, the results with their texts and the chart
// geometry. Members are named after the core's fields.
std::string jsonReport(const Options& options, const DesignRun& run);

}  // namespace termiva::cli
