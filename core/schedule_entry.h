#pragma once

#include "fixed4.h"
#include "outcome.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The arithmetic of the schedule window: scroll positions become label texts
// and label texts become scroll limits. The window itself only moves texts.
namespace termiva::schedule_entry {

// Half a period bar's position, as a 32-bit float, in the "00.0" pattern:
// position 13 is "06,5".
std::string halfHoursText(int position);

// Hours as a designer types them, "8", "8,5" or "8.5", in half hours; empty
// unless a whole number of half hours from 0 up to 32767 of them.
std::optional<int> typedHalfHours(std::string_view text);

// Twice the period start, rounded to even: the period bar's lower limit.
std::optional<int> periodEndMinimum(std::string_view periodStartText);

// The number in a time text divided by the entry step, rounded to even: a
// time bar's limit. Empty when the text holds no number.
std::optional<int> stepsIn(std::string_view timeText, Fixed4 krok);

// The entry step of the settings window: minutes as a 32-bit float fraction
// of an hour, in the "##0.000" pattern. 7 minutes is "0,117".
std::string stepHoursText(int minutes);

// The minutes whose hours text stands for the step: 0,117 h is 7 minutes.
// Empty for a step the settings window cannot set.
std::optional<int> stepMinutes(Fixed4 krok);

// A time bar's position times the step, exactly, in the "00.00" pattern.
std::string timeText(int position, Fixed4 krok);

// The time text of a bar's position, but never earlier than the time before
// it: then that time again, in the "00.00" pattern.
std::string timeTextNotBefore(int position, Fixed4 krok, std::string_view previousTime);

// A time text rewritten in the "00.00" pattern ("5" -> "05,00").
std::optional<std::string> rewrittenTime(std::string_view timeText);

// Ten litres a step, as plain integer text; empty beyond 32767 l.
std::optional<std::string> volumeText(int position);

// The highest volume bar position whose litres a volume label can hold.
inline constexpr int maxVolumePosition = 3276;

// The character-by-character order of two time texts: "05,00" <= "06,50".
// Texts of the fixed "00.00" width sort as their times; an empty or blank
// text sorts before every time.
bool textNotAfter(std::string_view a, std::string_view b);

// Whether the number in the time text is 24 (a row ending at 24 h gets no
// successor, whatever the period).
bool isTwentyFour(std::string_view timeText);

// Whether two time texts hold the same number ("24,00" and "24,0" do).
bool sameTime(std::string_view a, std::string_view b);

// The first of the time texts that lies after the period end, as numbers;
// empty when none does. A schedule closed with such a time would hold an
// interval running backwards.
std::optional<std::size_t> firstTimeAfter(const std::vector<std::string>& timeTexts, std::string_view periodEnd);

// The sum of the volume texts of the rows 1 to n. A text that is not a
// whole number, or a sum beyond 32767 l, is a problem in Czech.
Outcome<std::int32_t> totalVolume(const std::vector<std::string>& volumeTexts);

}  // namespace termiva::schedule_entry
