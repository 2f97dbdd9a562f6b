/*
 * Decides whether a design is fit to be calculated and kept in a file, and returns the first fault
 * as a Czech message with the fields it concerns. checkDesign goes from single numbers to what
 * depends on them: the period's end is checked before the rows and the heating times, because both
 * are compared with it. Within the rows, the order of the times comes first, then the number of
 * rows, the volumes and their sum, and last the fit with the period.
 */
#include "design_check.h"

#include "int16.h"
#include "number_format.h"
#include "number_parse.h"
#include "parameters.h"
#include "preset_curves.h"
#include "report_page.h"
#include "schedule_entry.h"

#include <string>

namespace termiva {
namespace {

std::optional<Problem> wholeProblem(const parameters::WholeParameter& parameter, int value, DesignField::Kind kind)
{
    if (value >= parameter.min && value <= parameter.max)
        return std::nullopt;
    const std::string unit(parameter.unit);
    return fieldProblem(std::string(parameter.what) + " " + std::to_string(value) + " " + unit + " leží mimo rozsah " +
                            std::to_string(parameter.min) + " až " + std::to_string(parameter.max) + " " + unit + ".",
                        {{kind, 0}});
}

// Works on the raw fixed-point value, so no rounding is involved: 5,5 h passes and 5,25 h does
// not. Zero and negative multiples pass as well, so the callers check the range themselves.
bool onHalfHour(Fixed4 time)
{
    return time.raw() % parameters::halfHour.raw() == 0;
}

std::optional<Problem> periodProblem(const Design& design)
{
    const auto end = parseFixed4(design.schedule.periodEnd);
    // A text that is no number gets the same message as a time off the half hour or out of range.
    // Both limits themselves are allowed.
    if (!end || !onHalfHour(*end) || *end < parameters::shortestPeriod || *end > parameters::longestPeriod)
        return fieldProblem("Konec periody " + design.schedule.periodEnd + " h není celá ani půl hodina od " +
                                plainText(parameters::shortestPeriod) + " do " + plainText(parameters::longestPeriod) +
                                " h.",
                            {{DesignField::Kind::PeriodEnd, 0}});
    return std::nullopt;
}

std::optional<Problem> rowsProblem(const Design& design)
{
    const auto& rows = design.schedule.intervals;
    if (auto problem = checkScheduleOrder(design.schedule))
        return problem;
    // The appended no-draw row does not count, so a schedule with maxRows rows of its own can
    // still be filled up to the period end. The problem points to index maxRows, which, counted
    // from 0, is the first row too many.
    const std::size_t counted = rows.size() - (design.pridanKonec ? 1 : 0);
    if (counted > static_cast<std::size_t>(Schedule::maxRows))
        return fieldProblem("Rozpis má " + std::to_string(counted) + " intervalů, nejvýš jich může být " +
                                std::to_string(Schedule::maxRows) + ".",
                            {{DesignField::Kind::RowEnd, Schedule::maxRows}});
    Litres total = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int row = static_cast<int>(r);
        const auto litres = parseInt32(rows[r].volume);
        // The number must print back as the very text it was read from, so a spelling such as
        // "007" is refused whether or not it parses. This also lets the appended row's volume be
        // compared with the text "0" further down.
        if (!litres || *litres < 0 || plainText(std::int64_t{*litres}) != rows[r].volume)
            return fieldProblem(std::to_string(r + 1) + ". řádek rozpisu nemá objem v celých litrech (" +
                                    rows[r].volume + ").",
                                {{DesignField::Kind::RowVolume, row}});
        // addLitres gives no sum when the total would grow too large, so the row named is the one
        // that first goes over, not the largest one.
        const auto sum = addLitres(total, *litres);
        if (!sum)
            return fieldProblem("Součet objemů rozpisu je víc než " + std::to_string(parameters::largestVolume) +
                                    " l; " + std::to_string(r + 1) + ". řádek jej přesahuje.",
                                {{DesignField::Kind::RowVolume, row}});
        total = *sum;
    }
    // The end is compared as a time because the row and the period may write the same hour
    // differently. The volume can be compared as text, since the loop above has settled its
    // spelling.
    if (design.pridanKonec && (rows.back().volume != "0" || !schedule_entry::sameTime(rows.back().end,
                                                                                      design.schedule.periodEnd)))
        return fieldProblem("Doplněný interval bez odběru musí končit koncem periody " + design.schedule.periodEnd +
                                " h a mít objem 0 l.",
                            {{DesignField::Kind::RowVolume, static_cast<int>(rows.size()) - 1}});
    // A row typed past the period end would be calculated as if the period
    // went on; a preset's day runs to 24 h and warns instead.
    const auto periodEnd = parseFixed4(design.schedule.periodEnd);
    // With the period ending at 20 h, a typed row ending at 21 h is refused, while the same row in
    // an unchanged preset passes. The preset test comes last in the condition, so the preset is
    // rebuilt only when a row does end late. Both fields are named because changing either one
    // cures the fault.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto end = parseFixed4(rows[r].end);
        if (end && periodEnd && *end > *periodEnd && !isPresetSchedule(design))
            return fieldProblem(std::to_string(r + 1) + ". řádek rozpisu končí v " + rows[r].end +
                                        ", za koncem periody " + design.schedule.periodEnd +
                                        " h. Posuňte konec periody, nebo řádky zkraťte.",
                                    {{DesignField::Kind::RowEnd, static_cast<int>(r)},
                                     {DesignField::Kind::PeriodEnd, 0}});
    }
    return std::nullopt;
}

