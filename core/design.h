#pragma once

#include "chart_geometry.h"
#include "design_state.h"
#include "fixed4.h"
#include "outcome.h"
#include "parameters.h"
#include "result_table.h"
#include "schedule.h"
#include "storage_sizing.h"

#include <cstdint>
#include <string>

namespace termiva {

// A whole design: what the windows show, a design file keeps and the
// calculator is given. The schedule keeps the texts its rows are held in
// ("05,50" entered, "5" from a preset, the period end's own "24,0" at the end
// of an appended row) and the heating times the texts the heater window
// shows ("00,00" is the period start's label, "06,0" a moved bar), because
// the calculation reads those texts and the reports show them.
struct Design {
    Schedule schedule;         // the rows, then the appended one; the period's texts
    bool pridanKonec = false;  // the last row is the no-draw interval up to the period end
    Fixed4 krok = parameters::defaultStep;  // h, the entry step
    int cold = parameters::cold.defaultValue;      // °C
    int outlet = parameters::outlet.defaultValue;  // °C
    int losses = parameters::losses.defaultValue;  // %
    std::string heatStart = "00,00";
    std::string heatEnd = "24,0";

    friend bool operator==(const Design&, const Design&) = default;
};

// The sum of the rows' volumes: the total the heater window shows. Rows the
// reading of a design has checked never overflow it.
std::int16_t designTotalVolume(const Design& design);

// Everything one design gives: the heat of the parameter check, the result
// table, the sizing with its texts and the chart.
struct DesignResult {
    Navrh navrh;  // the heats and the heating window the check left
    ResultTable table;
    Sizing sizing;
    ChartGeometry chart;
};

// The result window's calculation in one pass, after a passing parameter
// check has filled navrh: the result table, the sizing and the chart.
Outcome<DesignResult> calculateResult(const Schedule& schedule, const Navrh& navrh);

// What "Výpočet" and the result window do for a design: the heater window's
// parameter check on the design's values, then the rows' order, then the
// calculation. A failing check is a problem marked as such (the calculator's
// exit status tells it apart).
Outcome<DesignResult> computeDesign(const Design& design);

}  // namespace termiva
