// termiva-calc: one design without a display, printed as the result window
// would show it.

#include "cli/chart_file.h"
#include "cli/design_run.h"
#include "cli/options.h"
#include "cli/report_file.h"
#include "cli/text_report.h"
#include "cli/variants_report.h"
#include "core/design_file.h"
#include "core/result_json.h"
#include "core/system_error_text.h"
#include "core/visible_text.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <functional>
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
        write(stdout, termiva::designErrorJson(status, line));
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
    // A reader that has gone (`| head -1`) is a write error like any other:
    // one line on stderr and exit status 2, not a silent end by the signal.
    std::signal(SIGPIPE, SIG_IGN);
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
    // Both places are looked at before any file is drawn.
    for (const auto& [option, file] : {std::pair{"--save-design", &options->saveDesignFile},
                                       {"--chart", &options->chartFile}, {"--report", &options->reportFile}})
        if (*file)
            if (const auto problem = outputPathProblem(**file))
                return fail(exitBadInput, programLine(std::string(option) + ": " + *problem), json);
    std::string designText;
    if (options->saveDesignFile) {
        auto text = termiva::writeDesignText(design.design);
        if (!text)
            return fail(exitBadInput, programLine("--save-design: " + text.problem().message), json);
        designText = std::move(text).value();
    }
    const std::string report =
        json ? termiva::designResultJson(design.design, design.result, design.source) : textReport(design);

    // One rule for every output: each file is complete beside its target
    // before the report goes out, and the files take their places only once
    // the report is out. Whatever can fail has failed before the first byte
    // of stdout; a stdout that cannot be written leaves every target as it
    // was. Each file's save waits for the next one, the last for stdout.
    std::optional<std::string> failure;  // the first fault of a step further in
    bool reportSent = false;
    using Step = std::function<std::optional<std::string>()>;
    const Step sendReport = [&]() -> std::optional<std::string> {
        reportSent = true;
        failure = writeOut("výsledek", report);
        return failure;
    };
    // A step's fault as the step before it passes it on, told once.
    const auto further = [&](const std::optional<termiva::Problem>& problem) -> std::optional<std::string> {
        if (problem && !failure)
            failure = programLine(problem->message);
        return problem ? failure : std::nullopt;
    };
    Step chartStep = sendReport;
    if (options->chartFile)
        chartStep = [&]() {
            return further(writeChart({&design.design.schedule, &design.result, *options->chartFile,
                                       options->chartFormat, sendReport}));
        };
    Step reportStep = chartStep;
    if (options->reportFile)
        reportStep = [&]() {
            // What the report says of its source is shown as error lines show it.
            return further(writeReport({&design.design.schedule, &design.result.navrh, &design.result,
                                        *options->reportFile, termiva::visibleText(design.source, 4096),
                                        design.design.caption, chartStep, options->chartFile.has_value(),
                                        design.sourceInWords}));
        };
    Step designStep = reportStep;
    if (options->saveDesignFile)
        designStep = [&]() { return further(writeDesignFile(*options->saveDesignFile, designText, reportStep)); };
    designStep();
    if (!failure)
        return exitOk;
    // Once the report is out, stdout holds its one document: the fault goes to stderr alone.
    return fail(exitBadInput, *failure, json && !reportSent);
}
