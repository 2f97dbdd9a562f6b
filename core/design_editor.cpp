/*
 * Applies edits to a design, mostly typed text, and gives back either a new design or a Problem in
 * Czech. The set functions change a copy and return it only through checked, so a refused edit
 * leaves the caller's design untouched; edits that can open a gap between rows first run
 * closeSchedule. A second group works on ScheduleLabels, the flat arrays behind a schedule being
 * entered: row k has its start at cas[2k - 1], its end at cas[2k] and its volume at spotreba[2k].
 * There the caller must ask the refusing functions first, because the functions that shift rows
 * overwrite labels without checking for room. Typed times become whole counts of steps or half
 * hours before they are written back as text.
 */
#include "design_editor.h"

#include "design_check.h"
#include "heater_entry.h"
#include "int16.h"
#include "number_format.h"
#include "number_parse.h"
#include "preset_curves.h"
#include "schedule_entry.h"
#include "typed_text.h"
#include "typed_value.h"

#include <algorithm>

namespace termiva::edit {
namespace {

using Kind = DesignField::Kind;

// Any fields the problem already carried are replaced by this one. The index counts from 0, while
// the texts count rows and blocks from 1.
Problem atField(Problem problem, Kind kind, int index = 0)
{
    problem.fields = {{kind, index}};
    return problem;
}

// Every design an edit gives passes the one check; one that would not is
// refused with the check's words, and the design stays as it was.
Outcome<Design> checked(Design design)
{
    if (auto problem = checkDesign(design))
        return *problem;
    return design;
}

// A time after the period end moved from `previous`: heating over the whole
// period stays over the whole period, and a heating time beyond the new end
// moves to it, as the heater window's bars move into their limits.
void followPeriodEnd(Design& design, const std::string& previous)
{
    // Reads the period end already in the design, so the caller must write the new one before
    // calling this.
    const auto limits = heater_entry::heatingLimits(design.schedule.periodStart, design.schedule.periodEnd)
                            .value_or(heater_entry::HalfHourLimits{});
    // The equality matters when the period grows: from 20,0 to 24,0 a heating end of 20,0 is
    // within the limit, yet it follows to 24,0, while one of 18,0 stays.
    if (design.heatEnd == previous || heater_entry::heatingTimePosition(design.heatEnd) > limits.max)
        design.heatEnd = design.schedule.periodEnd;
    // A start beyond the limit lands on the period end as well, so start and end can become equal
    // here.
    if (heater_entry::heatingTimePosition(design.heatStart) > limits.max)
        design.heatStart = design.schedule.periodEnd;
}

}  // namespace

// Rebuilds the rows so that they cover the period without gaps. With the period 0 to 24, rows 5–8
// and 10–12 become 0–5, 5–8, 8–10, 10–12 and 12–24, the added ones with volume 0 and the last
// marked by pridanKonec. Running it again on its own result changes nothing.
Design closeSchedule(Design design)
{
    auto& intervals = design.schedule.intervals;
    // The old appended row must go first. Were it kept when the last draw's end moves from 20 to
    // 18, the time 18–20 would become a row of its own in front of the stale 20–24.
    if (design.pridanKonec && !intervals.empty())
        intervals.pop_back();
    design.pridanKonec = false;
    std::vector<ScheduleInterval> closed;
    std::string previousEnd = design.schedule.periodStart;
    for (ScheduleInterval& row : intervals) {
        const auto start = parseFixed4(row.start);
        const auto end = parseFixed4(previousEnd);
        // Only a gap forward is filled. A row that starts before the previous end, or a time that
        // does not parse, passes through unchanged and is left to the caller's check.
        if (start && end && *start > *end)
            closed.push_back({previousEnd, row.start, "0"});
        // The end is copied before the row is moved from, since its strings cannot be relied on
        // afterwards.
        previousEnd = row.end;
        closed.push_back(std::move(row));
    }
    const auto last = parseFixed4(previousEnd);
    const auto periodEnd = parseFixed4(design.schedule.periodEnd);
    // Rows that reach or pass the period end get nothing appended. With no rows at all,
    // previousEnd is still the period start, so one empty row covers the whole period.
    if (last && periodEnd && *last < *periodEnd) {
        closed.push_back({previousEnd, design.schedule.periodEnd, "0"});
        design.pridanKonec = true;
    }
    intervals = std::move(closed);
    return design;
}

// Closes rows as they were entered, without changing them: unlike closeSchedule it fills no gap
// between rows, and adds only the interval up to the period end. The tests run from the period to
// single times, then the order and the sum, and the first refusal is returned.
Outcome<Design> closeEnteredRows(Design entered)
{
    Schedule& schedule = entered.schedule;
    if (auto zero = zeroPeriodRefused(schedule))
        return *std::move(zero);
    // Two times go in for each row, start then end, so index i belongs to row i / 2 + 1: index 5
    // is the end of row 3.
    std::vector<std::string> times;
    for (const ScheduleInterval& row : schedule.intervals) {
        times.push_back(row.start);
        times.push_back(row.end);
    }
    if (const auto late = schedule_entry::firstTimeAfter(times, schedule.periodEnd)) {
        return Problem{"Čas " + times[*late] + " v " + std::to_string(*late / 2 + 1) +
                       ". řádku leží za koncem periody odběru " + schedule.periodEnd +
                       " h. Prodlužte periodu, nebo čas upravte."};
    }
    // The flag is worked out anew from the times. A last row that already ends at the period end
    // counts as an ordinary row, whatever the flag said before.
    entered.pridanKonec = false;
    if (!schedule.intervals.empty() && !schedule_entry::sameTime(schedule.intervals.back().end, schedule.periodEnd)) {
        schedule.intervals.push_back({schedule.intervals.back().end, schedule.periodEnd, "0"});
        entered.pridanKonec = true;
    }
    if (auto problem = checkScheduleOrder(schedule))
        return *std::move(problem);
    // The sum is taken only for its refusal; the total itself is not kept.
    std::vector<std::string> volumes;
    for (const ScheduleInterval& row : schedule.intervals)
        volumes.push_back(row.volume);
    if (const auto total = schedule_entry::totalVolume(volumes); !total)
        return total.problem();
    return entered;
}

namespace {

// The labels up to index `highest` at least, so that a row written below
// the last one has its place.
void reachLabel(ScheduleLabels& labels, int highest)
{
    // One more than the highest index, because the arrays also have an element 0. They never
    // shrink, and new labels are blank. Resizing can move the strings, so references to single
    // labels may be taken only afterwards.
    const auto size = static_cast<std::size_t>(highest) + 1;
    labels.cas.resize(std::max(labels.cas.size(), size));
    labels.spotreba.resize(std::max(labels.spotreba.size(), size));
}

std::string rewritten(const std::string& time)
{
    return schedule_entry::rewrittenTime(time).value_or(time);
}

}  // namespace

// Tells what a volume entered at label n, the end of its row, calls for before it can stand. With
// cas[2] at 05,00 and cas[3] at 07,00, n = 4 gives a pause, which withPauseRow turns into a row.
// lateFirstDraw looks at the first row whatever n is.
VolumeSet volumeSet(const ScheduleLabels& labels, int n)
{
    // An index outside the array reads as blank, so n - 1 and n - 2 need no test of their own.
    const auto cas = [&](int i) -> std::string {
        return i >= 0 && static_cast<std::size_t>(i) < labels.cas.size() ? labels.cas[static_cast<std::size_t>(i)]
                                                                        : std::string();
    };
    VolumeSet set;
    // Row 1, n = 2, has no row before it to leave a pause after; its late start is reported by
    // lateFirstDraw instead.
    if (!cas(n - 1).empty() && !cas(n).empty() && n != 2 && cas(n - 2) != cas(n - 1)) {
        set.pause = true;
        if (n == 2 * Schedule::maxRows) {
            set.refused = Problem{"Před 16. intervalem je časová prodleva, ale pod ním už okno nemá řádek, kam by se "
                                  "interval posunul. Posuňte začátek 16. intervalu na konec předchozího."};
        }
    }
    // Compared as times: a preset or a design file writes 0 for 00,00.
    set.lateFirstDraw = !schedule_entry::sameTime(cas(1), labels.periodStart);
    return set;
}

// The lowest position label i may take, in entry steps. The label before decides alone when it is
// filled; a blank or unreadable one leaves the period start. With a step of half an hour, 05,50
// before it gives 11.
int earliestTime(const ScheduleLabels& labels, int i, Fixed4 krok)
{
    int lower = schedule_entry::stepsIn(labels.periodStart, krok).value_or(0);
    if (i > 1 && static_cast<std::size_t>(i - 1) < labels.cas.size()) {
        const std::string& previous = labels.cas[static_cast<std::size_t>(i - 1)];
        if (!previous.empty()) {
            if (const auto steps = schedule_entry::stepsIn(previous, krok))
                lower = *steps;
        }
    }
    return lower;
}

// Here n is the end label of the last row: after row 15, n = 30, another may follow; after row 16,
// n = 32, it is refused.
std::optional<Problem> nextRowRefused(int n)
{
    if (n < 2 * Schedule::maxRows)
        return std::nullopt;
    return Problem{"Víc než 16 intervalů program nepojme. Zadávání ukončete volbou Konec intervalů."};
}

std::optional<Problem> zeroPeriodRefused(const Schedule& schedule)
{
    if (!schedule_entry::sameTime(schedule.periodEnd, schedule.periodStart))
        return std::nullopt;
    return Problem{"Perioda odběru vody má nulovou délku. Nastavte nejdříve její konec."};
}

Problem finishRefused()
{
    return Problem{"Rozpis zatím nelze uzavřít: zadejte poslednímu intervalu jeho konec a objem."};
}

// Gives a position in entry steps, not a text; timeWritten makes the label's text from it.
Outcome<int> typedTime(const ScheduleLabels& labels, int i, Fixed4 krok, std::string_view typed)
{
    const int upper = schedule_entry::stepsIn(labels.periodEnd, krok).value_or(0);
    return typed_value::timePosition(typed, {krok, earliestTime(labels, i, krok), upper, patterns::scheduleTime, "Čas"});
}

std::optional<Problem> noRoomToMoveDown(int k, int shown)
{
    if (shown < Schedule::maxRows)
        return std::nullopt;
    return Problem{"Rozpis už má 16 intervalů a " + std::to_string(k) +
                   ". řádek nemá kam posunout. Odeberte poslední interval, nebo změnu vraťte."};
}

std::optional<Problem> lastRowRemovalRefused(int last)
{
    if (last > 1)
        return std::nullopt;
    return Problem{"První interval odebrat nelze; rozpis musí mít aspoň jeden interval."};
}

// Label 1 has no label before it, so its text comes from the position alone. Later labels are also
// held against the text just before them.
std::string timeWritten(const ScheduleLabels& labels, int i, int position, Fixed4 krok)
{
    if (i <= 1 || static_cast<std::size_t>(i - 1) >= labels.cas.size())
        return schedule_entry::timeText(position, krok);
    return schedule_entry::timeTextNotBefore(position, krok, labels.cas[static_cast<std::size_t>(i - 1)]);
}

// Looks only at the times of the row ending at label n; the limit on the number of rows is
// nextRowRefused's.
bool rowMayFollow(const ScheduleLabels& labels, int n)
{
    const auto cas = [&](int i) -> std::string {
        return i >= 0 && static_cast<std::size_t>(i) < labels.cas.size() ? labels.cas[static_cast<std::size_t>(i)]
                                                                        : std::string();
    };
    return !cas(n).empty() && !cas(n - 1).empty() && !schedule_entry::isTwentyFour(cas(n));
}

// Lifts the filled times after label i that are not after it up to its text. After an edit to
// 10,00, following times of 08,00, blank and 12,00 become 10,00, blank and 12,00. Labels past
// highest stay as they are.
ScheduleLabels withLaterTimesPushed(ScheduleLabels labels, int i, int highest)
{
    reachLabel(labels, i);
    const std::string edited = labels.cas[static_cast<std::size_t>(i)];
    for (int j = i + 1; j <= highest && j < static_cast<int>(labels.cas.size()); ++j) {
        std::string& later = labels.cas[static_cast<std::size_t>(j)];
        // A blank is a time not yet chosen, not an early one: filled in, it
        // would end its row before a start that lies after the edit.
        if (isBlank(later))
            continue;
        if (schedule_entry::textNotAfter(later, edited))
            later = edited;
    }
    return labels;
}

// Puts a row of no draw where row n / 2 stood and moves that row one down. With n = 4 and times 5
// | 7–9, labels 3 and 4 become 5–7 and labels 5 and 6 become 7–9. Needs n of at least 4, and
// overwrites whatever times stood at n + 1 and n + 2. The moved row's volume at n + 2 is left for
// the caller to write.
ScheduleLabels withPauseRow(ScheduleLabels labels, int n)
{
    reachLabel(labels, n + 2);
    auto cas = [&](int i) -> std::string& { return labels.cas[static_cast<std::size_t>(i)]; };
    // The row's own times are copied down before labels n - 1 and n are overwritten; in another
    // order they would be lost.
    cas(n + 1) = rewritten(cas(n - 1));
    cas(n + 2) = rewritten(cas(n));
    cas(n - 1) = rewritten(cas(n - 2));
    cas(n) = rewritten(cas(n + 1));
    labels.spotreba[static_cast<std::size_t>(n)] = "0";
    return labels;
}

// Moves the first row into the second and puts a row of no draw before it: 06,00–08,00 with 40 l
// becomes 00,00–06,00 with 0 and 06,00–08,00 with 40 l. The second row is overwritten, so rows
// already there must be moved down beforehand.
ScheduleLabels withLateFirstDrawMoved(ScheduleLabels labels, Fixed4 krok)
{
    reachLabel(labels, 4);
    auto& cas = labels.cas;
    auto& spotreba = labels.spotreba;
    cas[3] = cas[1];
    cas[4] = cas[2];
    spotreba[4] = spotreba[2];
    spotreba[2] = "0";
    cas[1] = schedule_entry::timeText(0, krok);
    // Taken from label 3, because label 1 no longer holds the old start.
    cas[2] = cas[3];
    return labels;
}

// Copies rows k to last one place down, leaving row k's old content in place for the caller to
// overwrite. The caller makes sure through noRoomToMoveDown that a row is free.
ScheduleLabels withRowsMovedDown(ScheduleLabels labels, int k, int last)
{
    reachLabel(labels, 2 * last + 2);
    auto& cas = labels.cas;
    // Goes from the bottom up so that no row is overwritten before it is copied: with k = 2 and
    // last = 3, row 3 goes to row 4 first, then row 2 to row 3.
    for (int row = last; row >= k; --row) {
        const auto at = [](int i) { return static_cast<std::size_t>(i); };
        cas[at(2 * row + 1)] = cas[at(2 * row - 1)];
        cas[at(2 * row + 2)] = cas[at(2 * row)];
        labels.spotreba[at(2 * row + 2)] = labels.spotreba[at(2 * row)];
    }
    return labels;
}

Outcome<Design> setRowTime(const Design& design, std::size_t row, bool start, std::string_view typed)
{
    const Kind kind = start ? Kind::RowStart : Kind::RowEnd;
    const int index = static_cast<int>(row);
    Design changed = design;
    auto& intervals = changed.schedule.intervals;
    if (row >= intervals.size())
        return atField(Problem{"Řádek " + std::to_string(row + 1) + " rozpis nemá."}, kind, index);
    ScheduleInterval& interval = intervals[row];
    // A start follows the row before; an end follows its own start.
    const std::string& earlier = start ? (row == 0 ? changed.schedule.periodStart : intervals[row - 1].end)
                                       : interval.start;
    const int lower = schedule_entry::stepsIn(earlier, changed.krok).value_or(0);
    const int upper = schedule_entry::stepsIn(changed.schedule.periodEnd, changed.krok).value_or(0);
    // The first row's start may go down to position 0; other times are bounded below by the time
    // before them.
    const auto position = typed_value::timePosition(
        typed, {changed.krok, start && row == 0 ? 0 : lower, upper, patterns::scheduleTime, "Čas"});
    if (!position)
        return atField(position.problem(), kind, index);
    const std::string text = schedule_entry::timeText(*position, changed.krok);
    // An end moved past the next row's start pushes that start along, as
    // a later time bar follows an earlier one; an end moved back leaves a
    // pause, which closing the schedule fills with a row of no draw.
    if (!start && row + 1 < intervals.size()) {
        // Only the next row's start is pushed. With rows 5–8 and 8–12, an end of 10 gives 5–10 and
        // 10–12; an end past 12 leaves the next row's own end behind and goes to the check like
        // that.
        const auto next = parseFixed4(intervals[row + 1].start);
        const auto moved = parseFixed4(text);
        if (next && moved && *moved > *next)
            intervals[row + 1].start = text;
    }
    (start ? interval.start : interval.end) = text;
    // Closing can insert rows, so later indexes may shift: moving the first end of 0–5, 5–12 back
    // to 4 puts a 4–5 row at index 1, and 5–12 becomes index 2.
    return checked(closeSchedule(std::move(changed)));
}

Outcome<Design> setRowVolume(const Design& design, std::size_t row, std::string_view typed)
{
    const int index = static_cast<int>(row);
    Design changed = design;
    auto& intervals = changed.schedule.intervals;
    if (row >= intervals.size())
        return atField(Problem{"Řádek " + std::to_string(row + 1) + " rozpis nemá."}, Kind::RowVolume, index);
    const auto litres = typedVolume(changed.schedule, row, typed);
    if (!litres)
        return atField(litres.problem(), Kind::RowVolume, index);
    // No closing is needed after this, as no time moves. An appended row that gets a draw must
    // lose its mark, or the next closeSchedule would drop it together with its volume; a 0 keeps
    // the mark.
    intervals[row].volume = plainText(std::int64_t{*litres});
    // A volume typed into the appended interval makes it a row of its own.
    if (changed.pridanKonec && row + 1 == intervals.size() && *litres != 0)
        changed.pridanKonec = false;
    return checked(std::move(changed));
}

// What the other rows leave of the largest volume, so a row may always be typed up to that
// remainder. A volume that does not parse counts as 0, and the result never goes below 0.
int volumeAllowed(const Schedule& rows, std::size_t row)
{
    int others = 0;
    for (std::size_t i = 0; i < rows.intervals.size(); ++i)
        if (i != row)
            others += parseInt32(rows.intervals[i].volume).value_or(0);
    return std::max(0, parameters::largestVolume - others);
}

Outcome<int> typedVolume(const Schedule& rows, std::size_t row, std::string_view typed)
{
    return typed_value::wholeValue(typed, {0, volumeAllowed(rows, row), 1, "Objem", "l"});
}

// Replaces the rows with the four intervals of the day. For 12 persons at 82 l and the residential
// profile, 984 l come in as 0, 344, 492 and 148 l. The rows run to 24 h whatever the base's
// period, and the check judges whether they fit.
Outcome<Design> fromDemand(const Design& base, const demand::DayDemand& day,
                           const std::optional<demand::Persons>& persons)
{
    Design changed = base;
    changed.schedule.intervals.clear();
    changed.pridanKonec = false;
    for (std::size_t i = 0; i < demand::intervalCount; ++i) {
        const auto hours = [&](std::size_t at) {
            return schedule_entry::rewrittenTime(std::to_string(demand::profileHours[at])).value_or("");
        };
        changed.schedule.intervals.push_back({hours(i), hours(i + 1), plainText(std::int64_t{day.rows[i]})});
    }
    // Assigned even when empty, so that persons kept from an earlier calculation do not stay
    // beside rows that came from doses.
    changed.persons = persons;
    return checked(closeSchedule(std::move(changed)));
}

Outcome<Design> openAppendedRow(const Design& design)
{
    if (!design.pridanKonec)
        return atField(Problem{"Rozpis už sahá do konce periody " + design.schedule.periodEnd + " h."}, Kind::RowEnd,
                       static_cast<int>(design.schedule.intervals.size()) - 1);
    // The size includes the appended row: fifteen rows and the appended one make sixteen and pass,
    // sixteen and the appended one are refused.
    if (static_cast<int>(design.schedule.intervals.size()) > Schedule::maxRows)
        return atField(Problem{"Rozpis má nejvýš " + std::to_string(Schedule::maxRows) + " intervalů."}, Kind::RowEnd,
                       Schedule::maxRows - 1);
    Design changed = design;
    // The row already has its times and volume; clearing the mark is all that makes it an ordinary
    // row.
    changed.pridanKonec = false;
    return checked(std::move(changed));
}

// Removing a row in the middle leaves its time uncovered, and closeSchedule fills that with a row
// of no draw, so the number of rows need not fall.
Outcome<Design> removeRow(const Design& design, std::size_t row)
{
    Design changed = design;
    auto& intervals = changed.schedule.intervals;
    if (row < intervals.size())
        intervals.erase(intervals.begin() + static_cast<std::ptrdiff_t>(row));
    // The size is the one after erasing. Of three rows with the last appended, removing index 2
    // leaves 2 and clears the mark; removing index 1 keeps it. A mark left on would make
    // closeSchedule drop a real row.
    if (changed.pridanKonec && row >= intervals.size())
        changed.pridanKonec = false;  // the appended row itself went
    if (intervals.empty() || (intervals.size() == 1 && changed.pridanKonec))
        return atField(Problem{"Rozpis musí mít aspoň jeden interval."}, Kind::RowVolume, 0);
    return checked(closeSchedule(std::move(changed)));
}

// Replaces the whole schedule, period texts included, and returns it unchecked, so the caller has
// to run the check.
PresetLoad loadPreset(const Design& design, int number)
{
    Design changed = design;
    PresetSchedule preset = presetSchedule(number, changed.schedule.periodEnd);
    changed.schedule = std::move(preset.schedule);
    changed.pridanKonec = preset.pridanKonec;
    return {std::move(changed), presetPeriodWarning(number, design.schedule.periodEnd)};
}

Outcome<int> typedPeriodEnd(const std::string& periodStart, std::string_view typed)
{
    const int lowest = schedule_entry::periodEndMinimum(periodStart).value_or(0);
    return typed_value::timePosition(typed, {parameters::halfHour, lowest,
                                             parameters::halfHours(parameters::longestPeriod), patterns::halfHour,
                                             "Konec periody"});
}

Outcome<Design> setPeriodEnd(const Design& design, std::string_view typed)
{
    const auto position = typedPeriodEnd(design.schedule.periodStart, typed);
    if (!position)
        return atField(position.problem(), Kind::PeriodEnd);
    Design changed = design;
    // Kept because followPeriodEnd recognises heating over the whole period by the old end's text.
    const std::string previous = changed.schedule.periodEnd;
    changed.schedule.periodEnd = schedule_entry::halfHoursText(*position);
    // Moves only the window's two times. Heating blocks stay as they are, and the check decides
    // whether they still fit the period.
    followPeriodEnd(changed, previous);
    // A preset keeps its day, and its appended interval follows the new period.
    if (const auto preset = presetOf(design.schedule.intervals))
        return checked(loadPreset(changed, *preset).design);
    return checked(closeSchedule(std::move(changed)));
}

Outcome<int> typedStepMinutes(std::string_view typed)
{
    return typed_value::wholeValue(typed,
                                   {parameters::shortestStepMinutes, parameters::longestStepMinutes, 1, "Krok", "min"});
}

// Changes only the step for later entry; times already in the rows keep their texts.
Outcome<Design> setStepMinutes(const Design& design, std::string_view typed)
{
    const auto minutes = typedStepMinutes(typed);
    if (!minutes)
        return atField(minutes.problem(), Kind::Step);
    Design changed = design;
    changed.krok = parseFixed4(schedule_entry::stepHoursText(*minutes)).value_or(changed.krok);
    return checked(std::move(changed));
}

Outcome<int> typedParameter(const parameters::WholeParameter& parameter, std::string_view typed)
{
    return typed_value::wholeValue(typed,
                                   {parameter.min, parameter.max, parameter.barStep, parameter.what, parameter.unit});
}

Outcome<Design> setWholeParameter(const Design& design, const parameters::WholeParameter& parameter,
                                  std::string_view typed)
{
    // The parameter is recognised by its address, so callers must pass the object from parameters
    // itself; a copy with the same values would be taken for the losses.
    const Kind kind = &parameter == &parameters::cold ? Kind::Cold
                      : &parameter == &parameters::outlet ? Kind::Outlet
                                                          : Kind::Losses;
    const auto value = typedParameter(parameter, typed);
    if (!value)
        return atField(value.problem(), kind);
    Design changed = design;
    (kind == Kind::Cold ? changed.cold : kind == Kind::Outlet ? changed.outlet : changed.losses) = *value;
    return checked(std::move(changed));
}

Outcome<int> typedHeatingTime(const Schedule& period, bool start, std::string_view typed)
{
    const auto limits =
        heater_entry::heatingLimits(period.periodStart, period.periodEnd).value_or(heater_entry::HalfHourLimits{});
    return typed_value::timePosition(typed, {parameters::halfHour, limits.min, limits.max, patterns::halfHour,
                                             start ? "Začátek ohřevu" : "Konec ohřevu"});
}

// Start and end are each held within the period but not against each other; that comparison
// belongs to the parameter check.
Outcome<Design> setHeatingTime(const Design& design, bool start, std::string_view typed)
{
    const auto position = typedHeatingTime(design.schedule, start, typed);
    if (!position)
        return atField(position.problem(), start ? Kind::HeatStart : Kind::HeatEnd);
    Design changed = design;
    (start ? changed.heatStart : changed.heatEnd) = schedule_entry::halfHoursText(*position);
    return checked(std::move(changed));
}

Outcome<int> typedBlockTime(int periodHalfHours, bool start, std::string_view typed)
{
    return typed_value::timePosition(typed, {parameters::halfHour, 0, periodHalfHours, patterns::halfHour,
                                             start ? "Začátek bloku" : "Konec bloku"});
}

// The result has one element for each typed block, an empty one where both times are blank, so
// positions still match the window's fields. A block with just one time is refused.
Outcome<std::vector<std::optional<HeatingBlock>>> readTypedBlocks(const std::vector<TypedBlock>& typed)
{
    std::vector<std::optional<HeatingBlock>> read;
    for (std::size_t b = 0; b < typed.size(); ++b) {
        const int index = static_cast<int>(b);
        if (isBlank(typed[b].start) && isBlank(typed[b].end)) {
            read.emplace_back();
            continue;
        }
        const std::string n = std::to_string(b + 1);
        HeatingBlock block;
        for (const bool isStart : {true, false}) {
            const Kind kind = isStart ? Kind::BlockStart : Kind::BlockEnd;
            const std::string& text = isStart ? typed[b].start : typed[b].end;
            if (isBlank(text))
                return atField(Problem{std::string(isStart ? "Zadejte začátek" : "Zadejte konec") + " bloku " + n + "."},
                               kind, index);
            const std::string what = std::string(isStart ? "Začátek" : "Konec") + " bloku " + n;
            // The bound here is two days, not the period; setHeatingBlocks compares the blocks
            // with the period afterwards through heatingBlocksProblem.
            const auto position = typed_value::timePosition(
                text, {parameters::halfHour, 0, 2 * dayHalfHours, patterns::halfHour, what});
            if (!position)
                return atField(position.problem(), kind, index);
            (isStart ? block.start : block.end) = *position;
        }
        read.emplace_back(block);
    }
    return read;
}

Outcome<Design> setHeatingBlocks(const Design& design, const std::vector<TypedBlock>& typed, const Design& before)
{
    const auto read = readTypedBlocks(typed);
    if (!read)
        return read.problem();
    std::vector<HeatingBlock> blocks;
    // Each block's index among the typed ones, for the check's fields.
    std::vector<int> typedIndex;
    for (std::size_t b = 0; b < read->size(); ++b) {
        if ((*read)[b]) {
            blocks.push_back(*(*read)[b]);
            typedIndex.push_back(static_cast<int>(b));
        }
    }
    // With no block typed there is nothing to set, so the block check is called on the empty list
    // for its wording of the refusal.
    if (blocks.empty())
        return checkHeatingBlocks(blocks, dayHalfHours).value_or(Problem{});
    // The window kept beside the blocks is the one from before, fitted to the current period.
    Design inBlocks = oneWindow(design, before);
    inBlocks.heatingBlocks = blocks;
    if (auto problem = heatingBlocksProblem(inBlocks)) {
        // The check counts only the filled blocks. With the second of three left blank, typedIndex
        // is 0, 2, so a fault in its block 1 is shown at typed block 2, both counted from 0.
        for (DesignField& field : problem->fields)
            field.index = typedIndex[static_cast<std::size_t>(field.index)];
        return *problem;
    }
    return checked(withHeatingBlocks(std::move(inBlocks), std::move(blocks)));
}

std::vector<HeatingBlock> heatingBlocksShown(const Design& design)
{
    if (!design.heatingBlocks.empty())
        return design.heatingBlocks;
    // The single window is shown as one block in half hours: 06,0 to 24,0 gives 12 and 48.
    return {HeatingBlock{heater_entry::heatingTimePosition(design.heatStart),
                         heater_entry::heatingTimePosition(design.heatEnd)}};
}

// Drops the blocks and takes the heating times of before. Those times belong to before's period,
// so when the period has changed since, they follow it: 24,0 in a period of 24,0 becomes 20,0 in
// one of 20,0.
Design oneWindow(const Design& design, const Design& before)
{
    Design changed = design;
    changed.heatStart = before.heatStart;
    changed.heatEnd = before.heatEnd;
    if (before.schedule.periodEnd != changed.schedule.periodEnd)
        followPeriodEnd(changed, before.schedule.periodEnd);
    changed.heatingBlocks.clear();
    return changed;
}

Outcome<Design> setHeatingWindow(const Design& design, int start, int end)
{
    // Going through withHeatingBlocks lets one call serve both cases: a pair within the day
    // becomes the plain window, one across midnight stays a block.
    return checked(withHeatingBlocks(design, {{start, end}}));
}

}  // namespace termiva::edit
