#pragma once

#include "cli/options.h"
#include "cli/schedule_file.h"
#include "core/design.h"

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

// One design, everything the reports show.
struct DesignRun {
    std::string source;  // "předvolba 1", the schedule or design file's name, the building
    bool sourceInWords = false;  // the building in words, said whole
    Design design;
    DesignResult result;
    std::vector<std::string> warnings;  // whole lines for stderr; the run goes on
};

struct Failure {
    int exitStatus = exitBadInput;
    std::string line;  // the whole line for stderr
};

// The design from a preset, a schedule file with the options' parameters, or
// a design file, and its source, into run; nothing is calculated yet.
std::optional<Failure> loadDesign(const Options& options, DesignRun& run);

// The heater window's total volume text of the run's design, "9500".
std::string totalVolumeText(const DesignRun& run);

// What the windows do between them for one run: the design, the heater
// window's parameter check, then the result window's calculation.
std::variant<DesignRun, Failure> runDesign(const Options& options);

}  // namespace termiva::cli
