#pragma once

#include "core/outcome.h"

#include <string>

namespace termiva::cli {

// The calculator's file outputs live in modules beside the program, loaded
// only by the option that needs them, so that a text or JSON run starts
// without Qt:
//   termiva-report.so  the report and the design file: Qt's painting and
//                      the file writer (termiva_output), no widgets;
//   termiva-chart.so   the result window's own picture: the widgets.
enum class OutputModule { Report, Chart };

// An entry point of the module, loaded on first use and kept to the end
// (Qt does not expect to be unloaded). When the module or the entry is not
// there: nothing, and `problem` holds the option's fault line, e.g.
// "--chart: obrázek nelze nakreslit: chybí knihovna termiva-chart.so (…)".
// `task` is what could not be done ("obrázek nelze nakreslit").
void* outputModuleEntry(OutputModule module, const char* entry, const std::string& option, const std::string& task,
                        Problem& problem);

}  // namespace termiva::cli
