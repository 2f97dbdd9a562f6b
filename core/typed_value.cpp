#include "typed_value.h"

#include "number_format.h"
#include "number_parse.h"
#include "typed_text.h"
#include "visible_text.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace termiva::typed_value {
namespace {

bool allDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// What the person typed, as a message may quote it: short, beside the field.
std::string quotedTyped(std::string_view typed)
{
    return quoted(typed, 20);
}

struct TypedTime {
    Fixed4 hours;
    bool clock = false;   // hours and minutes: taken as the label would show them
    bool rounded = false;  // more decimals than a time holds: on no step
    std::int64_t minutes = 0;  // of a clock time, from 0:00
};

std::optional<TypedTime> parseTime(std::string_view text)
{
    if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
        const std::string_view hours = text.substr(0, colon);
        const std::string_view minutes = text.substr(colon + 1);
        if (!allDigits(hours) || hours.size() > 3 || !allDigits(minutes) || minutes.size() > 2)
            return std::nullopt;
        const int h = std::stoi(std::string(hours));
        const int m = std::stoi(std::string(minutes));
        if (m >= 60)
            return std::nullopt;
        // A whole minute is never half a ten-thousandth of an hour away from
        // one, so rounding half up is rounding to the nearest.
        return TypedTime{Fixed4::fromRaw(std::int64_t{h} * Fixed4::scale + (std::int64_t{m} * Fixed4::scale + 30) / 60),
                         true, false, std::int64_t{h} * 60 + m};
    }
    std::string withComma(text);
    std::replace(withComma.begin(), withComma.end(), '.', ',');
    if (withComma.find_first_not_of("0123456789,") != std::string::npos || withComma.size() > 12)
        return std::nullopt;
    const auto hours = parseFixed4(withComma);
    if (!hours)
        return std::nullopt;
    const std::size_t comma = withComma.find(',');
    return TypedTime{*hours, false, comma != std::string::npos && withComma.size() - comma - 1 > 4};
}

std::string shownTime(int position, const TimeBar& bar)
{
    const auto time = multiply(Fixed4::fromInt(position), bar.step);
    return time ? formatPattern(*time, bar.pattern) : std::string();
}

std::optional<Fixed4> shownValue(int position, const TimeBar& bar)
{
    return parseFixed4(shownTime(position, bar));
}

// The whole minute a label's time stands for, as its clock tip reads it.
std::int64_t nearestMinute(Fixed4 hours)
{
    return (hours.raw() * 60 + Fixed4::scale / 2) / Fixed4::scale;
}

}  // namespace

Outcome<int> timePosition(std::string_view typed, const TimeBar& bar)
{
    const std::string_view text = trimBlanks(typed);
    const auto time = parseTime(text);
    if (!time)
        return Problem{quotedTyped(text) + " není čas: zadejte hodiny s desetinnou čárkou (7,5) nebo hodiny a minuty (7:30)."};

    const auto lowest = shownValue(bar.min, bar);
    const auto highest = shownValue(bar.max, bar);
    if (!lowest || !highest || time->hours < *lowest || time->hours > *highest)
        return Problem{std::string(bar.what) + " " + quotedTyped(text) + " leží mimo rozsah: zadejte čas od " +
                       shownTime(bar.min, bar) + " do " + shownTime(bar.max, bar) + " h."};

    const std::string wanted = formatPattern(time->hours, bar.pattern);
    // Decimal hours are taken as typed: 7,25 is no half hour, although the
    // "00.0" pattern would show it as 07,3.
    const bool exact = time->clock || (!time->rounded && parseFixed4(wanted) == time->hours);
    if (exact && bar.step > Fixed4{}) {
        const std::int64_t near = time->hours.raw() / bar.step.raw();
        for (std::int64_t p = near - 1; p <= near + 2; ++p) {
            if (p < std::min(bar.min, bar.max) || p > std::max(bar.min, bar.max))
                continue;
            if (shownTime(static_cast<int>(p), bar) != wanted)
                continue;
            // A clock time is a label's time only to the minute: 7:27 is
            // shown as 07,5 by a half-hour label, yet 07,5 is 7:30.
            if (time->clock && nearestMinute(shownValue(static_cast<int>(p), bar).value_or(Fixed4{})) != time->minutes)
                continue;
            return static_cast<int>(p);
        }
    }
    return Problem{std::string(bar.what) + " " + quotedTyped(text) + " neleží na kroku: zadejte násobek " +
                   plainText(bar.step) + " h."};
}

Outcome<int> wholeValue(std::string_view typed, const WholeRange& range)
{
    const std::string_view text = trimBlanks(typed);
    // A count has no unit: no blank before the full stop.
    const std::string span = plainText(std::int64_t{range.min}) + " až " + plainText(std::int64_t{range.max}) +
                             (range.unit.empty() ? "" : " " + std::string(range.unit));
    if (!allDigits(text))
        return Problem{quotedTyped(text) + " není celé číslo: zadejte číslicemi " + span + "."};
    // Nine digits stay within an int; more lie beyond every range anyway.
    const std::string_view digits = text.substr(std::min(text.find_first_not_of('0'), text.size() - 1));
    const int value = digits.size() > 9 ? range.max + 1 : std::stoi(std::string(digits));
    if (value < range.min || value > range.max)
        return Problem{std::string(range.what) + " " + quotedTyped(text) + " leží mimo rozsah: zadejte " + span + "."};
    if (range.step > 1 && (value - range.min) % range.step != 0)
        return Problem{std::string(range.what) + " " + quotedTyped(text) + " neleží na kroku: zadejte násobek " +
                       plainText(std::int64_t{range.step}) + " " + std::string(range.unit) + "."};
    return value;
}

std::string clockTip(std::string_view timeText)
{
    const std::string_view text = trimBlanks(timeText);
    const auto hours = parseFixed4(text);
    if (!hours || *hours < Fixed4{})
        return {};
    // Minutes in ten-thousandths of an hour: 60 of them to a ten-thousandth.
    const std::int64_t sixtieths = hours->raw() * 60;
    const bool wholeMinute = sixtieths % Fixed4::scale == 0;
    const std::int64_t minutes = (sixtieths + Fixed4::scale / 2) / Fixed4::scale;
    std::string clock = std::to_string(minutes / 60) + ":";
    if (minutes % 60 < 10)
        clock += "0";
    clock += std::to_string(minutes % 60);
    return std::string(text) + (wholeMinute ? " h = " : " h ≈ ") + clock;
}

}  // namespace termiva::typed_value
