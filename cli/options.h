#pragma once

#include "cli/chart_file.h"
#include "cli/schedule_file.h"
#include "core/demand.h"
#include "core/design.h"
#include "core/fixed4.h"
#include "core/outcome.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace termiva::cli {

// What the command line asks for. The design's values stand in a design with
// no rows yet; its period end and heating times are the texts the windows
// would hold ("24,0", "06,0").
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
    // The heating runs over the whole period until --heat-start and --heat-end.
    Design design;
    // --persons with --litres-per-person and --flats: the day's draws worked
    // out from the building over the residential profile.
    std::optional<demand::Persons> persons;
    // --dose NAME=COUNT, once per activity of the table of doses, and
    // --profile: the four shares, the residential profile unless given.
    std::optional<demand::DoseCounts> doses;
    demand::Profile profile = demand::residentialProfile;
    // --heating, as typed and in their order; checked once the design is loaded.
    std::vector<HeatingBlock> heatingBlocks;
};

// The period end the options give, as a value beside its text.
PeriodEnd periodEndOf(const Options& options);

// The usage text that --help prints.
extern const std::string_view usage;

// The line that --version prints.
extern const std::string_view versionLine;

// The arguments after the program name. A fault is one Czech line without the
// program's name. --help and --version end the reading: what follows is not
// looked at.
Outcome<Options> parseOptions(std::span<const std::string_view> args);

}  // namespace termiva::cli
