#pragma once

#include "core/outcome.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace termiva {
struct DesignResult;
struct Navrh;
struct Schedule;
}  // namespace termiva

namespace termiva::cli {

// --report takes a PDF file's name: ".pdf" in any case.
bool isReportName(std::string_view path);

// The calculation report of one calculated design, and where to write it.
struct ReportRequest {
    const Schedule* schedule = nullptr;
    const Navrh* navrh = nullptr;  // after a passing parameter check
    const DesignResult* result = nullptr;
    std::string path;
    std::string source;   // where the schedule came from, as the report states it
    std::string caption;  // the user's caption; none when empty
    // Called once the report is complete on the disk and before it takes
    // the target's place; a problem it returns stops the save with the
    // target as it was, and is passed on as the fault.
    std::function<std::optional<std::string>()> beforeReplace;
    // The run draws the result window's picture too: the report is painted
    // in the windows' module, whose application both need.
    bool withChart = false;
    bool sourceInWords = false;  // the building in words rather than a file's path
};

// Writes the report as an A4 PDF, whole or not at all, through the report's
// module (output_module.h): the same pages the result window saves. A fault is
// one Czech line without the program's name.
std::optional<Problem> writeReport(const ReportRequest& request);

// The module's entry point for a report, looked up by this name: false with
// the fault in `problem` when nothing was written.
using ReportWriter = bool (*)(const ReportRequest& request, std::string& problem);
inline constexpr const char* reportWriterName = "termiva_write_report";

}  // namespace termiva::cli
