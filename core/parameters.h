#pragma once

#include "fixed4.h"

#include <string_view>

// Every value a designer sets besides the schedule: its default, its range
// and the step its values lie on. The heater window's bars, the typed
// values, the design file and the calculator's options all take them from
// here, so that a range is written once.
namespace termiva::parameters {

// A whole number: temperatures in °C, losses in percent.
struct WholeParameter {
    std::string_view key;   // the design file's key, "studená voda"
    std::string_view what;  // how a message names it, "Teplota studené vody"
    int min = 0;
    int max = 0;
    int defaultValue = 0;
    // The steps of the window's bar; a value typed or read from a file may
    // lie between them (losses of 55 % stay 55 %).
    int barStep = 1;
    std::string_view unit;
};

inline constexpr WholeParameter cold{"studená voda", "Teplota studené vody", 5, 60, 10, 1, "°C"};
inline constexpr WholeParameter outlet{"výstupní voda", "Teplota výstupní vody", 40, 160, 55, 1, "°C"};
inline constexpr WholeParameter losses{"ztráty", "Ztráty", 0, 2500, 50, 10, "%"};

// Times on half hours: the period's end, and the heating within the period.
inline constexpr Fixed4 halfHour = Fixed4::fromRaw(Fixed4::scale / 2);
inline constexpr Fixed4 shortestPeriod = halfHour;
inline constexpr Fixed4 longestPeriod = Fixed4::fromInt(48);
inline constexpr Fixed4 defaultPeriodEnd = Fixed4::fromInt(24);
// A time as the position of a bar that moves in half hours: 48 h is 96.
constexpr int halfHours(Fixed4 time) { return static_cast<int>(time.raw() / halfHour.raw()); }

// The entry step of the schedule, in whole minutes; 30 minutes at start.
inline constexpr int shortestStepMinutes = 1;
inline constexpr int longestStepMinutes = 60;
inline constexpr int defaultStepMinutes = 30;
inline constexpr Fixed4 defaultStep = halfHour;

// A schedule row's volume, in whole litres, and the rows' sum: a day of a
// large building (a hotel, a hospital, a block of 200 flats).
inline constexpr int largestVolume = 1'000'000;

// The building a day's draws are worked out from: the persons, the volume
// of 55 °C water each needs a day (82 l proposed), and the flats, each
// needing at least 200 l a day.
inline constexpr WholeParameter persons{"osoby", "Počet osob", 1, 1'000'000, 1, 1, ""};
inline constexpr WholeParameter litresPerPerson{"l na osobu", "Potřeba vody na osobu", 1, 1000, 82, 1, "l"};
inline constexpr WholeParameter flats{"byty", "Počet bytů", 0, 5000, 0, 1, ""};
inline constexpr int litresPerFlat = 200;

// The bar position of a whole value: losses move in tens.
constexpr int barPosition(const WholeParameter& parameter, int value) { return value / parameter.barStep; }
constexpr int barMin(const WholeParameter& parameter) { return parameter.min / parameter.barStep; }
constexpr int barMax(const WholeParameter& parameter) { return parameter.max / parameter.barStep; }

}  // namespace termiva::parameters
