/*
 * Sizes a heat store by setting cumulative demand against a supply line. The shorter overload
 * builds that line from navrh and hands over to the longer one, which works in passes whose order
 * matters: demand, supply and deficit counts for the rows, then the raise of the line, then the
 * excess of the raised line over demand, whose maximum is E. Volume follows from E, power from the
 * total heat and the heated hours.
 */
#include "storage_sizing.h"

#include "deficit_steps.h"
#include "heat_demand.h"
#include "number_format.h"

namespace termiva {

// With 100 kWh heated from 2 to 6 h, the line stands at 25 at 3 h, at -25 at 1 h and at 150 at 8
// h. The window is the divisor, so it must not be empty. No value comes back when the product does
// not fit.
std::optional<double> supplyAt(const Navrh& navrh, Fixed4 time)
{
    const auto delivered = multiply(navrh.teploCelkem, time - navrh.zacOhrevu);
    if (!delivered)
        return std::nullopt;
    return delivered->toDouble() / (navrh.konOhrevu - navrh.zacOhrevu).toDouble();
}

Outcome<Sizing> sizeStorage(const ResultTable& table, const Navrh& navrh, Extent extent)
{
    // Checked before the line is built, because supplyAt and the power both divide by this window.
    if (!(navrh.zacOhrevu < navrh.konOhrevu))
        return Problem{std::string(messages::heatingStartNotBeforeEnd)};
    std::vector<Fixed4> rowEnds(table.rows.size());
    for (std::size_t r = 0; r < table.rows.size(); ++r)
        rowEnds[r] = table.rows[r].endTime;
    // The lambda holds navrh by reference, so the line must not outlive this call.
    const SupplyLine line{[&](Fixed4 time) { return supplyAt(navrh, time); }, navrh.zacOhrevu, navrh.konOhrevu,
                          (navrh.konOhrevu - navrh.zacOhrevu).toDouble()};
    return sizeStorage(table, rowEnds, line, navrh, extent);
}

// rowEnds is indexed by the table's rows without a check, so it needs an entry for each of them.
// line.heatedHours is a divisor and has to be non-zero.
Outcome<Sizing> sizeStorage(const ResultTable& table, const std::vector<Fixed4>& rowEnds, const SupplyLine& line,
                            const Navrh& navrh, Extent extent)
{
    // Equal temperatures are refused too: their difference divides E below.
    if (!(navrh.teplotaStudena < navrh.teplotaVystupni))
        return Problem{std::string(messages::coldNotColderThanOutlet)};

    Sizing sizing;
    sizing.rows.resize(table.rows.size());

    double water = 0;
    double losses = 0;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const ResultRow& row = table.rows[r];
        // Water and losses keep separate running sums, joined only per row. Merging them would
        // change the order of the double additions and possibly the last digits.
        water = row.teploVody + water;
        losses = losses + row.teploZtrat;
        sizing.rows[r].soucetOdberu = water + losses;

        const auto supply = line.at(rowEnds[r]);
        if (!supply)
            return Problem{"Dodávka tepla vychází mimo rozsah, se kterým program počítá."};
        sizing.rows[r].dodavka = *supply;
        // Both bounds include a row that ends exactly on them. A row outside gets a count of 0 and
        // so cannot raise the line.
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
        // Below the cap a tie keeps the earlier row: counts of 3, 5 and 5 choose the second. Since
        // bestCount starts at 0, a schedule without deficit steps leaves radekPosunu and the raise
        // at 0.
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

    // The row number counts from 1, the index from 0. Rows before it keep an empty ostnavsude.
    for (std::size_t r = static_cast<std::size_t>(table.prvniRadekOhrevu - 1); r < sizing.rows.size(); ++r) {
        SizingRow& row = sizing.rows[r];
        // A row with demand 40 and supply 25 raises the line by 15; a later one with demand 60 and
        // supply 100 then has 15 + 100 - 60 = 55 left over.
        row.ostnavsude = (sizing.posunDodavky + row.dodavka) - row.soucetOdberu;
        // Rows that end after the heating have no say in E.
        if (rowEnds[r] <= line.heatingEnd && *row.ostnavsude > sizing.energieZasobniku) {
            sizing.energieZasobniku = *row.ostnavsude;
            sizing.radekEnergie = static_cast<int>(r) + 1;
        }
    }

    const double rise = (navrh.teplotaVystupni - navrh.teplotaStudena).toDouble();
    // At a rise of 35, an E of 40.705 kWh gives 1000 l.
    sizing.objemZasobniku = sizing.energieZasobniku / (1.163 * rise) * 1000;
    sizing.vykonOhrevu = navrh.teploCelkem.toDouble() / line.heatedHours;
    sizing.zeroTotalHeat = navrh.teploCelkem == Fixed4{};

    // Each figure rounded once, for its text and its tenths alike.
    const ShownTenths energy(sizing.energieZasobniku);
    const ShownTenths volume(sizing.objemZasobniku);
    const ShownTenths power(sizing.vykonOhrevu);
    // The texts stay empty for another extent; the tenths are filled in either way.
    if (extent == Extent::wholeResult) {
        sizing.energyText = "E = " + energy.text(patterns::storageEnergy);
        sizing.volumeText = volume.text(patterns::storageVolume);
        sizing.powerText = power.text(patterns::heatingPower);
    }
    sizing.energyTenths = energy.count();
    sizing.volumeTenths = volume.count();
    sizing.powerTenths = power.count();
    return sizing;
}

}  // namespace termiva
