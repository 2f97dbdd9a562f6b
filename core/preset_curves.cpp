/*
 * Turns fixed tables of daily hot-water draw into schedule rows of text, and recognises such rows
 * again later. Loading looks the curve up by number and chains its rows, adding a closing row when
 * the period runs past 24 h. Recognition reloads each curve the same way and compares texts, so a
 * change in how rows are written changes what is recognised too.
 */
#include "preset_curves.h"

#include "number_format.h"
#include "number_parse.h"

#include <algorithm>
#include <array>
#include <utility>

namespace termiva {
namespace {

// Rows must follow on without gaps from 0 to 24, because loading reads only their ends and
// volumes.
constexpr std::array<PresetRow, 4> curve1{{{0, 5, 0}, {5, 17, 1000}, {17, 20, 8000}, {20, 24, 500}}};
constexpr std::array<PresetRow, 7> curve2{
    {{0, 7, 0}, {7, 8, 1250}, {8, 16, 0}, {16, 17, 2000}, {17, 19, 0}, {19, 23, 2500}, {23, 24, 0}}};
constexpr std::array<PresetRow, 7> curve3{
    {{0, 7, 0}, {7, 8, 1000}, {8, 16, 0}, {16, 17, 100}, {17, 19, 0}, {19, 23, 500}, {23, 24, 0}}};
constexpr std::array<PresetRow, 7> curve4{
    {{0, 7, 10}, {7, 8, 200}, {8, 16, 10}, {16, 17, 100}, {17, 19, 0}, {19, 23, 200}, {23, 24, 0}}};
constexpr std::array<PresetRow, 7> curve6{
    {{0, 7, 0}, {7, 8, 10}, {8, 16, 20}, {16, 17, 20}, {17, 19, 10}, {19, 23, 0}, {23, 24, 0}}};
constexpr std::array<PresetRow, 7> curve7{
    {{0, 7, 10}, {7, 8, 10}, {8, 16, 10}, {16, 17, 100}, {17, 19, 0}, {19, 23, 200}, {23, 24, 0}}};
constexpr std::array<PresetRow, 7> curve8{
    {{0, 7, 10}, {7, 8, 10}, {8, 9, 80}, {9, 17, 50}, {17, 19, 0}, {19, 23, 80}, {23, 24, 0}}};

// Position is the curve number less one. Each total is written by hand and must match its rows:
// 1000 + 8000 + 500 gives 9500 for the first.
const std::array<PresetCurve, presetCurveCount> curves{{
    {curve1, 9500},
    {curve2, 5750},
    {curve3, 1600},
    {curve4, 520},
    {curve2, 5750},
    {curve6, 60},
    {curve7, 330},
    {curve8, 230},
}};

}  // namespace

const PresetCurve& presetCurve(int number)
{
    // A number outside 1 to 8 throws std::out_of_range; 0 wraps to a huge index.
    return curves.at(static_cast<std::size_t>(number - 1));
}

std::optional<std::string> presetPeriodWarning(int number, std::string_view periodEndText)
{
    const auto end = parseFixed4(periodEndText);
    // Compared by value, so "24" and "24,00" both pass without a warning; text that is not a
    // number gets the warning.
    if (end && *end == Fixed4::fromInt(24))
        return std::nullopt;
    const std::string period(periodEndText);
    return "řádky předvolby " + std::to_string(number) + " běží do 24 h, perioda však končí v " + period +
           " h, ztráty a E se proto berou za periodu do " + period + " h";
}

std::optional<int> presetNumberFromText(std::string_view text)
{
    if (text.size() == 1 && text[0] >= '1' && text[0] < '1' + presetCurveCount)
        return text[0] - '0';
    return std::nullopt;
}

PresetSchedule presetSchedule(int number, std::string_view periodEnd)
{
    const PresetCurve& curve = presetCurve(number);
    PresetSchedule preset;
    preset.schedule.periodEnd = std::string(periodEnd);
    std::string start = "0";
    for (std::size_t r = 0; r < curve.rows.size(); ++r) {
        // Every curve runs to 24 h; a row starts where the one before it ends.
        std::string end = r + 1 == curve.rows.size() ? "24" : plainText(std::int64_t{curve.rows[r].end});
        preset.schedule.intervals.push_back({start, end, plainText(std::int64_t{curve.rows[r].volume})});
        start = std::move(end);
    }
    // With "48,0" the added row is "24" to "48,0" with volume "0". A shorter or unreadable period
    // end adds nothing, and the rows still run to 24.
    if (const auto end = parseFixed4(periodEnd); end && *end > Fixed4::fromInt(24)) {
        preset.schedule.intervals.push_back({start, std::string(periodEnd), "0"});
        preset.pridanKonec = true;
    }
    return preset;
}

std::optional<int> presetOf(const std::vector<ScheduleInterval>& intervals)
{
    for (int number = 1; number <= presetCurveCount; ++number) {
        const std::vector<ScheduleInterval> loaded = presetSchedule(number).schedule.intervals;
        if (loaded == intervals)
            return number;
        // The day's rows and the interval of no draw appended up to a later
        // period end.
        if (intervals.size() == loaded.size() + 1 &&
            std::equal(loaded.begin(), loaded.end(), intervals.begin())) {
            // The size test above keeps this row beyond the curve's own. Its end is checked by
            // value, since any period end after 24 h may stand there.
            const ScheduleInterval& appended = intervals.back();
            const auto end = parseFixed4(appended.end);
            if (appended.start == loaded.back().end && appended.volume == "0" && end && *end > Fixed4::fromInt(24))
                return number;
        }
    }
    return std::nullopt;
}

}  // namespace termiva
