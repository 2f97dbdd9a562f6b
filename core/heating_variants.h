#pragma once

#include "design_state.h"
#include "heat_demand.h"
#include "outcome.h"
#include "schedule.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Every heating window of a design at once: the same demand met by a large
// tank heated slowly or a small one heated hard.
namespace termiva {

// One heating window and what the result window would show for it.
struct HeatingVariant {
    int startPosition = 0;  // half hours, as the heater window's bars hold them
    int endPosition = 0;
    std::string startText;  // "22,0", the heater window's own texts
    std::string endText;    // "30,0"
    double energieZasobniku = 0;  // kWh
    double objemZasobniku = 0;    // l
    double vykonOhrevu = 0;       // kW
    std::string energyText;  // "E = 356,5kWh"
    std::string volumeText;  // "6812,5  l"
    std::string powerText;   // "31,1 kW"
    // Volume and power as their texts show them, in tenths: the designer
    // compares what is written, not digits beyond it.
    std::int64_t volumeTenths = 0;
    std::int64_t powerTenths = 0;
    bool onFront = false;  // no other window beats it on both volume and power

    int lengthPositions() const { return endPosition - startPosition; }
};

struct HeatingVariants {
    std::vector<HeatingVariant> variants;  // by start, then by end
    int firstPosition = 0;                 // the period in half hours
    int lastPosition = 0;
    bool zeroTotalHeat = false;  // nothing to heat: every window gives zeros
};

// Every window whose start and end lie on half hours within the period,
// start before end, each run through the heater window's parameter check and
// the result window's calculation exactly as "Výpočet" runs them; the heating
// times of the texts are not read. A failing check, a period without a
// window or a calculation that cannot be made gives the problem instead.
Outcome<HeatingVariants> computeHeatingVariants(const Schedule& schedule, const Navrh& navrh,
                                                const HeaterTexts& parameters);

// Marks the windows that no other window beats: none has a volume and a power
// both at most its own and one of them smaller. Windows that show the same
// volume and power stand or fall together.
void markFront(std::vector<HeatingVariant>& variants);

// The index of the window of the given length with the smallest volume, the
// earliest start among equals (every window of one length has one power);
// empty when no window has that length.
std::optional<std::size_t> bestStartForLength(const std::vector<HeatingVariant>& variants, int lengthPositions);

}  // namespace termiva