// A heating time on half hours within the period, as the heater window's bars hold it.
std::optional<Problem> heatingTimeProblem(std::string_view what, const std::string& text, Fixed4 periodEnd,
                                          DesignField::Kind kind)
{
    const auto time = parseFixed4(text);
    // Both ends belong to the period: with 24 h, the times 0 and 24 pass, while 24,5 is outside
    // and 12,25 is off the half hour.
    if (!time || !onHalfHour(*time) || *time < Fixed4{} || *time > periodEnd)
        return fieldProblem(std::string(what) + " " + text + " h neleží na celé ani půl hodině v periodě 00,00 až " +
                                plainText(periodEnd) + " h.",
                            {{kind, 0}});
    return std::nullopt;
}

std::optional<Problem> heatingProblem(const Design& design)
{
    // checkDesign has already passed the period's end, so the fallback is not reached from there.
    // With it, 0 would be the only time accepted.
    const Fixed4 periodEnd = parseFixed4(design.schedule.periodEnd).value_or(Fixed4{});
    if (auto problem = heatingTimeProblem("Začátek ohřevu", design.heatStart, periodEnd, DesignField::Kind::HeatStart))
        return problem;
    if (auto problem = heatingTimeProblem("Konec ohřevu", design.heatEnd, periodEnd, DesignField::Kind::HeatEnd))
        return problem;
    // For a single window the check ends here without comparing start and end. The order is
    // required below only of a window kept beside blocks, which withHeatingBlocks replaces with
    // the whole period when its start is not before its end.
    if (design.heatingBlocks.empty())
        return std::nullopt;
    if (auto problem = heatingBlocksProblem(design))
        return problem;
    // The window the heater window goes back to from the blocks.
    if (!(parseFixed4(design.heatStart) < parseFixed4(design.heatEnd)))
        return fieldProblem("Okno ohřevu " + design.heatStart + " až " + design.heatEnd +
                                " h, ke kterému se vrací „Jedno okno“, začíná až po svém konci.",
                            {{DesignField::Kind::HeatStart, 0}, {DesignField::Kind::HeatEnd, 0}});
    return std::nullopt;
}

}  // namespace

bool isPresetSchedule(const Design& design)
{
    // As loading it over this very period leaves it: an interval appended up
    // to another period's end is no part of it.
    const auto number = presetOf(design.schedule.intervals);
    // presetOf only proposes a number. The preset is then built again for this design's period end
    // and its intervals must equal the design's, so a row that differs makes it an ordinary
    // schedule, which must end within the period.
    return number && presetSchedule(*number, design.schedule.periodEnd).schedule.intervals == design.schedule.intervals;
}

// The caption stands on one line of a design file and of the link.
std::optional<Problem> captionProblem(const std::string& caption)
{
    if (letterCount(caption) > maxCaptionLength)
        return fieldProblem("Popisek má víc než " + std::to_string(maxCaptionLength) + " znaků.",
                            {{DesignField::Kind::Caption, 0}});
    // Without the cast, a signed char would make the bytes of letters such as ů negative, and they
    // would be refused as control characters. Line breaks and tabs fall below 0x20; 0x7F is the
    // delete character.
    for (const char c : caption)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return fieldProblem("Popisek musí být na jednom řádku, bez řídicích znaků.",
                                {{DesignField::Kind::Caption, 0}});
    return std::nullopt;
}

std::optional<Problem> checkDesign(const Design& design)
{
    using Kind = DesignField::Kind;
    // The tuples hold the parameters' addresses, so the parameters are not copied, and pair each
    // value with the field a refusal names.
    for (const auto& [parameter, value, kind] : {std::tuple{&parameters::cold, design.cold, Kind::Cold},
                                                 std::tuple{&parameters::outlet, design.outlet, Kind::Outlet},
                                                 std::tuple{&parameters::losses, design.losses, Kind::Losses}})
        if (auto problem = wholeProblem(*parameter, value, kind))
            return problem;
    // stepMinutes gives nothing for a step that cannot be set, so this one test covers the whole
    // rule for steps.
    if (!schedule_entry::stepMinutes(design.krok))
        return fieldProblem("Krok " + formatPattern(design.krok, patterns::stepHours) + " h nelze nastavit, krok je " +
                                std::to_string(parameters::shortestStepMinutes) + " až " +
                                std::to_string(parameters::longestStepMinutes) + " minut.",
                            {{Kind::Step, 0}});
    // Must stay ahead of the rows and the heating, which read the period end's text again and
    // count on it being a valid time.
    if (auto problem = periodProblem(design))
        return problem;
    if (auto problem = rowsProblem(design))
        return problem;
    // The persons are checked only against their own limits, not against the rows. Rows edited
    // after they were worked out from the persons therefore leave the design valid.
    if (design.persons)
        if (auto problem = demand::personsProblem(*design.persons))
            return problem;
    if (auto problem = captionProblem(design.caption))
        return problem;
    return heatingProblem(design);
}

}  // namespace termiva
