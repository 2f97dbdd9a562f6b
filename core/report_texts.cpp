/*
 * Writes the report's numbers as text with fixed decimals, taking results from their numeric
 * fields and times and litres from texts that are parsed and formatted again. reportInputs starts
 * from the list of calculationInputs and replaces values by position, so the labels and the order
 * come from there.
 */
#include "report_texts.h"

#include "number_format.h"
#include "number_parse.h"

#include <cstdint>

namespace termiva {

std::string reportEnergyText(const Sizing& sizing)
{
    return formatPattern(sizing.energieZasobniku, "#####0.0") + " kWh";
}

std::string reportVolumeText(const Sizing& sizing)
{
    return formatPattern(sizing.objemZasobniku, "#########0.0") + " l";
}

std::string reportPowerText(const Sizing& sizing)
{
    return formatPattern(sizing.vykonOhrevu, "#########0.0") + " kW";
}

// No unit is appended here, unlike in the three functions above; the text is what the pattern
// gives.
std::string reportHeatText(Fixed4 heat)
{
    return formatPattern(heat, patterns::totalHeat);
}

namespace {
constexpr std::string_view timePattern = "00.00";
constexpr std::string_view litresPattern = "########0.0";
}  // namespace

std::string reportTimeText(std::string_view time)
{
    const auto value = parseFixed4(time);
    return value ? formatPattern(*value, timePattern) : std::string(time);
}

std::string reportLitresText(std::string_view litres)
{
    const auto value = parseFixed4(litres);
    return value ? formatPattern(*value, litresPattern) : std::string(litres);
}

std::vector<InputEntry> reportInputs(const Schedule& schedule, const Navrh& navrh,
                                     const std::vector<HeatingBlock>& heatingBlocks)
{
    // The entries in calculationInputs' order: the period first, the total
    // volume second, the heating last.
    std::vector<InputEntry> entries = calculationInputs(schedule, navrh, heatingBlocks);
    const auto span = [](const std::string& from, std::string_view between, const std::string& to) {
        return reportTimeText(from) + std::string(between) + reportTimeText(to);
    };
    entries[0].value = span(schedule.periodStart, " až ", schedule.periodEnd) + " h";
    // The cast makes this a whole number of litres, so its decimal is 0: 8000 reads "8000,0 l".
    entries[1].value = formatPattern(static_cast<std::int64_t>(navrh.objemCelkem), litresPattern) + " l";
    // Without blocks the heating is one window, and its times come from navrh.
    if (heatingBlocks.empty()) {
        entries.back().value =
            formatPattern(navrh.zacOhrevu, timePattern) + " až " + formatPattern(navrh.konOhrevu, timePattern) + " h";
        return entries;
    }
    std::string blocks;
    for (const HeatingBlock& block : heatingBlocks) {
        if (!blocks.empty())
            blocks += "; ";
        // Block times count half hours: a start of 11 is 5.5 h and reads "05,50".
        blocks += formatPattern(block.start / 2.0, timePattern) + "–" + formatPattern(block.end / 2.0, timePattern);
    }
    entries.back().value = blocks + " (" + heatingHoursText(heatingBlocks) + " h)";
    return entries;
}

}  // namespace termiva
