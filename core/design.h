#pragma once

#include "chart_geometry.h"
#include "demand.h"
#include "design_state.h"
#include "fixed4.h"
#include "heating_blocks.h"
#include "outcome.h"
#include "parameters.h"
#include "result_table.h"
#include "schedule.h"
#include "storage_sizing.h"

#include <cstdint>
#include <optional>
#include <vector>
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
    // Heating in tariff blocks; empty for the one window above. One block
    // within the period is that window (withHeatingBlocks makes it so).
    std::vector<HeatingBlock> heatingBlocks;
    // The persons the rows were worked out from, so that the window they
    // came from opens with them again; the rows, not the persons, are
    // calculated, and stay editable.
    std::optional<demand::Persons> persons;
    // The report's caption ("Bytový dům Brno"), at most maxCaptionLength
    // letters on one line; empty for none.
    std::string caption;

    friend bool operator==(const Design&, const Design&) = default;
};

// The sum of the rows' volumes: the total the heater window shows. Rows the
// reading of a design has checked never overflow it.
std::int32_t designTotalVolume(const Design& design);

// The design heated in the given blocks. One block that does not cross
// midnight is the one window of the heater window's bars, so it becomes
// that window, and the design, its file and its figures are those of that
// window. Other blocks keep the design's window beside them, the one the
// heater window goes back to, or the whole period where that window's start
// is not before its end.
Design withHeatingBlocks(Design design, std::vector<HeatingBlock> blocks);

// The period of a design's schedule in half hours (48 for 24 h); empty when
// its texts hold no number.
std::optional<int> periodHalfHours(const Schedule& schedule);

// The first fault of a design's blocks over its schedule's period (Czech,
// naming the block); none for the one window.
std::optional<Problem> heatingBlocksProblem(const Design& design);

// Everything one design gives: the heat of the parameter check, the result
// table, the sizing with its texts and the chart.
struct DesignResult {
    Navrh navrh;  // the heats and the heating window the check left
    ResultTable table;
    Sizing sizing;
    ChartGeometry chart;
    // Heating in blocks: the blocks in the order of the day, and the clock
    // time in half hours where that day starts (a block across midnight
    // starts it). Empty and 0 for the one window.
    std::vector<HeatingBlock> heatingBlocks;
    int dayStart = 0;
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
