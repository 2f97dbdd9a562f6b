#pragma once

#include "schedule.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace termiva {

// One row of a built-in daily demand curve: whole hours and litres.
struct PresetRow {
    int start;
    int end;
    int volume;
};

struct PresetCurve {
    std::span<const PresetRow> rows;
    std::int16_t total;  // litres, the sum of the volumes
};

inline constexpr int presetCurveCount = 8;

// Curve 1 to 8; curve 5 repeats curve 2.
const PresetCurve& presetCurve(int number);

// The curve that the text of the number box names: exactly "1" to "8", so
// " 1", "01" or "9" name none.
std::optional<int> presetNumberFromText(std::string_view text);

// A curve loaded over a period from "00,00" to periodEnd: its rows in plain
// whole-number texts ("0", "5", "24"; volumes "1000"), as the schedule shows
// them.
//
// A curve describes one day. Over a period that ends after 24 h the day is
// followed by no draw while the losses go on, so the interval of no draw from
// 24 h to the period's end (its own text, "48,0") is appended after the
// curve's rows, as closing a schedule by hand appends it, pridanKonec set.
struct PresetSchedule {
    Schedule schedule;
    bool pridanKonec = false;
};
PresetSchedule presetSchedule(int number, std::string_view periodEnd = "24,0");

// A curve's rows run to 24 h whatever the period: over another period end
// the calculation still goes on over that period, and this sentence says so
// ("řádky předvolby 1 běží do 24 h, …", lower case, no full stop); nothing
// over a period that ends at 24 h.
std::optional<std::string> presetPeriodWarning(int number, std::string_view periodEndText);

// The curve whose loading leaves exactly these intervals in the schedule
// window, texts and all, the interval appended after 24 h included; the
// first of two alike (curve 5 is curve 2). Nothing for a schedule entered
// or changed by hand.
std::optional<int> presetOf(const std::vector<ScheduleInterval>& intervals);

}  // namespace termiva
