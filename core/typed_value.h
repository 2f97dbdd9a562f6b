#pragma once

#include "fixed4.h"
#include "outcome.h"

#include <string>
#include <string_view>

// Values a person types over a scroll bar instead of clicking it there: the
// text is read as people write it, then held against what the bar can show.
// Every refusal is a Czech sentence that names the range or the step.
namespace termiva::typed_value {

// A time bar: position × step hours, its label showing the time in
// `pattern` ("00.00" for the schedule, "00.0" for half hours). `what` opens
// the refusal ("Čas", "Konec periody").
struct TimeBar {
    Fixed4 step;
    int min = 0;
    int max = 0;
    std::string_view pattern;
    std::string_view what;
};

// The position whose label shows the typed time. Accepted: decimal hours
// with a comma or a point ("7,5", "7.5", "7") and hours with minutes
// ("7:30"). Decimal hours must be what a step shows, to the pattern's
// decimals; hours with minutes are taken as the label would show them
// ("7:20" as 07,33). Refused, in this order: no time, outside the shown
// range, between two steps ("zadejte násobek 0,5 h").
Outcome<int> timePosition(std::string_view typed, const TimeBar& bar);

// A whole-number value from min to max in steps of `step`, as a person
// reads it: `what` and `unit` name it in a refusal ("Objem", "l").
struct WholeRange {
    int min = 0;
    int max = 0;
    int step = 1;
    std::string_view what;
    std::string_view unit;
};

// The value typed in digits alone ("860"); blanks around it are fine.
// Refused: anything but digits, outside the range, between two steps.
Outcome<int> wholeValue(std::string_view typed, const WholeRange& range);

// A time label's text as a clock reads it, for its tooltip:
// "07,50" gives "07,50 h = 7:30", "24,0" gives "24,0 h = 24:00", and a
// time that is no whole minute the nearest one, "07,33" gives
// "07,33 h ≈ 7:20". Empty for a text that holds no time (a blank row).
std::string clockTip(std::string_view timeText);

}  // namespace termiva::typed_value
