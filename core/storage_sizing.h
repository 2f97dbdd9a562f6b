#pragma once

#include "design_state.h"
#include "outcome.h"
#include "result_table.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace termiva {

// The sizing values at the end of one result row.
struct SizingRow {
    double soucetOdberu = 0;           // kWh demanded from the period start to the row's end
    double dodavka = 0;                // kWh, the supply line at the row's end (not raised)
    int krokyDeficitu = 0;             // whole 0,25 kWh steps of demand at or above the line
    std::optional<double> ostnavsude;  // kWh, raised supply over demand; rows from prvniRadekOhrevu
};

struct Sizing {
    std::vector<SizingRow> rows;
    double posunDodavky = 0;      // kWh, raise of the supply line
    int radekPosunu = 0;          // 1-based row that gave the raise, 0 for none
    double energieZasobniku = 0;  // kWh, E
    int radekEnergie = 0;         // 1-based row of E, 0 when E is 0
    double objemZasobniku = 0;    // l
    double vykonOhrevu = 0;       // kW
    std::string energyText;       // "E = 356,5kWh"
    std::string volumeText;       // "6812,5  l"
    std::string powerText;        // "31,1 kW"
    // E, volume and power as their texts show them, in tenths: 3565, 68125, 311.
    std::int64_t energyTenths = 0;
    std::int64_t volumeTenths = 0;
    std::int64_t powerTenths = 0;
    // A schedule without any heat: nothing to store, E, volume and power are
    // 0 and the chart has no height to scale; callers may say so.
    bool zeroTotalHeat = false;
};

// The supply line at the time text T: teploCelkem x (T - zacOhrevu), an exact
// Fixed4 product rounded to four decimals, divided in doubles by the heating
// window. Not cut at the heating window.
std::optional<double> supplyAt(const Navrh& navrh, Fixed4 time);

// The graphical method of the standard in numbers: the cumulative demand set
// against the straight supply from zacOhrevu to konOhrevu, the supply raised
// by the first largest deficit (in whole 0,25 kWh steps), E the largest excess
// of the raised line over demand at a row end within the heating window, and
// the volume and power that follow from it, at the rows' end times. Needs
// zacOhrevu < konOhrevu and teplotaStudena < teplotaVystupni (the parameter
// check); otherwise the result is a problem.
Outcome<Sizing> sizeStorage(const ResultTable& table, const Navrh& navrh, Extent extent = Extent::wholeResult);

// The supply the demand is set against: its value at a row's end, where its
// heating starts (rows ending earlier have no deficit) and ends (rows ending
// later have no say in E), and the hours it heats, which give the power.
struct SupplyLine {
    std::function<std::optional<double>(Fixed4)> at;
    Fixed4 heatingStart;
    Fixed4 heatingEnd;
    double heatedHours = 0;
    // Rows that end later have no say in the raise: a preset's day goes on
    // past a shorter period, where nothing heats any more.
    std::optional<Fixed4> lastDeficitAt = std::nullopt;
};

// The same rule against any supply line, with the rows' ends on its time
// axis; rows from table.prvniRadekOhrevu are the candidates for E.
Outcome<Sizing> sizeStorage(const ResultTable& table, const std::vector<Fixed4>& rowEnds, const SupplyLine& line,
                            const Navrh& navrh, Extent extent = Extent::wholeResult);

}  // namespace termiva
