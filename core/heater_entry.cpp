/*
 * Converts between the heater's whole-number positions and the texts shown for them. Losses move
 * in steps of 10, temperatures in steps of 1 and heating times in half hours; the text and
 * position functions of a quantity must keep the same step to undo each other.
 */
#include "heater_entry.h"

#include "fixed4.h"
#include "number_format.h"
#include "number_parse.h"
#include "schedule_entry.h"

#include <cmath>
#include <cstdint>

namespace termiva::heater_entry {

std::string lossesText(int position)
{
    return plainText(std::int64_t{10} * position);
}

std::string temperatureText(int position)
{
    return plainText(std::int64_t{position});
}

namespace {

// Rounds to the nearest step, halves away from zero: losses of 55 give 5.5 and so position 6.
// Unreadable text gives 0.
int positionOf(std::string_view text, double perStep)
{
    const auto value = parseDouble(text);
    return value ? static_cast<int>(std::lround(*value / perStep)) : 0;
}

}  // namespace

int lossesPosition(std::string_view lossesText)
{
    return positionOf(lossesText, 10);
}

int temperaturePosition(std::string_view temperatureText)
{
    return positionOf(temperatureText, 1);
}

int heatingTimePosition(std::string_view timeText)
{
    return positionOf(timeText, 0.5);
}

std::optional<HalfHourLimits> heatingLimits(std::string_view periodStartText, std::string_view periodEndText)
{
    // Half of the scale is 5000 counts, which is 0,5 h.
    const Fixed4 halfHour = Fixed4::fromRaw(Fixed4::scale / 2);
    const auto min = schedule_entry::stepsIn(periodStartText, halfHour);
    const auto max = schedule_entry::stepsIn(periodEndText, halfHour);
    if (!min || !max)
        return std::nullopt;
    return HalfHourLimits{*min, *max};
}

}  // namespace termiva::heater_entry
