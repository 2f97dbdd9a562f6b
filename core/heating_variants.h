#pragma once

#include "design_state.h"
#include "heat_demand.h"
#include "heating_blocks.h"
#include "outcome.h"
#include "schedule.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Every heating window of a design at once: the same demand met by a large
// tank heated slowly or a small one heated hard.
namespace termiva {

// One heating window and what the result window would show for it. A
// thousand windows and more are computed at once and few are shown, so the
// texts are written when asked for, from the positions and the figures.
struct HeatingVariant {
    int startPosition = 0;  // half hours, as the heater window's bars hold them
    int endPosition = 0;    // before the start: the window crosses midnight
    double energieZasobniku = 0;  // kWh
    double objemZasobniku = 0;    // l
    double vykonOhrevu = 0;       // kW
    // Volume and power as their texts show them, in tenths: the designer
    // compares what is written, not digits beyond it.
    std::int64_t energyTenths = 0;
    std::int64_t volumeTenths = 0;
    std::int64_t powerTenths = 0;
    bool onFront = false;         // no other window beats it on both volume and power
    bool acrossMidnight = false;  // over a day of 24 h only: 22,0–06,0

    // Read from the positions alone, so that a window rebuilt from them
    // (start, end and volume) still has its length.
    int lengthPositions() const { return HeatingBlock{startPosition, endPosition}.lengthHalfHours(); }
    std::string startText() const;   // "22,0", the heater window's own texts
    std::string endText() const;     // "30,0", or "06,0" across midnight
    std::string lengthText() const;  // "8,0" h
    std::string windowText() const { return startText() + "–" + endText(); }  // "22,0–30,0", "22,0–06,0"
    // As the result window writes the sizing's figures.
    std::string energyText() const;  // "E = 356,5kWh"
    std::string volumeText() const;  // "6812,5  l"
    std::string powerText() const;   // "31,1 kW"
};

struct HeatingVariants {
    // By start, then by length: those of a start that cross midnight after
    // the ones that end on its day.
    std::vector<HeatingVariant> variants;
    int firstPosition = 0;                 // the period in half hours
    int lastPosition = 0;
    bool zeroTotalHeat = false;  // nothing to heat: every window gives zeros

    int periodLength() const { return lastPosition - firstPosition; }  // half hours
};

// Half hours of the heater window's bars in tenths of an hour: 17 is 85 (8,5 h).
inline std::int64_t halfHoursInTenths(int halfHours) { return std::int64_t{halfHours} * 5; }

// A window length typed by the designer, "8", "8,0" or "8.5" hours, in half
// hours; empty unless it is a whole number of half hours above 0.
std::optional<int> parseLengthText(std::string_view text);

// Every window whose start and end lie on half hours within the period,
// start before end, each run through the heater window's parameter check and
// the result window's calculation exactly as "Výpočet" runs them; the heating
// times of the texts are not read. Over a day of 24 h from 0 h also every
// window across midnight (start after end, end after 0 h), each computed as
// computeDesign computes a design heated in that one block. A failing check (marked failedCheck), a
// period without a window or a calculation that cannot be made gives the
// problem instead.
Outcome<HeatingVariants> computeHeatingVariants(const Schedule& schedule, const Navrh& navrh,
                                                const HeaterTexts& parameters);
// The same for a design's parameters, with the total volume the heater
// window shows.
Outcome<HeatingVariants> computeHeatingVariants(const Schedule& schedule, const Navrh& navrh, const Design& parameters,
                                                std::string_view totalVolume);
// Every window of a whole design, with its own rows and total, as the
// calculator and the page list them: rows that do not follow one another
// are named first. A failing parameter check is marked as computeDesign
// marks it.
Outcome<HeatingVariants> computeDesignVariants(const Design& design);

// Marks the windows that no other window beats: none has a volume and a power
// both at most its own and one of them smaller. Windows that show the same
// volume and power stand or fall together.
void markFront(std::vector<HeatingVariant>& variants);

// The index of the window of the given length with the smallest volume, the
// earliest start among equals (every window of one length has one power);
// empty when no window has that length. Only those across midnight when
// asked: what a night tariff can choose from.
std::optional<std::size_t> bestStartForLength(const std::vector<HeatingVariant>& variants, int lengthPositions,
                                              bool acrossMidnightOnly = false);

// The windows on the front from the least power to the most: the line the
// chart draws. Of windows that show the same volume and power, only the
// first stands for them.
std::vector<std::size_t> frontByPower(const std::vector<HeatingVariant>& variants);

// A logarithmic axis from a 1, 2 or 5 times a power of ten at or below min
// to one at or above max, with those values between as ticks: powers from a
// few kW to over a thousand stay apart where the front lies. Empty unless
// 0 < min <= max.
struct LogAxis {
    double low = 1;
    double high = 10;
    std::vector<double> ticks;
};
std::optional<LogAxis> logAxis(double min, double max);

// The scales of the chart of volume against power: power across,
// logarithmic where the powers allow it, volume up from 0; a value as the
// fraction of its axis from the left or the bottom, and the values that get
// a tick.
struct VariantsScale {
    std::optional<LogAxis> powerLog;
    double maxPower = 1;  // kW at the right end of a linear axis
    double powerStep = 1;
    double maxVolume = 1;  // l at the top
    double volumeStep = 1;

    double powerFraction(double power) const;
    double volumeFraction(double volume) const;
    std::vector<double> powerTicks() const;
    std::vector<double> volumeTicks() const;  // from 0 up
};
VariantsScale variantsScale(const std::vector<HeatingVariant>& variants);


}  // namespace termiva
