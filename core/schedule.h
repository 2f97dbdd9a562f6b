#pragma once

#include "outcome.h"

#include <optional>
#include <string>
#include <vector>

namespace termiva {

// One interval of the demand schedule, in the texts the schedule window
// holds: times as "05,50" (entered), "5" (preset) or the period end's own
// "24,0" (appended interval); the volume as whole litres, "1000".
struct ScheduleInterval {
    std::string start;
    std::string end;
    std::string volume;
    friend bool operator==(const ScheduleInterval&, const ScheduleInterval&) = default;
};

// The intervals a calculation reads, with the period texts.
struct Schedule {
    static constexpr int maxRows = 16;  // rows of the schedule window

    std::vector<ScheduleInterval> intervals;
    std::string periodStart = "00,00";  // Label3(0)
    std::string periodEnd = "24,0";     // Label3(1)
    friend bool operator==(const Schedule&, const Schedule&) = default;
};

// The schedule window's labels, indexed as the window indexes them: cas[i]
// for i = 1..2k, spotreba[2k] for row k; index 0 is unused. An appended
// interval sits in the row after the last one that rows counts.
struct ScheduleLabels {
    std::vector<std::string> cas;
    std::vector<std::string> spotreba;
    int rows = 0;             // rows in use, the appended one not counted (Text1 shows twice this)
    std::string periodStart;  // "00,00"
    std::string periodEnd;    // "24,0"
    bool pridanKonec = false;
    friend bool operator==(const ScheduleLabels&, const ScheduleLabels&) = default;
};

// The intervals 1 to rows, plus the appended one when pridanKonec. No row
// in use, more than the window has, or rows the labels do not have, is a
// problem rather than a guess.
Outcome<Schedule> readSchedule(const ScheduleLabels& labels);

// Whether the rows can be calculated as one period: the first starts at the
// period start, each lasts a while and the next starts where it ends, and
// the last reaches the period end (a preset's rows may run past a shorter
// period to their 24 h). Every result, report and design file is made only
// from rows that pass; the problem names the row as the schedule window
// counts them, in Czech.
std::optional<Problem> checkScheduleOrder(const Schedule& schedule);

// The same for the labels the windows hold.
Outcome<Schedule> readCheckedSchedule(const ScheduleLabels& labels);

}  // namespace termiva
