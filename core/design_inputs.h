#pragma once

#include "design_state.h"
#include "schedule.h"

#include <string>
#include <vector>

namespace termiva {

// One input of a calculation as the user reads it: "Tepelné ztráty", "50 %".
struct InputEntry {
    std::string label;
    std::string value;
};

// The inputs that produced a result, from the schedule and a navrh that has
// passed the parameter check: the period, the total volume, the cold and
// outlet temperatures, the losses and the heating window. The report and
// the result window state them alike.
std::vector<InputEntry> calculationInputs(const Schedule& schedule, const Navrh& navrh);

}  // namespace termiva
