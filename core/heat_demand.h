#pragma once

#include "design_state.h"
#include "outcome.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace termiva {

struct Design;

// The Czech messages of the parameter check, leading blank included.
namespace messages {
inline constexpr std::string_view heatingStartNotBeforeEnd = " Začátek ohřevu by měl být dřív, než konec ohřevu";
inline constexpr std::string_view coldNotColderThanOutlet = " Je zvykem, že studená je chladnější než teplá";
}  // namespace messages

// The parameter check's input as texts: what checkParameters reads of a
// design, and what the heat of every heating window is computed from.
struct HeaterTexts {
    std::string_view losses;       // percent, "50"
    std::string_view outlet;       // °C, "55"
    std::string_view cold;         // °C, "10"
    std::string_view totalVolume;  // litres, "9500"
    std::string_view heatStart;    // "00,00" or a "00.0" time
    std::string_view heatEnd;      // "24,0"
};

// Heat of the day from the losses, outlet and cold texts and the total
// volume: fills ztraty, teplotaVystupni, teplotaStudena, teploVody,
// teploZtrat and teploCelkem. 1000 l warmed from 10 to 55 °C with 50 % losses
// is 52,335 + 26,1675 = 78,5025 kWh. A text that is not a number in range
// leaves navrh as it was and gives the problem.
std::optional<Problem> computeHeatDemand(Navrh& navrh, std::string_view losses, std::string_view outlet,
                                         std::string_view cold, std::int32_t totalVolume);

// The check that lets a design go on to the result: stores zacOhrevu and
// konOhrevu, then fails with the first message when the heating does not
// start before it ends (the heat is then not recomputed), computes the heat
// from the total volume, and fails with the second message when the cold
// water is not colder than the outlet water.
std::optional<Problem> checkParameters(Navrh& navrh, const HeaterTexts& texts);

// The same check on a design's values, with the total volume as the heater
// window shows it ("9500"). Heating in blocks is checked block by block over
// the schedule's period (only its period texts are read), then the rest as
// for heating the whole period; navrh's heating is then that period.
std::optional<Problem> checkParameters(Navrh& navrh, const Design& design, std::string_view totalVolume);

// What the heater window shows for a design's values ("50", "06,0"), with
// the total volume it shows: the texts the check above reads.
struct DesignTexts {
    std::string losses;
    std::string outlet;
    std::string cold;
    std::string totalVolume;
    std::string heatStart;
    std::string heatEnd;
    HeaterTexts texts() const { return {losses, outlet, cold, totalVolume, heatStart, heatEnd}; }
};
DesignTexts designTexts(const Design& design, std::string_view totalVolume);

}  // namespace termiva
