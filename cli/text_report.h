#pragma once

#include "cli/design_run.h"
#include "cli/options.h"

#include <string>

namespace termiva::cli {

// The result in Czech, as the result window shows it, after a short account of
// the inputs. Golden files hold this text byte for byte: change it on purpose.
std::string textReport(const DesignRun& run);

}  // namespace termiva::cli
