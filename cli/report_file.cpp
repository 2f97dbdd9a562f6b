/*
 * Checks the target path first, then fetches the report writer from a module and hands it the
 * request.
 */
#include "cli/report_file.h"

#include "cli/chart_file.h"
#include "cli/output_module.h"

namespace termiva::cli {

bool isReportName(std::string_view path)
{
    return chartFormatOf(path) == ChartFormat::Pdf;
}

std::optional<Problem> writeReport(const ReportRequest& request)
{
    const auto reportProblem = [](const std::string& message) { return Problem{"--report: " + message}; };
    if (const auto problem = outputPathProblem(request.path))
        return reportProblem(*problem);
    Problem missing;
    // The entry is found by name alone, so the compiler cannot compare signatures: the exported
    // function and ReportWriter must be changed together.
    const auto writer = reinterpret_cast<ReportWriter>(
        outputModuleEntry(request.withChart ? OutputModule::Chart : OutputModule::Report, reportWriterName, "--report", "protokol nelze uložit", missing));
    if (!writer)
        return missing;
    std::string problem;
    if (!writer(request, problem))
        return reportProblem(problem);
    return std::nullopt;
}

}  // namespace termiva::cli
