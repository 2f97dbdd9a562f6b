/*
 * Turns scroll bar positions into the time and volume texts of a schedule, and reads such texts
 * back as bar limits, comparisons and a sum. The functions share no state: what one formats
 * another can parse again, so the texts themselves carry the values between calls. Steps and times
 * that must match exactly go through Fixed4, while bar limits are worked out in doubles and then
 * narrowed to 16 bits.
 */
#include "schedule_entry.h"

#include "int16.h"
#include "number_format.h"
#include "number_parse.h"
#include "parameters.h"

#include <algorithm>

namespace termiva::schedule_entry {

// The product stays in whole tenths of an hour, so the one division is the only place to round:
// position 7 is 35 tenths, 3.5.
std::string halfHoursText(int position)
{
    const float hours = static_cast<float>(position * 5) / 10.0f;
    return formatPattern(hours, patterns::halfHour);
}

std::optional<int> typedHalfHours(std::string_view text)
{
    std::string typed(text);
    std::replace(typed.begin(), typed.end(), '.', ',');
    const auto hours = parseFixed4(typed);
    constexpr std::int64_t halfHour = Fixed4::scale / 2;
    // Tested on raw ten-thousandths, so no rounding can let a near miss through: "8,5" is 85000,
    // or 17 half hours of 5000, while "8,25" leaves 2500 and is refused. The bound of 32767 is
    // checked before the cast to int.
    if (!hours || hours->raw() < 0 || hours->raw() % halfHour != 0 || hours->raw() / halfHour > 32767)
        return std::nullopt;
    return static_cast<int>(hours->raw() / halfHour);
}

std::optional<int> periodEndMinimum(std::string_view periodStartText)
{
    const auto start = parseDouble(periodStartText);
    if (!start)
        return std::nullopt;
    // A start of 6,25 doubles to 12.5 and becomes 12, the even neighbour.
    return toInt16(*start * 2);
}

std::optional<int> stepsIn(std::string_view timeText, Fixed4 krok)
{
    const auto time = parseDouble(timeText);
    // A zero step is refused here because it is the divisor below. With a step of 0,117, a time of
    // 24 gives 205.13 and so 205 steps.
    if (!time || krok == Fixed4{})
        return std::nullopt;
    return toInt16(*time / krok.toDouble());
}

std::string stepHoursText(int minutes)
{
    return formatPattern(static_cast<float>(minutes) / 60.0f, patterns::stepHours);
}

std::optional<int> stepMinutes(Fixed4 krok)
{
    // Each step's text is the minutes' hours to three decimals, so only the
    // minutes next to krok's own can show it.
    const std::int64_t near = (krok.raw() * 60 + Fixed4::scale / 2) / Fixed4::scale;
    // For 0,117 the estimate is 7, so 6, 7 and 8 are tried, and only 7 formats back to 0,117. A
    // step of 0,1166 also lands on 7 but equals none of the texts, so it yields nothing. The range
    // test comes first and keeps the cast to int within bounds.
    for (std::int64_t minutes = near - 1; minutes <= near + 1; ++minutes)
        if (minutes >= parameters::shortestStepMinutes && minutes <= parameters::longestStepMinutes &&
            parseFixed4(stepHoursText(static_cast<int>(minutes))) == krok)
            return static_cast<int>(minutes);
    return std::nullopt;
}

// A bar's position lies within limits that are 16-bit numbers (stepsIn), so
// the exact product with the step cannot overflow.
std::string timeText(int position, Fixed4 krok)
{
    return formatPattern(static_cast<std::int16_t>(position) * krok, patterns::scheduleTime);
}

// With a step of 0,5, position 13 is 6,5: after "06,00" it gives "06,50", after "07,00" it gives
// "07,00" again. A previous text that holds no number sets no lower bound.
std::string timeTextNotBefore(int position, Fixed4 krok, std::string_view previousTime)
{
    const auto previous = parseFixed4(previousTime);
    const Fixed4 time = static_cast<std::int16_t>(position) * krok;
    // Compared as the texts show them: the pattern rounds to hundredths.
    const auto shown = parseFixed4(formatPattern(time, patterns::scheduleTime));
    if (previous && shown && *shown < *previous)
        return formatPattern(*previous, patterns::scheduleTime);
    return formatPattern(time, patterns::scheduleTime);
}

std::optional<std::string> rewrittenTime(std::string_view timeText)
{
    const auto time = parseFixed4(timeText);
    if (!time)
        return std::nullopt;
    return formatPattern(*time, patterns::scheduleTime);
}

std::optional<std::string> volumeText(int position)
{
    // Multiplied as a double, so a huge position cannot overflow an int before toInt16 tests the
    // range: 3276 gives 32760, 3277 gives nothing.
    const auto litres = toInt16(static_cast<double>(position) * 10);
    if (!litres)
        return std::nullopt;
    return plainText(std::int64_t{*litres});
}

// The order holds only for padded texts: "9,00" would sort after "10,00".
bool textNotAfter(std::string_view a, std::string_view b)
{
    // UTF-8 bytes sort as the characters they encode.
    return a <= b;
}

bool isTwentyFour(std::string_view timeText)
{
    const auto time = parseFixed4(timeText);
    return time && *time == Fixed4::fromInt(24);
}

// Two texts without a number are not the same time, even when they are identical.
bool sameTime(std::string_view a, std::string_view b)
{
    const auto first = parseFixed4(a);
    const auto second = parseFixed4(b);
    return first && second && *first == *second;
}

std::optional<std::size_t> firstTimeAfter(const std::vector<std::string>& timeTexts, std::string_view periodEnd)
{
    const auto end = parseFixed4(periodEnd);
    for (std::size_t i = 0; i < timeTexts.size(); ++i) {
        const auto time = parseFixed4(timeTexts[i]);
        // A time equal to the period end is allowed. Rows without a number are passed over, and an
        // unreadable period end finds nothing. The index returned counts from 0.
        if (end && time && *time > *end)
            return i;
    }
    return std::nullopt;
}

Outcome<std::int32_t> totalVolume(const std::vector<std::string>& volumeTexts)
{
    Litres total = 0;
    for (std::size_t row = 0; row < volumeTexts.size(); ++row) {
        const auto volume = parseInt32(volumeTexts[row]);
        if (!volume)
            return Problem{"Řádek " + std::to_string(row + 1) +
                           " nemá zadanou spotřebu vody; nastavte ji jeho posuvníkem."};
        // The limit is tested at each addition, so the first row to pass it ends the sum: 20000
        // and 12760 make 32760, and a further 10 is refused. No rows at all give 0.
        const auto sum = addLitres(total, *volume);
        if (!sum)
            return Problem{"Celková spotřeba vody přesahuje " + std::to_string(parameters::largestVolume) +
                           " l, víc program neumí sečíst. Snižte spotřebu v některém řádku."};
        total = *sum;
    }
    return total;
}

}  // namespace termiva::schedule_entry
