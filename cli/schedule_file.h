#pragma once

#include "core/fixed4.h"
#include "core/outcome.h"
#include "core/schedule.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace termiva::cli {

// The end of the demand period, as a value and as the label text
// ("24,0") that the schedule and the heater window carry.
struct PeriodEnd {
    Fixed4 value = Fixed4::fromInt(24);
    std::string text = "24,0";
};

// A schedule as the schedule window would hand it to the calculation.
struct LoadedSchedule {
    Schedule schedule;
    bool pridanKonec = false;      // the zero interval up to the period end was appended
    std::int32_t objemCelkem = 0;  // l, sum of all volumes
};

// Reads a schedule file's text: one interval a line, "start;end;litres",
// times in hours with a decimal comma or point, "#" starting a comment.
// Fills in the zero-volume rows the schedule window inserts by itself. A
// fault gives one line naming the file, the line and the field, in Czech.
Outcome<LoadedSchedule> parseScheduleText(std::string_view text, std::string_view fileName, const PeriodEnd& periodEnd);

// The same for a file on disk; a file that cannot be read is a fault too.
Outcome<LoadedSchedule> readScheduleFile(const std::string& path, const PeriodEnd& periodEnd);

}  // namespace termiva::cli
