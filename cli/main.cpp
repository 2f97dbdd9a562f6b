// termiva-calc: one design without a display, printed as the result window
// would show it.

#include "cli/chart_file.h"
#include "cli/design_run.h"
#include "cli/json_report.h"
#include "cli/options.h"
#include "cli/report_file.h"
#include "cli/text_report.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace {

bool write(std::FILE* stream, std::string_view text)
{
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0;
}

int fail(int status, const std::string& line)
{
    write(stderr, line + "\n");
    return status;
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace termiva::cli;
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const auto options = parseOptions(args);
    if (!options)
        return fail(exitBadInput, programLine(options.problem().message));
    if (options->help)
        return write(stdout, usage) ? exitOk : exitBadInput;

    const auto run = runDesign(*options);
    if (const auto* failure = std::get_if<Failure>(&run))
        return fail(failure->exitStatus, failure->line);
    // The whole report exists before the first byte goes out, so a fault
    // never leaves half of it behind.
    const DesignRun& design = std::get<DesignRun>(run);
    // The files first: when one cannot be written, nothing goes to stdout.
    // Both places are looked at before either file is drawn.
    for (const auto& [option, file] : {std::pair{"--chart", &options->chartFile}, {"--report", &options->reportFile}})
        if (*file)
            if (const auto problem = outputPathProblem(**file))
                return fail(exitBadInput, programLine(std::string(option) + ": " + *problem));
    if (options->chartFile) {
        const ChartRequest chart{&design.loaded.schedule, &design.navrh, *options->chartFile, options->chartFormat};
        if (const auto problem = writeChart(chart))
            return fail(exitBadInput, programLine(problem->message));
    }
    if (options->reportFile) {
        const ReportRequest report{&design.loaded.schedule, &design.navrh, &design.result, *options->reportFile,
                                   design.source,           options->caption};
        if (const auto problem = writeReport(report))
            return fail(exitBadInput, programLine(problem->message));
    }
    const std::string report = options->json ? jsonReport(*options, design) : textReport(*options, design);
    if (!write(stdout, report))
        return fail(exitBadInput, programLine("výsledek nelze zapsat na standardní výstup"));
    return exitOk;
}
