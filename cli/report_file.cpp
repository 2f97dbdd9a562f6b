#include "cli/report_file.h"

#include "cli/chart_file.h"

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
    std::string problem;
    const auto writer = reinterpret_cast<ReportWriter>(chartModuleEntry(reportWriterName, problem));
    if (!writer || !writer(request, problem))
        return reportProblem(problem);
    return std::nullopt;
}

}  // namespace termiva::cli
