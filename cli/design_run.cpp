#include "cli/design_run.h"

#include "core/heat_demand.h"
#include "core/number_format.h"
#include "core/preset_curves.h"

namespace termiva::cli {
namespace {

// Loading a curve fills the schedule window's labels; the period end label
// stays as it was, and a period past 24 h gets the day's end appended.
Outcome<LoadedSchedule> presetSchedule(int number, const PeriodEnd& periodEnd)
{
    PresetLabels preset = presetLabels(number, periodEnd.text);
    ScheduleLabels labels;
    labels.cas = std::move(preset.cas);
    labels.spotreba = std::move(preset.spotreba);
    labels.rows = preset.rows;
    labels.periodEnd = periodEnd.text;
    labels.periodStart = Schedule{}.periodStart;
    labels.pridanKonec = preset.pridanKonec;
    auto schedule = readSchedule(labels);
    if (!schedule)
        return schedule.problem();
    LoadedSchedule loaded;
    loaded.schedule = std::move(schedule).value();
    loaded.pridanKonec = preset.pridanKonec;
    loaded.objemCelkem = presetCurve(number).total;
    return loaded;
}

}  // namespace

std::string_view withoutLeadingBlank(std::string_view message)
{
    return message.starts_with(' ') ? message.substr(1) : message;
}

std::string programLine(std::string_view message)
{
    return std::string(programName) + ": " + std::string(message);
}

namespace {

// The parameters the options give, beside the schedule they describe.
DesignFile designOf(const Options& options, const LoadedSchedule& loaded)
{
    DesignFile design;
    design.periodEnd = options.periodEnd.text;
    design.schedule = loaded.schedule;
    design.pridanKonec = loaded.pridanKonec;
    design.cold = options.cold;
    design.outlet = options.outlet;
    design.losses = options.losses;
    design.heatStart = options.heatStart;
    design.heatEnd = options.heatEnd;
    return design;
}

}  // namespace

std::optional<Failure> loadSchedule(const Options& options, DesignRun& run)
{
    if (options.designFile) {
        auto design = readDesignFile(*options.designFile);
        if (!design)
            return Failure{exitBadInput, design.problem().message};
        run.source = *options.designFile == "-" ? "návrh ze standardního vstupu" : "návrh " + *options.designFile;
        run.design = std::move(design).value();
        run.loaded.schedule = run.design.schedule;
        run.loaded.pridanKonec = run.design.pridanKonec;
        run.loaded.objemCelkem = designTotalVolume(run.design);
    } else if (options.scheduleFile) {
        auto loaded = readScheduleFile(*options.scheduleFile, options.periodEnd);
        if (!loaded)
            return Failure{exitBadInput, loaded.problem().message};
        run.source = *options.scheduleFile;
        run.loaded = std::move(loaded).value();
    } else {
        const int number = options.preset.value_or(1);
        auto loaded = presetSchedule(number, options.periodEnd);
        if (!loaded)
            return Failure{exitBadInput, programLine(loaded.problem().message)};
        run.source = "předvolba " + std::to_string(number);
        run.loaded = std::move(loaded).value();
        if (const auto warning = presetPeriodWarning(number, options.periodEnd.text))
            run.warnings.push_back(programLine("upozornění: " + *warning));
    }
    if (!options.designFile)
        run.design = designOf(options, run.loaded);
    // For a preset this is the curve's own total, as loading it writes.
    run.totalVolume = plainText(std::int64_t{run.loaded.objemCelkem});
    return std::nullopt;
}

std::variant<DesignRun, Failure> runDesign(const Options& options)
{
    DesignRun run;
    if (auto failure = loadSchedule(options, run))
        return *failure;

    // The design file's entry step, or the one the schedule window's load
    // sets (the default of a design); the report states it.
    run.navrh.krok = run.design.krok;
    run.navrh.objemCelkem = run.loaded.objemCelkem;
    run.navrh.pridanKonec = run.loaded.pridanKonec;
    const DesignFile& d = run.design;
    const HeaterTexts texts{d.losses, d.outlet, d.cold, run.totalVolume, d.heatStart, d.heatEnd};
    if (const auto problem = checkParameters(run.navrh, texts))
        return Failure{exitCheckFailed, programLine(withoutLeadingBlank(problem->message))};

    auto result = calculateResult(run.loaded.schedule, run.navrh);
    if (!result)
        return Failure{exitBadInput, programLine(withoutLeadingBlank(result.problem().message))};
    run.result = std::move(result).value();
    return run;
}

}  // namespace termiva::cli
