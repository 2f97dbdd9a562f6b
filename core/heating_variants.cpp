/*
 * Sizes the storage for every heating window on half hours within the demand period and picks out
 * the windows worth choosing. computeHeatingVariants checks the parameters once, then changes only
 * the heating times from window to window and collects the figures. markFront flags the windows no
 * other beats, which frontByPower later relies on to give the chart its line. Comparisons use the
 * tenths that are shown, not the full doubles. variantsScale then fits the chart's axes to the
 * powers and volumes found.
 */
#include "heating_variants.h"

#include "axis_step.h"
#include "block_sizing.h"
#include "design.h"
#include "heater_entry.h"
#include "number_format.h"
#include "number_parse.h"
#include "result_table.h"
#include "schedule_entry.h"
#include "storage_sizing.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace termiva {

std::optional<int> parseLengthText(std::string_view text)
{
    const auto halfHours = schedule_entry::typedHalfHours(text);
    // A length of 0 is a readable time but no window, so it is refused like a text without a
    // number.
    if (!halfHours || *halfHours == 0)
        return std::nullopt;
    return halfHours;
}

std::string HeatingVariant::startText() const
{
    return schedule_entry::halfHoursText(startPosition);
}

std::string HeatingVariant::endText() const
{
    return schedule_entry::halfHoursText(endPosition);
}

std::string HeatingVariant::lengthText() const
{
    return tenthsText(halfHoursInTenths(lengthPositions()));
}

// The sizing's own texts of the same figures (storage_sizing.cpp).
std::string HeatingVariant::energyText() const
{
    return "E = " + ShownTenths(energieZasobniku).text(patterns::storageEnergy);
}

std::string HeatingVariant::volumeText() const
{
    return ShownTenths(objemZasobniku).text(patterns::storageVolume);
}

std::string HeatingVariant::powerText() const
{
    return ShownTenths(vykonOhrevu).text(patterns::heatingPower);
}

Outcome<HeatingVariants> computeHeatingVariants(const Schedule& schedule, const Navrh& navrh, const Design& parameters,
                                                std::string_view totalVolume)
{
    // The design's parameters become the texts of the heater window, so both ways in pass the same
    // check.
    return computeHeatingVariants(schedule, navrh, designTexts(parameters, totalVolume).texts());
}

Outcome<HeatingVariants> computeDesignVariants(const Design& design)
{
    // Comes first, so that rows out of order are named before any parameter or period problem.
    if (auto problem = checkScheduleOrder(design.schedule))
        return *problem;
    Navrh navrh;
    navrh.krok = design.krok;
    navrh.objemCelkem = designTotalVolume(design);
    navrh.pridanKonec = design.pridanKonec;
    return computeHeatingVariants(design.schedule, navrh, design, plainText(std::int64_t{navrh.objemCelkem}));
}

