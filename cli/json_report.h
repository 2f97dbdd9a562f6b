#pragma once

#include "cli/design_run.h"
#include "cli/options.h"

#include <string>
#include <string_view>

namespace termiva::cli {

// Everything the calculation produced, for programs: the schedule and
// parameter texts it read, every heat of navrh, the result table with the
// sizing values of each row, the results with their texts and the chart
// geometry. Members are named after the core's fields; every key is
// described in cli/termiva-calc.schema.json.
std::string jsonReport(const DesignRun& run);

// What --json writes on stdout when the run fails: the exit status and the
// same Czech line that goes to stderr.
std::string jsonError(int exitStatus, std::string_view message);

}  // namespace termiva::cli
