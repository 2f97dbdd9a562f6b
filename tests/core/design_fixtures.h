#pragma once

#include "core/design_state.h"
#include "core/heat_demand.h"
#include "core/preset_curves.h"
#include "core/schedule.h"

#include <gtest/gtest.h>

#include <string>

namespace termiva::testing_support {

// The schedule that loading a preset curve leaves in the schedule window.
inline Schedule presetSchedule(int number, std::string periodEnd = "24,0")
{
    return termiva::presetSchedule(number, periodEnd).schedule;
}

// navrh after a passing parameter check with the heater window's defaults
// (cold 10 °C, outlet 55 °C, losses 50 %) unless told otherwise.
struct HeaterSettings {
    std::string heatStart = "00,00";
    std::string heatEnd = "24,0";
    std::string totalVolume = "9500";
    std::string losses = "50";
    std::string outlet = "55";
    std::string cold = "10";
};

inline Navrh checkedNavrh(const HeaterSettings& settings = {})
{
    Navrh navrh;
    const auto problem = checkParameters(navrh, HeaterTexts{settings.losses, settings.outlet, settings.cold,
                                                            settings.totalVolume, settings.heatStart,
                                                            settings.heatEnd});
    EXPECT_FALSE(problem) << problem->message;
    return navrh;
}

}  // namespace termiva::testing_support
