/*
 * Loads the design from the options, has its heating variants computed and writes them as text,
 * with the JSON option choosing between the two writers. Both writers read the same list and keep
 * its order. JSON also carries the source, the period end, the zero-heat flag and display texts,
 * which CSV leaves out. A failure at either earlier step returns before anything is written.
 */
#include "cli/variants_report.h"

#include "core/heating_variants.h"
#include "core/number_format.h"
#include "core/json_writer.h"


namespace termiva::cli {
namespace {

// Tenths as a decimal number with a point: 68125 is "6812.5".
std::string decimalText(std::int64_t tenths)
{
    // The point matters in CSV, where a decimal comma would split the field in two.
    return tenthsText(tenths, '.');
}

std::string csvReport(const HeatingVariants& all)
{
    std::string out = "zacatek_h,konec_h,delka_h,E_kWh,objem_l,vykon_kW,fronta,pres_pulnoc\n";
    for (const HeatingVariant& v : all.variants) {
        // The values must follow the header's column order. Positions count half hours, five
        // tenths each: position 11 becomes 55 tenths, written "5.5".
        out += decimalText(halfHoursInTenths(v.startPosition)) + ',' + decimalText(halfHoursInTenths(v.endPosition)) + ',' +
               decimalText(halfHoursInTenths(v.lengthPositions())) + ',' + decimalText(v.energyTenths) + ',' +
               decimalText(v.volumeTenths) + ',' + decimalText(v.powerTenths) + ',' + (v.onFront ? "1" : "0") + ',' +
               (v.acrossMidnight ? "1" : "0") + '\n';
    }
    return out;
}

std::string jsonReport(const DesignRun& run, const HeatingVariants& all)
{
    JsonWriter json;
    json.beginObject();
    json.field("source", run.source);
    json.field("periodEnd", run.design.schedule.periodEnd);
    json.field("zeroTotalHeat", all.zeroTotalHeat);
    json.key("variants");
    json.beginArray();
    for (const HeatingVariant& v : all.variants) {
        json.beginObject();
        json.field("heatStart", v.startText());
        json.field("heatEnd", v.endText());
        // The same tenths as in CSV, here as JSON numbers beside the texts.
        json.field("start", fromTenths(halfHoursInTenths(v.startPosition)));
        json.field("end", fromTenths(halfHoursInTenths(v.endPosition)));
        json.field("length", fromTenths(halfHoursInTenths(v.lengthPositions())));
        json.field("energy", fromTenths(v.energyTenths));
        json.field("volume", fromTenths(v.volumeTenths));
        json.field("power", fromTenths(v.powerTenths));
        json.field("energyText", v.energyText());
        json.field("volumeText", v.volumeText());
        json.field("powerText", v.powerText());
        json.field("front", v.onFront);
        json.field("acrossMidnight", v.acrossMidnight);
        json.endObject();
    }
    json.endArray();
    json.endObject();
    return json.text();
}

}  // namespace

std::variant<std::string, Failure> variantsReport(const Options& options)
{
    DesignRun run;
    if (auto failure = loadDesign(options, run))
        return *failure;
    // From a design file or the options alike; the heating times are what varies.
    const auto all = computeDesignVariants(run.design);
    // A failed design check and unusable input end with different exit codes, so a calling script
    // can tell them apart.
    if (!all) {
        const Problem& problem = all.problem();
        return Failure{problem.failedCheck ? exitCheckFailed : exitBadInput,
                       programLine(withoutLeadingBlank(problem.message))};
    }
    return options.json ? jsonReport(run, *all) : csvReport(*all);
}

}  // namespace termiva::cli
