/*
 * Lists a calculation's inputs as pairs of a label and a formatted value with its unit, in the
 * order they are shown. Heating is the last entry, either as one window or as blocks.
 */
#include "design_inputs.h"

#include "number_format.h"

#include <cstdint>

namespace termiva {

std::vector<InputEntry> calculationInputs(const Schedule& schedule, const Navrh& navrh,
                                          const std::vector<HeatingBlock>& heatingBlocks)
{
    if (!heatingBlocks.empty()) {
        std::vector<InputEntry> entries = calculationInputs(schedule, navrh);
        // The inner call passes no blocks, so it ends in the plain list below. Replacing its last
        // entry works only while heating stays last there.
        entries.back() = {"Ohřev v blocích",
                          heatingBlocksText(heatingBlocks) + " (" + heatingHoursText(heatingBlocks) + " h)"};
        return entries;
    }
    return {
        {"Perioda odběru", schedule.periodStart + " až " + schedule.periodEnd + " h"},
        {"Celková potřeba vody", plainText(std::int64_t{navrh.objemCelkem}) + " l"},
        {"Teplota studené vody", plainText(navrh.teplotaStudena) + " °C"},
        {"Teplota výstupní vody", plainText(navrh.teplotaVystupni) + " °C"},
        {"Tepelné ztráty", plainText(std::int64_t{navrh.ztraty}) + " %"},
        {"Ohřev", formatPattern(navrh.zacOhrevu, patterns::halfHour) + " až " +
                      formatPattern(navrh.konOhrevu, patterns::halfHour) + " h"},
    };
}

}  // namespace termiva
