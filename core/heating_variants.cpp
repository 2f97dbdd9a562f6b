#include "heating_variants.h"

#include "heater_entry.h"
#include "number_parse.h"
#include "result_table.h"
#include "schedule_entry.h"
#include "storage_sizing.h"

#include <algorithm>
#include <numeric>

namespace termiva {
namespace {

// The number a result text starts with, in tenths: "6812,5  l" is 68125.
std::int64_t shownTenths(const std::string& text)
{
    const auto digits = text.find_first_of(' ');
    const auto value = parseFixed4(std::string_view(text).substr(0, digits));
    return value ? value->raw() / (Fixed4::scale / 10) : 0;
}

}  // namespace

Outcome<HeatingVariants> computeHeatingVariants(const Schedule& schedule, const Navrh& navrh,
                                                const HeaterTexts& parameters)
{
    const auto limits = heater_entry::heatingLimits(schedule.periodStart, schedule.periodEnd);
    if (!limits)
        return Problem{"Perioda odběru vody není zadána číslem."};
    if (limits->max <= limits->min)
        return Problem{"Perioda odběru vody má nulovou délku, nevejde se do ní žádné okno ohřevu."};

    HeatingVariants result;
    result.firstPosition = limits->min;
    result.lastPosition = limits->max;
    std::vector<std::string> timeTexts;
    for (int position = limits->min; position <= limits->max; ++position)
        timeTexts.push_back(schedule_entry::halfHoursText(position));
    auto textOf = [&](int position) -> const std::string& {
        return timeTexts[static_cast<std::size_t>(position - limits->min)];
    };

    const auto count = static_cast<std::size_t>(limits->max - limits->min);
    result.variants.reserve(count * (count + 1) / 2);
    for (int start = limits->min; start < limits->max; ++start) {
        for (int end = start + 1; end <= limits->max; ++end) {
            HeaterTexts texts = parameters;
            texts.heatStart = textOf(start);
            texts.heatEnd = textOf(end);
            Navrh checked = navrh;
            if (const auto problem = checkParameters(checked, texts))
                return *problem;
            const auto table = buildResultTable(schedule, checked);
            if (!table)
                return table.problem();
            auto sizing = sizeStorage(*table, checked);
            if (!sizing)
                return sizing.problem();
            result.zeroTotalHeat = sizing->zeroTotalHeat;

            HeatingVariant& variant = result.variants.emplace_back();
            variant.startPosition = start;
            variant.endPosition = end;
            variant.startText = textOf(start);
            variant.endText = textOf(end);
            variant.energieZasobniku = sizing->energieZasobniku;
            variant.objemZasobniku = sizing->objemZasobniku;
            variant.vykonOhrevu = sizing->vykonOhrevu;
            variant.energyText = std::move(sizing.value().energyText);
            variant.volumeText = std::move(sizing.value().volumeText);
            variant.powerText = std::move(sizing.value().powerText);
            variant.volumeTenths = shownTenths(variant.volumeText);
            variant.powerTenths = shownTenths(variant.powerText);
        }
    }
    markFront(result.variants);
    return result;
}

void markFront(std::vector<HeatingVariant>& variants)
{
    // By power, then volume: a window is on the front when it has the least
    // volume of its power and less than every window of lower power.
    std::vector<std::size_t> order(variants.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const HeatingVariant& x = variants[a];
        const HeatingVariant& y = variants[b];
        return x.powerTenths != y.powerTenths ? x.powerTenths < y.powerTenths : x.volumeTenths < y.volumeTenths;
    });
    std::optional<std::int64_t> leastVolumeBelow;  // over every lower power
    std::size_t i = 0;
    while (i < order.size()) {
        const std::int64_t power = variants[order[i]].powerTenths;
        const std::int64_t least = variants[order[i]].volumeTenths;  // first of its power
        const bool beaten = leastVolumeBelow && *leastVolumeBelow <= least;
        for (; i < order.size() && variants[order[i]].powerTenths == power; ++i) {
            HeatingVariant& variant = variants[order[i]];
            variant.onFront = !beaten && variant.volumeTenths == least;
        }
        leastVolumeBelow = leastVolumeBelow ? std::min(*leastVolumeBelow, least) : least;
    }
}

std::optional<std::size_t> bestStartForLength(const std::vector<HeatingVariant>& variants, int lengthPositions)
{
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < variants.size(); ++i) {
        const HeatingVariant& variant = variants[i];
        if (variant.lengthPositions() != lengthPositions)
            continue;
        if (!best || variant.volumeTenths < variants[*best].volumeTenths ||
            (variant.volumeTenths == variants[*best].volumeTenths &&
             variant.startPosition < variants[*best].startPosition))
            best = i;
    }
    return best;
}

}  // namespace termiva
