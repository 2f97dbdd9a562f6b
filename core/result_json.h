#pragma once

#include "design.h"

#include <string>
#include <string_view>

namespace termiva {

// Everything one design's calculation produced, for programs: the schedule
// and parameter texts it read, every heat of navrh, the result table with the
// sizing values of each row, the results with their texts and the chart
// geometry. `source` says where the schedule came from ("předvolba 1", a
// file's name). Members are named after the core's fields; every key is
// described in cli/termiva-calc.schema.json, and every front end writes this
// same document.
std::string designResultJson(const Design& design, const DesignResult& result, std::string_view source);

// The document of a design that could not be calculated: the exit status
// and the same Czech line that goes to stderr.
std::string designErrorJson(int exitStatus, std::string_view message);

}  // namespace termiva