Outcome<HeatingVariants> computeHeatingVariants(const Schedule& schedule, const Navrh& navrh,
                                                const HeaterTexts& parameters)
{
    const auto limits = heater_entry::heatingLimits(schedule.periodStart, schedule.periodEnd);
    if (!limits)
        return Problem{"Perioda odběru vody není zadána číslem."};
    // From here on there is at least one half hour between the limits, so the loops below make at
    // least one window.
    if (limits->max <= limits->min)
        return Problem{"Perioda odběru vody má nulovou délku, nevejde se do ní žádné okno ohřevu."};

    HeatingVariants result;
    result.firstPosition = limits->min;
    result.lastPosition = limits->max;
    // The text at index 0 belongs to limits->min, so each lookup subtracts it. A period of 0 to 48
    // gives 49 texts, one more than its half hours.
    std::vector<std::string> timeTexts;
    for (int position = limits->min; position <= limits->max; ++position)
        timeTexts.push_back(schedule_entry::halfHoursText(position));
    auto textOf = [&](int position) -> const std::string& {
        return timeTexts[static_cast<std::size_t>(position - limits->min)];
    };

    // The check as "Výpočet" runs it; of its outcome only the heating times
    // depend on the window, and those are the window's texts read back.
    Navrh checked = navrh;
    {
        // The heating times given by the caller are replaced by the whole period, so that the
        // check does not depend on what stood there.
        HeaterTexts texts = parameters;
        texts.heatStart = textOf(limits->min);
        texts.heatEnd = textOf(limits->max);
        if (auto problem = checkParameters(checked, texts)) {
            problem->failedCheck = true;
            return *problem;
        }
    }
    std::vector<Fixed4> times;
    // Parsed once here rather than in the loops, with the same index as timeTexts.
    for (const std::string& text : timeTexts)
        times.push_back(parseFixed4(text).value_or(Fixed4{}));
    const auto values = readScheduleValues(schedule);
    if (!values)
        return values.problem();

    // A day of 24 h repeats, so a window may cross its midnight; ending at
    // 0 h it is the one that ends at 24 h.
    const bool day = limits->min == 0 && limits->max == dayHalfHours;
    const auto count = static_cast<std::size_t>(limits->max - limits->min);
    // A full day has 48 * 49 / 2 = 1176 windows within it and 46 * 47 / 2 = 1081 across midnight,
    // together 2257 = 48 * 47 + 1. A period of 24 half hours has 24 * 25 / 2 = 300.
    result.variants.reserve(day ? count * (count - 1) + 1 : count * (count + 1) / 2);
    auto add = [&](int start, int end, const Sizing& sizing) {
        result.zeroTotalHeat = sizing.zeroTotalHeat;
        HeatingVariant& variant = result.variants.emplace_back();
        variant.startPosition = start;
        variant.endPosition = end;
        variant.acrossMidnight = end < start;
        variant.energieZasobniku = sizing.energieZasobniku;
        variant.objemZasobniku = sizing.objemZasobniku;
        variant.vykonOhrevu = sizing.vykonOhrevu;
        variant.energyTenths = sizing.energyTenths;
        variant.volumeTenths = sizing.volumeTenths;
        variant.powerTenths = sizing.powerTenths;
    };
    for (int start = limits->min; start < limits->max; ++start) {
        for (int end = start + 1; end <= limits->max; ++end) {
            // Only these two fields change between windows; the rest of checked stays as the
            // parameter check left it.
            checked.zacOhrevu = times[static_cast<std::size_t>(start - limits->min)];
            checked.konOhrevu = times[static_cast<std::size_t>(end - limits->min)];
            const auto table = buildResultTable(schedule, *values, checked, Extent::figuresOnly);
            if (!table)
                return table.problem();
            auto sizing = sizeStorage(*table, checked, Extent::figuresOnly);
            if (!sizing)
                return sizing.problem();
            add(start, end, sizing.value());
        }
        // Ends at 1, since an end at 0 would repeat the window that ends at 48. A start at 44 gets
        // the ends 1 to 43, while starts at 0 and 1 get none. The times go in as a block here, not
        // through checked.
        for (int end = 1; day && end < start; ++end) {
            auto blocks = calculateInBlocks(schedule, *values, checked, {HeatingBlock{start, end}}, Extent::figuresOnly);
            if (!blocks)
                return blocks.problem();
            add(start, end, blocks.value().sizing);
        }
    }
    // Has to wait for the full list, because a window found later can beat an earlier one.
    markFront(result.variants);
    return result;
}

void markFront(std::vector<HeatingVariant>& variants)
{
    // By power, then volume: a window is on the front when it has the least
    // volume of its power and less than every window of lower power.
    std::vector<std::size_t> order(variants.size());
    // Indices are sorted instead of the windows, so the list keeps its order by start.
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
        // An equal volume at lower power already beats this group. With power and volume pairs
        // 10/400, 10/500, 20/400 and 30/300, only 10/400 and 30/300 are on the front.
        const bool beaten = leastVolumeBelow && *leastVolumeBelow <= least;
        // Goes through the whole group of one power, so that equal windows get the same mark, and
        // moves i on to the next group.
        for (; i < order.size() && variants[order[i]].powerTenths == power; ++i) {
            HeatingVariant& variant = variants[order[i]];
            variant.onFront = !beaten && variant.volumeTenths == least;
        }
        leastVolumeBelow = leastVolumeBelow ? std::min(*leastVolumeBelow, least) : least;
    }
}

std::optional<std::size_t> bestStartForLength(const std::vector<HeatingVariant>& variants, int lengthPositions,
                                              bool acrossMidnightOnly)
{
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < variants.size(); ++i) {
        const HeatingVariant& variant = variants[i];
        if (variant.lengthPositions() != lengthPositions || (acrossMidnightOnly && !variant.acrossMidnight))
            continue;
        // The start decides only between equal shown volumes, so the answer does not depend on the
        // order of the list.
        if (!best || variant.volumeTenths < variants[*best].volumeTenths ||
            (variant.volumeTenths == variants[*best].volumeTenths &&
             variant.startPosition < variants[*best].startPosition))
            best = i;
    }
    return best;
}

