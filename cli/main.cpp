// termiva-calc: one design without a display, printed as the result window
// would show it.

#include "cli/chart_file.h"
#include "cli/design_run.h"
#include "cli/json_report.h"
#include "cli/options.h"
#include "cli/report_file.h"
#include "cli/text_report.h"
#include "core/system_error_text.h"
#include "cli/variants_report.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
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

// The text on stdout, or the line that says what kept it from there.
std::optional<std::string> writeOut(std::string_view what, std::string_view text)
{
    errno = 0;
    if (write(stdout, text))
        return std::nullopt;
    return termiva::cli::programLine(std::string(what) + " nelze zapsat na standardní výstup: " +
                                     termiva::systemErrorText(errno));
}

// The fault on stderr; with --json also as a JSON object on stdout, so that
// a program reading the output always gets JSON (unless stdout itself is
// what failed).
int fail(int status, const std::string& line, bool json)
{
    write(stderr, line + "\n");
    if (json)
        write(stdout, termiva::cli::jsonError(status, line));
    return status;
}

// Whether --json stands among the arguments, even when they do not parse.
bool asksForJson(const std::vector<std::string_view>& args)
{
    return std::find(args.begin(), args.end(), std::string_view("--json")) != args.end();
}

// The variants on stdout, or the line that says what kept them from there.
int writeVariants(const std::string& report)
{
    const auto problem = writeOut("výsledek", report);
    return problem ? fail(termiva::cli::exitBadInput, *problem, false) : termiva::cli::exitOk;
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace termiva::cli;
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const auto options = parseOptions(args);
    if (!options)
        return fail(exitBadInput, programLine(options.problem().message), asksForJson(args));
    if (options->help || options->version) {
        const auto problem = options->help ? writeOut("nápovědu", usage) : writeOut("verzi", versionLine);
        return problem ? fail(exitBadInput, *problem, false) : exitOk;
    }
    const bool json = options->json;

    if (options->variants) {
        const auto report = variantsReport(*options);
        if (const auto* failure = std::get_if<Failure>(&report))
            return fail(failure->exitStatus, failure->line, json);
        return writeVariants(std::get<std::string>(report));
    }
    const auto run = runDesign(*options);
    if (const auto* failure = std::get_if<Failure>(&run))
        return fail(failure->exitStatus, failure->line, json);
    // The whole report exists before the first byte goes out, so a fault
    // never leaves half of it behind.
    const DesignRun& design = std::get<DesignRun>(run);
    for (const std::string& warning : design.warnings)
        write(stderr, warning + "\n");
    // The files first: when one cannot be written, nothing goes to stdout.
    if (options->saveDesignFile) {
        const auto text = termiva::writeDesignText(design.design);
        if (!text)
            return fail(exitBadInput, programLine("--save-design: " + text.problem().message), json);
        if (const auto problem = writeDesignFile(*options->saveDesignFile, *text))
            return fail(exitBadInput, programLine(problem->message), json);
    }
    // Both places are looked at before either file is drawn.
    for (const auto& [option, file] : {std::pair{"--chart", &options->chartFile}, {"--report", &options->reportFile}})
        if (*file)
            if (const auto problem = outputPathProblem(**file))
                return fail(exitBadInput, programLine(std::string(option) + ": " + *problem), json);
    if (options->reportFile) {
        const ReportRequest request{&design.loaded.schedule, &design.navrh, &design.result, *options->reportFile,
                                    design.source,           options->caption};
        if (const auto problem = writeReport(request))
            return fail(exitBadInput, programLine(problem->message), json);
    }
    const std::string report = json ? jsonReport(design) : textReport(design);
    // The report goes out once the picture is complete on the disk, and
    // the picture takes its place only once the report is out: a fault in
    // either leaves no picture, and a picture that cannot be written sends
    // nothing to stdout.
    std::optional<std::string> reportProblem;
    bool reportWritten = false;
    const auto sendReport = [&]() -> std::optional<std::string> {
        reportWritten = true;
        reportProblem = writeOut("výsledek", report);
        return reportProblem;
    };
    if (options->chartFile) {
        const ChartRequest chart{&design.loaded.schedule, &design.navrh, *options->chartFile, options->chartFormat,
                                 sendReport};
        if (const auto problem = writeChart(chart))
            return reportProblem ? fail(exitBadInput, *reportProblem, false)
                                 : fail(exitBadInput, programLine(problem->message), json);
    }
    if (!reportWritten)
        sendReport();
    return reportProblem ? fail(exitBadInput, *reportProblem, false) : exitOk;
}
