#pragma once

#include "design_inputs.h"
#include "design_state.h"
#include "storage_sizing.h"

#include <string>
#include <string_view>
#include <vector>

namespace termiva {

// The results as the report writes them: the result window's rounding, with
// a space before every unit.
std::string reportEnergyText(const Sizing& sizing);  // "356,5 kWh"
std::string reportVolumeText(const Sizing& sizing);  // "6812,5 l"
std::string reportPowerText(const Sizing& sizing);   // "31,1 kW"
std::string reportHeatText(Fixed4 heat);             // "745,77 kWh"

// The report and the page write every time and every volume in one form: a
// time as two-digit hours with two decimals ("05,50", "22,00", "24,00"),
// whether the table has it from a preset ("22"), the schedule window
// ("05,50") or a period's end ("24,0"); the litres of a row with one
// decimal ("83,3", "0,0", "8000,0"), as a cut row needs. A text that holds no
// number is kept as it is.
std::string reportTimeText(std::string_view time);
std::string reportLitresText(std::string_view litres);

// calculationInputs in those forms: the period, the total volume, the
// heating window or blocks.
std::vector<InputEntry> reportInputs(const Schedule& schedule, const Navrh& navrh,
                                     const std::vector<HeatingBlock>& heatingBlocks);

}  // namespace termiva
