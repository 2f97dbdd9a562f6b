#include "cli/design_run.h"

#include "core/heat_demand.h"
#include "core/number_format.h"
#include "core/preset_curves.h"

namespace termiva::cli {
namespace {

// Loading a curve fills the schedule window's labels; the period end label
// stays as it was.
Outcome<LoadedSchedule> presetSchedule(int number, const PeriodEnd& periodEnd)
{
    PresetLabels preset = presetLabels(number);
    ScheduleLabels labels;
    labels.cas = std::move(preset.cas);
    labels.spotreba = std::move(preset.spotreba);
    labels.text1 = preset.text1;
    labels.periodEnd = periodEnd.text;
    labels.periodStart = Schedule{}.periodStart;
    auto schedule = readSchedule(labels);
    if (!schedule)
        return schedule.problem();
    LoadedSchedule loaded;
    loaded.schedule = std::move(schedule).value();
    loaded.objemCelkem = presetCurve(number).total;
    return loaded;
}

// The core's messages start with a blank that suits a message box, not a line.
std::string_view withoutLeadingBlank(std::string_view message)
{
    return message.starts_with(' ') ? message.substr(1) : message;
}

}  // namespace

std::string programLine(std::string_view message)
{
    return std::string(programName) + ": " + std::string(message);
}

std::variant<DesignRun, Failure> runDesign(const Options& options)
{
    DesignRun run;
    if (options.scheduleFile) {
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
    }
    // For a preset this is the curve's own total, as loading it writes.
    run.totalVolume = plainText(std::int64_t{run.loaded.objemCelkem});

    // The entry step the schedule window's load sets; the report states it.
    run.navrh.krok = Fixed4::fromRaw(Fixed4::scale / 2);
    run.navrh.objemCelkem = run.loaded.objemCelkem;
    run.navrh.pridanKonec = run.loaded.pridanKonec;
    const HeaterTexts texts{options.losses,  options.outlet,    options.cold,
                            run.totalVolume, options.heatStart, options.heatEnd};
    if (const auto problem = checkParameters(run.navrh, texts))
        return Failure{exitCheckFailed, programLine(withoutLeadingBlank(problem->message))};

    auto result = calculateResult(run.loaded.schedule, run.navrh);
    if (!result)
        return Failure{exitBadInput, programLine(withoutLeadingBlank(result.problem().message))};
    run.result = std::move(result).value();
    return run;
}

}  // namespace termiva::cli
