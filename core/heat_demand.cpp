/*
 * Reads the heater's texts as numbers, works out the day's heat from them and refuses heating
 * times or temperatures in the wrong order. A design is first turned into the same texts, so both
 * forms of checkParameters end in one check, which calls computeHeatDemand. Results gather in the
 * caller's Navrh, and a refused check can leave it partly updated, so its values count only after
 * an empty result.
 */
#include "heat_demand.h"

#include "design.h"
#include "number_format.h"
#include "number_parse.h"
#include "parameters.h"
#include "schedule_entry.h"

#include <string>

namespace termiva {
namespace {

Problem notANumber(std::string_view what, std::string_view text)
{
    return Problem{std::string(what) + ": „" + std::string(text) + "“ není číslo, se kterým lze počítat."};
}

}  // namespace

std::optional<Problem> computeHeatDemand(Navrh& navrh, std::string_view losses, std::string_view outlet,
                                         std::string_view cold, std::int32_t totalVolume)
{
    const auto ztraty = parseInt16(losses);
    if (!ztraty)
        return notANumber("Ztráty", losses);
    const auto vystupni = parseFixed4(outlet);
    if (!vystupni)
        return notANumber("Teplota výstupní vody", outlet);
    const auto studena = parseFixed4(cold);
    if (!studena)
        return notANumber("Teplota studené vody", cold);

    // The subtraction is exact in Fixed4; the product runs in double and is then rounded to four
    // decimals. 2000 l warmed by 45 °C take 1.163 * 2000 * 45 / 1000 = 104,67.
    const double rise = (*vystupni - *studena).toDouble();
    const auto teploVody = Fixed4::fromDouble(1.163 * totalVolume * rise / 1000);
    if (!teploVody)
        return Problem{"Potřeba tepla vychází mimo rozsah, se kterým program počítá."};
    // Taken from the rounded teploVody, so the stored figures agree: 30 % of 104,67 is 3140,1 /
    // 100 = 31,401.
    const auto teploZtrat = Fixed4::fromDouble((*ztraty * *teploVody).toDouble() / 100);
    if (!teploZtrat)
        return Problem{"Tepelné ztráty vycházejí mimo rozsah, se kterým program počítá."};

    // Stored only once both heats are in range, so no failure above mixes new values with old.
    navrh.ztraty = *ztraty;
    navrh.teplotaVystupni = *vystupni;
    navrh.teplotaStudena = *studena;
    navrh.teploVody = *teploVody;
    navrh.teploZtrat = *teploZtrat;
    navrh.teploCelkem = *teploVody + *teploZtrat;
    return std::nullopt;
}

std::optional<Problem> checkParameters(Navrh& navrh, const HeaterTexts& texts)
{
    const auto zac = parseFixed4(texts.heatStart);
    if (!zac)
        return notANumber("Začátek ohřevu", texts.heatStart);
    const auto kon = parseFixed4(texts.heatEnd);
    if (!kon)
        return notANumber("Konec ohřevu", texts.heatEnd);
    navrh.zacOhrevu = *zac;
    navrh.konOhrevu = *kon;
    if (!(navrh.zacOhrevu < navrh.konOhrevu))
        return Problem{std::string(messages::heatingStartNotBeforeEnd)};

    const auto volume = parseInt32(texts.totalVolume);
    if (!volume || *volume > parameters::largestVolume)
        return Problem{"Celková potřeba vody „" + std::string(texts.totalVolume) + "“ není celé číslo litrů do " +
                       std::to_string(parameters::largestVolume) + "."};
    if (auto problem = computeHeatDemand(navrh, texts.losses, texts.outlet, texts.cold, *volume))
        return problem;
    // Compared after the heat is stored: equal temperatures are refused with zero heat already in
    // navrh.
    if (!(navrh.teplotaStudena < navrh.teplotaVystupni))
        return Problem{std::string(messages::coldNotColderThanOutlet)};
    return std::nullopt;
}

DesignTexts designTexts(const Design& design, std::string_view totalVolume)
{
    // Filled by position: all six members are strings, so a wrong order would still compile.
    return {plainText(std::int64_t{design.losses}), plainText(std::int64_t{design.outlet}),
            plainText(std::int64_t{design.cold}),   std::string(totalVolume),
            design.heatStart,                       design.heatEnd};
}

std::optional<Problem> checkParameters(Navrh& navrh, const Design& design, std::string_view totalVolume)
{
    // Owns the strings that texts.texts() only views, so it must live until the check returns.
    DesignTexts texts = designTexts(design, totalVolume);
    if (!design.heatingBlocks.empty()) {
        if (auto problem = heatingBlocksProblem(design))
            return problem;
        // The rest as for heating the whole period, which passes.
        texts.heatStart = schedule_entry::halfHoursText(0);
        texts.heatEnd = schedule_entry::halfHoursText(*periodHalfHours(design.schedule));
    }
    return checkParameters(navrh, texts.texts());
}

}  // namespace termiva
