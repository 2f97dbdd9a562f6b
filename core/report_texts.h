#pragma once

#include "design_state.h"
#include "storage_sizing.h"

#include <string>

namespace termiva {

// The results as the report writes them: the result window's rounding, with
// a space before every unit.
std::string reportEnergyText(const Sizing& sizing);  // "356,5 kWh"
std::string reportVolumeText(const Sizing& sizing);  // "6812,5 l"
std::string reportPowerText(const Sizing& sizing);   // "31,1 kW"
std::string reportHeatText(Fixed4 heat);             // "745,77 kWh"

}  // namespace termiva
