// termiva-calc: one design without a display, printed as the result window
// would show it.

#include "cli/chart_file.h"
#include "cli/design_run.h"
#include "cli/json_report.h"
#include "cli/options.h"
#include "cli/text_report.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

bool write(std::FILE* stream, std::string_view text)
{
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0;
}

// The fault on stderr; with --json also as a JSON object on stdout, so that
// a program reading the output always gets JSON.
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

}  // namespace

int main(int argc, char** argv)
{
    using namespace termiva::cli;
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const auto options = parseOptions(args);
    if (!options)
        return fail(exitBadInput, programLine(options.problem().message), asksForJson(args));
    if (options->help)
        return write(stdout, usage) ? exitOk : exitBadInput;
    if (options->version)
        return write(stdout, versionLine) ? exitOk : exitBadInput;
    const bool json = options->json;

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
    if (options->chartFile) {
        const ChartRequest chart{&design.loaded.schedule, &design.navrh, *options->chartFile, options->chartFormat};
        if (const auto problem = writeChart(chart))
            return fail(exitBadInput, programLine(problem->message), json);
    }
    const std::string report = json ? jsonReport(design) : textReport(design);
    if (!write(stdout, report))
        return fail(exitBadInput, programLine("výsledek nelze zapsat na standardní výstup"), false);
    return exitOk;
}
