#pragma once

#include "design_state.h"
#include "heating_blocks.h"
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
// the result window state them alike. Heating in blocks is stated as its
// blocks and hours: "22,0–06,0; 13,0–15,0 (10,0 h)".
std::vector<InputEntry> calculationInputs(const Schedule& schedule, const Navrh& navrh,
                                          const std::vector<HeatingBlock>& heatingBlocks = {});

}  // namespace termiva
