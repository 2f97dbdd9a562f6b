#pragma once

#include "design.h"
#include "design_state.h"
#include "report_page.h"
#include "schedule.h"

#include <string>
#include <vector>

namespace termiva {

// What the report states besides the design, filled by whoever asks for it.
struct ReportInputs {
    std::string caption;  // the user's caption; none when empty
    std::string source;   // "předvolba 1", a file's name or "zadáno ručně"
    std::string date;     // "14. 12. 2026"
    std::string program;  // "Termiva 0.1.0"
    // The source is the building in words, wrapped whole; a file's path is
    // cut at its start to one line.
    bool sourceInWords = false;
};

// The report's texts that a reader looks for.
namespace report_texts {
inline constexpr std::string_view title = "Návrh zásobníku teplé užitkové vody";
inline constexpr std::string_view subtitle = "Protokol výpočtu metodou součtových křivek podle ČSN 06 0320";
inline constexpr std::string_view manualSource = "zadáno ručně";
}  // namespace report_texts

// Rows worked out from the building, and the building in words as the
// report names it: "12 osob po 82 l, 3 byty", "80× sprcha, 2× vana".
struct WorkedOutRows {
    Schedule schedule;
    std::string source;
};

// The source a report gives for rows no design file holds: the building
// while the rows stand as they were worked out from it, else the preset
// curve they are, else "zadáno ručně".
struct ScheduleSource {
    std::string text;
    bool inWords = false;  // the building, as ReportInputs::sourceInWords
};
ScheduleSource scheduleSource(const Schedule& schedule, const WorkedOutRows* workedOut);

// The calculation report of one design on A4 portrait pages: the title, the
// caption, the date and the program; the inputs, the heats and the three
// results; the chart; the result table, every row of it. The table goes on
// on a second page only when the first cannot hold it.
std::vector<ReportPage> layoutReport(const DesignResult& result, const Schedule& schedule, const Navrh& navrh,
                                     const ReportInputs& inputs, const TextWidth& width);

}  // namespace termiva