std::vector<std::size_t> frontByPower(const std::vector<HeatingVariant>& variants)
{
    std::vector<std::size_t> front;
    for (std::size_t i = 0; i < variants.size(); ++i) {
        if (variants[i].onFront)
            front.push_back(i);
    }
    // Stable, so that among equal windows the one with the lowest index stays in front and is the
    // one std::unique keeps. Sorting also puts equals side by side, which std::unique needs.
    std::stable_sort(front.begin(), front.end(), [&](std::size_t a, std::size_t b) {
        return variants[a].powerTenths < variants[b].powerTenths;
    });
    const auto same = [&](std::size_t a, std::size_t b) {
        return variants[a].powerTenths == variants[b].powerTenths &&
               variants[a].volumeTenths == variants[b].volumeTenths;
    };
    front.erase(std::unique(front.begin(), front.end(), same), front.end());
    return front;
}

std::optional<LogAxis> logAxis(double min, double max)
{
    // Written as negations so that NaN is refused too, since every comparison with it is false.
    if (!(min > 0) || !(max >= min) || !std::isfinite(max))
        return std::nullopt;
    // 1, 2 and 5 of each decade from the one below min on.
    std::vector<double> steps;
    // Runs until the last step but one reaches max, which leaves a spare step above it for the
    // case low equals high. For 31,1 to 1200 the steps go from 1 to 5000, and the axis from 20 to
    // 2000.
    for (int decade = static_cast<int>(std::floor(std::log10(min))) - 1;
         steps.size() < 2 || steps[steps.size() - 2] < max; ++decade) {
        for (const double factor : {1.0, 2.0, 5.0})
            steps.push_back(factor * std::pow(10.0, decade));
    }
    // A tiny tolerance, so that 31,1 read back from 10^1 x 3,11 still counts.
    const auto atOrBelow = [&](double value) { return value <= min * (1 + 1e-12); };
    // The first step lies below min, as the decades start one early, so stepping back from the
    // first larger value stays inside the list.
    const auto lowIt = std::find_if_not(steps.begin(), steps.end(), atOrBelow) - 1;
    auto highIt = std::find_if(steps.begin(), steps.end(), [&](double value) { return value >= max * (1 - 1e-12); });
    // With min and max both 10, low and high would meet and powerFraction would divide by log(1) =
    // 0; the axis becomes 10 to 20 instead.
    if (highIt == lowIt)
        ++highIt;
    LogAxis axis;
    axis.low = *lowIt;
    axis.high = *highIt;
    axis.ticks.assign(lowIt, highIt + 1);
    return axis;
}


VariantsScale variantsScale(const std::vector<HeatingVariant>& variants)
{
    std::int64_t power = 0;
    std::int64_t leastPower = 0;
    std::int64_t volume = 0;
    if (!variants.empty()) {
        // Starts from a real window, because the 0 above would win against every positive power
        // and rule out the logarithmic axis.
        leastPower = variants.front().powerTenths;
        for (const HeatingVariant& v : variants) {
            power = std::max(power, v.powerTenths);
            leastPower = std::min(leastPower, v.powerTenths);
            volume = std::max(volume, v.volumeTenths);
        }
    }
    VariantsScale scale;
    scale.powerLog = logAxis(fromTenths(leastPower), fromTenths(power));
    scale.powerStep = axisStep(fromTenths(power), 6);
    scale.volumeStep = axisStep(fromTenths(volume), 6);
    // Rounded up to a whole step, so a power of 120 with a step of 50 gives 150. At least one step
    // remains when all powers are 0, which keeps the division in powerFraction off zero.
    scale.maxPower = std::max(scale.powerStep, std::ceil(fromTenths(power) / scale.powerStep) * scale.powerStep);
    scale.maxVolume = std::max(scale.volumeStep, std::ceil(fromTenths(volume) / scale.volumeStep) * scale.volumeStep);
    return scale;
}

double VariantsScale::powerFraction(double power) const
{
    // Equal ratios take equal widths: on an axis from 10 to 1000, a power of 100 lies at 0.5.
    // Values outside the axis are not clamped.
    if (powerLog)
        return std::log(power / powerLog->low) / std::log(powerLog->high / powerLog->low);
    return power / maxPower;
}

double VariantsScale::volumeFraction(double volume) const
{
    return volume / maxVolume;
}

std::vector<double> VariantsScale::powerTicks() const
{
    if (powerLog)
        return powerLog->ticks;
    std::vector<double> ticks;
    // Half a step of slack keeps the last tick when the repeated sum ends slightly above maxPower.
    // For 150 in steps of 50 the bound is 175, giving 0, 50, 100 and 150.
    for (double p = 0; p <= maxPower + powerStep / 2; p += powerStep)
        ticks.push_back(p);
    return ticks;
}

std::vector<double> VariantsScale::volumeTicks() const
{
    std::vector<double> ticks;
    // The same slack as in powerTicks keeps the tick at the top.
    for (double v = 0; v <= maxVolume + volumeStep / 2; v += volumeStep)
        ticks.push_back(v);
    return ticks;
}

}  // namespace termiva
