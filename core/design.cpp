/*
 * Takes a design from its entered texts to the finished table, sizing and chart. computeDesign
 * runs the checks, then follows one of two paths: calculateResult for a single heating window, or
 * calculateInBlocks for heating blocks. The Navrh value carries the step, the total volume and
 * what the parameter check fills in from one stage to the next. A lone block within the period is
 * turned into the window first, so both spellings of the same heating give the same figures.
 */
#include "design.h"

#include "block_sizing.h"
#include "design_check.h"
#include "heat_demand.h"
#include "heater_entry.h"
#include "schedule_entry.h"
#include "int16.h"
#include "number_format.h"
#include "number_parse.h"

namespace termiva {

// computeDesign calls this before checkDesign has looked at the rows, so it must cope with bad
// ones. A volume that does not parse, or a sum that addLitres refuses, leaves the total as it was:
// "100", "x" and "50" give 150.
std::int32_t designTotalVolume(const Design& design)
{
    Litres total = 0;
    for (const ScheduleInterval& interval : design.schedule.intervals) {
        const auto litres = parseInt32(interval.volume);
        const auto sum = litres ? addLitres(total, *litres) : std::nullopt;
        total = sum.value_or(total);
    }
    return total;
}

Design withHeatingBlocks(Design design, std::vector<HeatingBlock> blocks)
{
    // Clearing the blocks is what marks the design as having one window. It also makes the repair
    // of the window below pass over this case.
    if (blocks.size() == 1 && !blocks.front().acrossMidnight()) {
        design.heatStart = schedule_entry::halfHoursText(blocks.front().start);
        design.heatEnd = schedule_entry::halfHoursText(blocks.front().end);
        blocks.clear();
    }
    // Beside blocks the design keeps the window the heater window goes back
    // to; bars left with the start after the end are no window to go back
    // to, and the whole period is.
    if (!blocks.empty() && !(parseFixed4(design.heatStart) < parseFixed4(design.heatEnd))) {
        design.heatStart = design.schedule.periodStart;
        design.heatEnd = design.schedule.periodEnd;
    }
    design.heatingBlocks = std::move(blocks);
    return design;
}

std::optional<int> periodHalfHours(const Schedule& schedule)
{
    const auto limits = heater_entry::heatingLimits(schedule.periodStart, schedule.periodEnd);
    if (!limits)
        return std::nullopt;
    return limits->max - limits->min;
}

std::optional<Problem> heatingBlocksProblem(const Design& design)
{
    if (design.heatingBlocks.empty())
        return std::nullopt;
    const auto period = periodHalfHours(design.schedule);
    if (!period)
        return Problem{"Perioda odběru vody není zadána číslem."};
    return checkHeatingBlocks(design.heatingBlocks, *period);
}

Outcome<DesignResult> calculateResult(const Schedule& schedule, const Navrh& navrh)
{
    auto table = buildResultTable(schedule, navrh);
    if (!table)
        return table.problem();
    auto sizing = sizeStorage(*table, navrh);
    if (!sizing)
        return sizing.problem();
    // The chart reads the table and the sizing, so it is made before both are moved into the
    // result.
    ChartGeometry chart = chartGeometry(*table, *sizing, navrh);
    return DesignResult{navrh, std::move(table).value(), std::move(sizing).value(), std::move(chart), {}, 0};
}

// Only a failing parameter check is marked failedCheck here. The call to itself for a lone block
// goes one level deep, because withHeatingBlocks empties the list.
Outcome<DesignResult> computeDesign(const Design& design)
{
    Navrh navrh;
    navrh.krok = design.krok;
    navrh.objemCelkem = designTotalVolume(design);
    navrh.pridanKonec = design.pridanKonec;
    if (auto problem = checkParameters(navrh, design, plainText(std::int64_t{navrh.objemCelkem}))) {
        problem->failedCheck = true;
        return *problem;
    }
    // One block within the period, checked as a block, is the one window.
    if (design.heatingBlocks.size() == 1 && !design.heatingBlocks.front().acrossMidnight())
        return computeDesign(withHeatingBlocks(design, design.heatingBlocks));
    // No figures from a design that could not be saved and opened again.
    if (auto problem = checkDesign(design))
        return *problem;
    // Beyond this line there are several blocks, or one across midnight.
    if (design.heatingBlocks.empty())
        return calculateResult(design.schedule, navrh);

    const auto values = readScheduleValues(design.schedule);
    if (!values)
        return values.problem();
    auto blocks = calculateInBlocks(design.schedule, *values, navrh, design.heatingBlocks);
    if (!blocks)
        return blocks.problem();
    BlocksCalculation& calculation = blocks.value();
    // The blocks calculation supplies its own heating start and end; they replace those in navrh
    // so that the result carries the times its table was made with.
    navrh.zacOhrevu = calculation.heatingStart;
    navrh.konOhrevu = calculation.heatingEnd;
    return DesignResult{navrh,
                        std::move(calculation.table),
                        std::move(calculation.sizing),
                        std::move(calculation.chart),
                        std::move(calculation.blocks),
                        calculation.dayStart};
}

}  // namespace termiva
