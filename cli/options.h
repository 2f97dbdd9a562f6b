#pragma once

#include "cli/chart_file.h"
#include "cli/schedule_file.h"
#include "core/fixed4.h"
#include "core/outcome.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace termiva::cli {

// What the command line asks for, with every value already in the text the
// heater window would hold ("10", "06,0").
struct Options {
    bool help = false;
    bool version = false;
    bool json = false;
    bool variants = false;  // --variants: every heating window instead of one
    std::optional<std::string> chartFile;  // --chart: the result window as a picture
    ChartFormat chartFormat = ChartFormat::Png;
    std::optional<std::string> reportFile;  // --report: the calculation report, an A4 PDF
    std::string caption;                    // --caption: the report's caption
    std::optional<int> preset;                // --preset; curve 1 when neither source is given
    std::optional<std::string> scheduleFile;  // --schedule; "-" is standard input
    std::optional<std::string> designFile;    // --design: schedule and parameters from a design file
    std::optional<std::string> saveDesignFile;  // --save-design: the design as a file
    PeriodEnd periodEnd;
    std::string heatStart = "00,00";  // the period start's label until --heat-start
    std::string heatEnd;              // the period end's label until --heat-end
    std::string cold = "10";
    std::string outlet = "55";
    std::string losses = "50";
};

// The usage text that --help prints.
extern const std::string_view usage;

// The line that --version prints.
extern const std::string_view versionLine;

// The arguments after the program name. A fault is one Czech line without the
// program's name. --help and --version end the reading: what follows is not
// looked at.
Outcome<Options> parseOptions(std::span<const std::string_view> args);

}  // namespace termiva::cli
