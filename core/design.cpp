#include "design.h"

namespace termiva {

Outcome<DesignResult> calculateResult(const Schedule& schedule, const Navrh& navrh)
{
    auto table = buildResultTable(schedule, navrh);
    if (!table)
        return table.problem();
    auto sizing = sizeStorage(*table, navrh);
    if (!sizing)
        return sizing.problem();
    ChartGeometry chart = chartGeometry(*table, *sizing, navrh);
    return DesignResult{std::move(table).value(), std::move(sizing).value(), std::move(chart)};
}

}  // namespace termiva
