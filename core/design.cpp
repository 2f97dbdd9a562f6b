#include "design.h"

#include "heat_demand.h"
#include "int16.h"
#include "number_format.h"
#include "number_parse.h"

namespace termiva {

std::int16_t designTotalVolume(const Design& design)
{
    std::int16_t total = 0;
    for (const ScheduleInterval& interval : design.schedule.intervals) {
        const auto litres = parseInt16(interval.volume);
        const auto sum = litres ? addInt16(total, *litres) : std::nullopt;
        total = sum.value_or(total);
    }
    return total;
}

Outcome<DesignResult> calculateResult(const Schedule& schedule, const Navrh& navrh)
{
    auto table = buildResultTable(schedule, navrh);
    if (!table)
        return table.problem();
    auto sizing = sizeStorage(*table, navrh);
    if (!sizing)
        return sizing.problem();
    ChartGeometry chart = chartGeometry(*table, *sizing, navrh);
    return DesignResult{navrh, std::move(table).value(), std::move(sizing).value(), std::move(chart)};
}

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
    // No figures from rows that do not follow one another.
    if (auto problem = checkScheduleOrder(design.schedule))
        return *problem;
    return calculateResult(design.schedule, navrh);
}

}  // namespace termiva
