#include "storage_sizing.h"

#include "deficit_steps.h"
#include "heat_demand.h"
#include "number_format.h"
#include "number_parse.h"

namespace termiva {

std::optional<double> supplyAt(const Navrh& navrh, Fixed4 time)
{
    const auto delivered = multiply(navrh.teploCelkem, time - navrh.zacOhrevu);
    if (!delivered)
        return std::nullopt;
    return delivered->toDouble() / (navrh.konOhrevu - navrh.zacOhrevu).toDouble();
}

Outcome<Sizing> sizeStorage(const ResultTable& table, const Navrh& navrh)
{
    if (!(navrh.zacOhrevu < navrh.konOhrevu))
        return Problem{std::string(messages::heatingStartNotBeforeEnd)};
    std::vector<Fixed4> rowEnds(table.rows.size());
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const auto end = parseFixed4(table.rows[r].end);
        if (!end)
            return Problem{"Výsledná tabulka obsahuje čas „" + table.rows[r].end + "“, který není číslo."};
        rowEnds[r] = *end;
    }
    const SupplyLine line{[&](Fixed4 time) { return supplyAt(navrh, time); }, navrh.zacOhrevu, navrh.konOhrevu,
                          (navrh.konOhrevu - navrh.zacOhrevu).toDouble()};
    return sizeStorage(table, rowEnds, line, navrh);
}

Outcome<Sizing> sizeStorage(const ResultTable& table, const std::vector<Fixed4>& rowEnds, const SupplyLine& line,
                            const Navrh& navrh)
{
    if (!(navrh.teplotaStudena < navrh.teplotaVystupni))
        return Problem{std::string(messages::coldNotColderThanOutlet)};

    Sizing sizing;
    sizing.rows.resize(table.rows.size());

    double water = 0;
    double losses = 0;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const ResultRow& row = table.rows[r];
        water = row.teploVody + water;
        losses = losses + row.teploZtrat;
        sizing.rows[r].soucetOdberu = water + losses;

        const auto supply = line.at(rowEnds[r]);
        if (!supply)
            return Problem{"Dodávka tepla vychází mimo rozsah, se kterým program počítá."};
        sizing.rows[r].dodavka = *supply;
        const bool counted = rowEnds[r] >= line.heatingStart && (!line.lastDeficitAt || rowEnds[r] <= *line.lastDeficitAt);
        sizing.rows[r].krokyDeficitu = counted ? countDeficitSteps(sizing.rows[r].soucetOdberu, *supply) : 0;
    }

    // The first row with the strictly largest count raises the line, by its
    // exact deficit rather than the quantised one. At the cap the count stops
    // growing with the deficit: there the larger exact deficit wins, or the
    // raised line would stay below a later, larger deficit by any amount.
    int bestCount = 0;
    double bestDeficit = 0;
    for (std::size_t r = 0; r < sizing.rows.size(); ++r) {
        const SizingRow& row = sizing.rows[r];
        const double deficit = row.soucetOdberu - row.dodavka;
        const bool beyondCap = row.krokyDeficitu == maxDeficitSteps && bestCount == maxDeficitSteps;
        if (row.krokyDeficitu > bestCount || (beyondCap && deficit > bestDeficit)) {
            bestCount = row.krokyDeficitu;
            bestDeficit = deficit;
            sizing.radekPosunu = static_cast<int>(r) + 1;
        }
    }
    if (sizing.radekPosunu > 0) {
        const SizingRow& raise = sizing.rows[static_cast<std::size_t>(sizing.radekPosunu - 1)];
        sizing.posunDodavky = raise.soucetOdberu - raise.dodavka;
    }

    for (std::size_t r = static_cast<std::size_t>(table.prvniRadekOhrevu - 1); r < sizing.rows.size(); ++r) {
        SizingRow& row = sizing.rows[r];
        row.ostnavsude = (sizing.posunDodavky + row.dodavka) - row.soucetOdberu;
        // Rows that end after the heating have no say in E.
        if (rowEnds[r] <= line.heatingEnd && *row.ostnavsude > sizing.energieZasobniku) {
            sizing.energieZasobniku = *row.ostnavsude;
            sizing.radekEnergie = static_cast<int>(r) + 1;
        }
    }

    const double rise = (navrh.teplotaVystupni - navrh.teplotaStudena).toDouble();
    sizing.objemZasobniku = sizing.energieZasobniku / (1.163 * rise) * 1000;
    sizing.vykonOhrevu = navrh.teploCelkem.toDouble() / line.heatedHours;
    sizing.zeroTotalHeat = navrh.teploCelkem == Fixed4{};

    sizing.energyText = "E = " + formatPattern(sizing.energieZasobniku, patterns::storageEnergy);
    sizing.volumeText = formatPattern(sizing.objemZasobniku, patterns::storageVolume);
    sizing.powerText = formatPattern(sizing.vykonOhrevu, patterns::heatingPower);
    sizing.energyTenths = roundedTenths(sizing.energieZasobniku);
    sizing.volumeTenths = roundedTenths(sizing.objemZasobniku);
    sizing.powerTenths = roundedTenths(sizing.vykonOhrevu);
    return sizing;
}

}  // namespace termiva
