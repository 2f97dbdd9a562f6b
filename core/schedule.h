#pragma once

#include "outcome.h"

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
};

// The schedule window's labels, indexed as the window indexes them: cas[i]
// for i = 1..2k, spotreba[2k] for row k; index 0 is unused. An appended
// interval sits in the row after the last one that text1 names.
struct ScheduleLabels {
    std::vector<std::string> cas;
    std::vector<std::string> spotreba;
    std::string text1;        // count of time labels in use, "8"
    std::string periodStart;  // "00,00"
    std::string periodEnd;    // "24,0"
    bool pridanKonec = false;
};

// The intervals 1 to text1 / 2, plus the appended one when pridanKonec.
// A count that is not a whole number of rows, or rows the labels do not
// have, is a problem rather than a guess.
Outcome<Schedule> readSchedule(const ScheduleLabels& labels);

}  // namespace termiva
