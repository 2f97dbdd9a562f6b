#pragma once

#include "cli/design_run.h"
#include "cli/options.h"

#include <string>
#include <variant>

namespace termiva::cli {

// --variants: every heating window of the design, one row each, as CSV with
// a header and decimal points, or with --json as JSON; the windows that no
// other beats on both volume and power are marked, and so are those across
// midnight (a day of 24 h only). The heating times of the options are not
// read.
std::variant<std::string, Failure> variantsReport(const Options& options);

}  // namespace termiva::cli
