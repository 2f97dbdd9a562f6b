/*
 * Turns parsed options into one calculated design, or into the exit status and line that end the
 * run. runDesign has loadDesign fill a DesignRun from a single source, then calculates on that
 * design and stores the result beside it. Faults travel back as values, so the first one stops the
 * work, and nothing is printed here.
 */
#include "cli/design_run.h"

#include "core/demand.h"
#include "core/design_check.h"
#include "core/design_editor.h"
#include "core/design_file.h"
#include "core/number_format.h"
#include "core/preset_curves.h"

#include <utility>

namespace termiva::cli {

std::string programLine(std::string_view message)
{
    return std::string(programName) + ": " + std::string(message);
}

// The first source given wins, in this order: design file, doses, persons, schedule file, preset.
// An empty return means success; after a failure run may be partly filled and must not be used.
std::optional<Failure> loadDesign(const Options& options, DesignRun& run)
{
    if (options.designFile) {
        auto design = readDesignFile(*options.designFile);
        if (!design)
            return Failure{exitBadInput, design.problem().message};
        run.source = *options.designFile == "-" ? "návrh ze standardního vstupu" : "návrh " + *options.designFile;
        run.design = std::move(design).value();
        // Returns before the heating blocks and checkDesign below, so a design file's values go on
        // to the calculation as they were read.
        return std::nullopt;
    }
    // The options' parameters beside the schedule they describe.
    run.design = options.design;
    const PeriodEnd periodEnd = periodEndOf(options);
    if (options.doses) {
        const auto day = demand::byDoses(*options.doses, options.profile);
        if (!day)
            return Failure{exitBadInput, programLine(day.problem().message)};
        // Doses name no building, hence nullopt where the persons branch hands its building on.
        auto design = edit::fromDemand(run.design, *day, std::nullopt);
        if (!design)
            return Failure{exitBadInput, programLine(design.problem().message)};
        run.source = demand::dosesText(*options.doses);
        run.sourceInWords = true;
        run.design = std::move(design).value();
    } else if (options.persons) {
        const auto day = demand::byPersons(*options.persons, options.profile);
        if (!day)
            return Failure{exitBadInput, programLine(day.problem().message)};
        auto design = edit::fromDemand(run.design, *day, options.persons);
        if (!design)
            return Failure{exitBadInput, programLine(design.problem().message)};
        run.source = demand::personsText(*options.persons);
        run.sourceInWords = true;
        run.design = std::move(design).value();
    } else if (options.scheduleFile) {
        auto loaded = readScheduleFile(*options.scheduleFile, periodEnd);
        if (!loaded)
            return Failure{exitBadInput, loaded.problem().message};
        run.source = *options.scheduleFile;
        // Only the schedule and its pridanKonec are replaced; the parameters copied from the
        // options stay.
        run.design.schedule = std::move(loaded->schedule);
        run.design.pridanKonec = loaded->pridanKonec;
    } else {
        // With no source given at all this is curve 1, and the source reads "předvolba 1".
        const int number = options.preset.value_or(1);
        PresetSchedule preset = presetSchedule(number, periodEnd.text);
        run.source = "předvolba " + std::to_string(number);
        run.design.schedule = std::move(preset.schedule);
        run.design.pridanKonec = preset.pridanKonec;
        if (const auto warning = presetPeriodWarning(number, periodEnd.text))
            run.warnings.push_back(programLine("upozornění: " + *warning));
    }
    // The blocks are measured against the loaded schedule's period, so this has to follow the
    // branches above. A period without a half-hour count is passed as 0.
    if (!options.heatingBlocks.empty()) {
        // As the heater window checks them, before one block within the period becomes its window.
        if (auto problem = checkHeatingBlocks(options.heatingBlocks, periodHalfHours(run.design.schedule).value_or(0)))
            return Failure{exitCheckFailed, programLine(problem->message)};
        run.design = withHeatingBlocks(std::move(run.design), options.heatingBlocks);
    }
    // Runs after the blocks are applied, so it judges the design that will be calculated.
    if (auto problem = checkDesign(run.design))
        return Failure{exitBadInput, programLine(problem->message)};
    return std::nullopt;
}

std::string totalVolumeText(const DesignRun& run)
{
    return plainText(std::int64_t{designTotalVolume(run.design)});
}

std::variant<DesignRun, Failure> runDesign(const Options& options)
{
    DesignRun run;
    if (auto failure = loadDesign(options, run))
        return *failure;
    auto result = computeDesign(run.design);
    if (!result) {
        const Problem& problem = result.problem();
        // A failed parameter check ends with status 1, any other calculation fault with 2.
        return Failure{problem.failedCheck ? exitCheckFailed : exitBadInput,
                       programLine(withoutLeadingBlank(problem.message))};
    }
    run.result = std::move(result).value();
    // The report's caption is part of the design: --caption over a file's own.
    if (!options.caption.empty())
        run.design.caption = options.caption;
    return run;
}

}  // namespace termiva::cli
