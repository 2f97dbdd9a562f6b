#pragma once

#include "cli/options.h"
#include "cli/schedule_file.h"
#include "core/design.h"
#include "core/design_file.h"
#include "core/design_state.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace termiva::cli {

inline constexpr std::string_view programName = "termiva-calc";

// Exit statuses of the program.
inline constexpr int exitOk = 0;
inline constexpr int exitCheckFailed = 1;  // the heater window's parameter check said no
inline constexpr int exitBadInput = 2;     // options, schedule or calculation

// "termiva-calc: message", the form of every fault line not about a file's line.
std::string programLine(std::string_view message);

// The core's messages start with a blank that suits a message box, not a line.
std::string_view withoutLeadingBlank(std::string_view message);

// One design, everything the reports show.
struct DesignRun {
    std::string source;  // "předvolba 1", the schedule or design file's name
    LoadedSchedule loaded;
    DesignFile design;        // the schedule and the heater window's texts, as a design file holds them
    std::string totalVolume;  // the heater window's total volume text, "9500"
    Navrh navrh;
    DesignResult result;
    std::vector<std::string> warnings;  // whole lines for stderr; the run goes on
};

struct Failure {
    int exitStatus = exitBadInput;
    std::string line;  // the whole line for stderr
};

// The schedule from a preset or a file, its source and the total volume
// text, into run; the heater window's check is not run yet.
std::optional<Failure> loadSchedule(const Options& options, DesignRun& run);

// What the windows do between them for one run: the schedule from a preset
// or a file, the heater window's parameter check, then the result window's
// calculation.
std::variant<DesignRun, Failure> runDesign(const Options& options);

}  // namespace termiva::cli
