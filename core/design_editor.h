#pragma once

#include "design.h"
#include "outcome.h"
#include "parameters.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Every change a designer makes to a design, as one operation each: the
// design before and what was typed or chosen go in, the changed design or
// the problem comes out. A typed value is read as the windows read a value
// typed over a bar's label; a refusal names its field (DesignField) in the
// words of the field, never a line of a file. Each front end sends these and
// draws the design it gets back, so that a rule about what a design may be
// stands here once.
namespace termiva::edit {

// ---- The schedule ----

// A row's start or end typed over: a time on the entry step, from the time
// before it up to the period end. The schedule is then closed again.
Outcome<Design> setRowTime(const Design& design, std::size_t row, bool start, std::string_view typed);

// A row's volume typed over: whole litres, up to what the other rows leave.
Outcome<Design> setRowVolume(const Design& design, std::size_t row, std::string_view typed);

// The most litres the row may draw: the day's limit less what the other
// rows of `rows` draw (a row whose volume holds no number draws nothing).
int volumeAllowed(const Schedule& rows, std::size_t row);

// A typed volume of that row read as whole litres within volumeAllowed.
Outcome<int> typedVolume(const Schedule& rows, std::size_t row, std::string_view typed);

// The appended interval of no draw becomes a row of its own to be typed
// over; refused when the schedule already reaches the period end or holds
// every row it can.
Outcome<Design> openAppendedRow(const Design& design);

// A row removed; the rows around it are closed again. The last row left
// stays.
Outcome<Design> removeRow(const Design& design, std::size_t row);

// The rows as closing the schedule leaves them: a gap before a row becomes
// a row of no draw, and a last row short of the period end gets the
// interval of no draw up to it appended. Rows that do not follow one
// another stay as they are, for the check to name.
Design closeSchedule(Design design);

// "Konec intervalů" on the rows entered so far, in the texts the schedule
// window's labels hold them: refused while the period has no length, while
// a time lies past the period end, while the rows do not follow one
// another, or when their volumes add up past the limit; otherwise the rows
// with the interval of no draw appended up to the period end where the last
// row stops short of it.
Outcome<Design> closeEnteredRows(Design entered);

// A preset curve over the design's period; its other values stay. The
// warning says when the curve's day runs past a shorter period.
struct PresetLoad {
    Design design;
    std::optional<std::string> warning;
};
PresetLoad loadPreset(const Design& design, int number);

// ---- Rows being entered in the schedule window ----
// The window holds a schedule being entered in its labels' texts
// (ScheduleLabels: times cas[1..], volumes spotreba[2, 4 ..]), rows not yet
// closed among them; these are the changes its rows go through on the way,
// the window choosing when (a bar's change, a volume set) and where the
// focus goes.

// What a volume set on the row whose volume label is n leaves to do, both
// times of the row being set: a pause row before it where it starts later
// than the row before it ends (as their labels write the two times), refused
// on the sixteenth row, which has no row below to move to; the first draw
// moved down where the first row starts after the period start.
struct VolumeSet {
    bool pause = false;
    bool lateFirstDraw = false;
    std::optional<Problem> refused;
};
VolumeSet volumeSet(const ScheduleLabels& labels, int n);

// The earliest a time at label i may be, in steps of the entry step: the
// time before it where that holds one, else the period start.
int earliestTime(const ScheduleLabels& labels, int i, Fixed4 krok);

// Refusals on the way, in the window's words: "Další" on the sixteenth row;
// a reopened schedule of `shown` rows asked to make room at row k when it
// holds all sixteen; the first row removed.
std::optional<Problem> nextRowRefused(int n);
// A period that ends where it starts has nothing to enter or load over.
std::optional<Problem> zeroPeriodRefused(const Schedule& schedule);
// "Hotovo" while no row offers "Konec intervalů" yet.
Problem finishRefused();
std::optional<Problem> noRoomToMoveDown(int k, int shown);
std::optional<Problem> lastRowRemovalRefused(int last);

// A time typed over label i, as steps of the entry step: from earliestTime
// up to the period end.
Outcome<int> typedTime(const ScheduleLabels& labels, int i, Fixed4 krok, std::string_view typed);

// The text a bar's position writes at label i: never before the time at
// label i - 1, so that a shortened period, whose bar limits cross, turns no
// row backwards.
std::string timeWritten(const ScheduleLabels& labels, int i, int position, Fixed4 krok);

// Whether a row may follow the one whose volume label is n: both its times
// set and its end short of 24 h, where every day ends.
bool rowMayFollow(const ScheduleLabels& labels, int n);

// A time just set at label i: each later label up to `highest` that does
// not lie after it takes it, so that no row runs backwards. A blank label
// holds no time yet and stays blank.
ScheduleLabels withLaterTimesPushed(ScheduleLabels labels, int i, int highest);

// A gap before the row whose volume is n (its start later than the end
// before it): the row's interval moves one row down, and the row becomes a
// pause of no draw from the end before it up to that start. Times are
// rewritten as the window writes them ("05,00"); a blank end is copied as
// it stands.
ScheduleLabels withPauseRow(ScheduleLabels labels, int n);

// A first draw entered later than the period start: it moves to row 2, and
// row 1 becomes the pause of no draw from 0 h (in the entry step's form) up
// to it.
ScheduleLabels withLateFirstDrawMoved(ScheduleLabels labels, Fixed4 krok);

// A reopened schedule of `last` rows makes room at row k: rows k .. last
// move one row down, row k keeping its texts until written over.
ScheduleLabels withRowsMovedDown(ScheduleLabels labels, int k, int last);

// The day's draws worked out from the building (demand.h) as the schedule:
// one row for each interval of the profile, in the texts the schedule
// window writes, closed over the design's period; every other value of
// `base` stays. The persons, when the rows came from them, go along so that
// the window can open with them again.
Outcome<Design> fromDemand(const Design& base, const demand::DayDemand& day,
                           const std::optional<demand::Persons>& persons);

// ---- The period, the step and the heater's values ----

// The period end typed on half hours; the heating follows it (a window over
// the whole period stays over it, a time beyond the new end moves to it)
// and the schedule is closed again.
Outcome<Design> setPeriodEnd(const Design& design, std::string_view typed);

// The period end typed, in half hours: from the least a period starting at
// periodStart may end at, up to the longest period.
Outcome<int> typedPeriodEnd(const std::string& periodStart, std::string_view typed);

// The entry step typed in whole minutes.
Outcome<Design> setStepMinutes(const Design& design, std::string_view typed);
Outcome<int> typedStepMinutes(std::string_view typed);

// A temperature or the losses typed in whole numbers within their ranges,
// on the parameter's bar steps.
Outcome<Design> setWholeParameter(const Design& design, const parameters::WholeParameter& parameter,
                                  std::string_view typed);
Outcome<int> typedParameter(const parameters::WholeParameter& parameter, std::string_view typed);

// The heating start or end typed on half hours within the period.
Outcome<Design> setHeatingTime(const Design& design, bool start, std::string_view typed);
Outcome<int> typedHeatingTime(const Schedule& period, bool start, std::string_view typed);

// ---- Heating in blocks ----

// A block's time typed on half hours within a period of periodHalfHours,
// as the blocks window reads a field being typed.
Outcome<int> typedBlockTime(int periodHalfHours, bool start, std::string_view typed);

// A block's two fields as typed.
struct TypedBlock {
    std::string start;
    std::string end;
};

// Each typed block read on half hours, as its fields will show it; a block
// with both fields blank is one just added, empty here. A refusal names the
// block's field.
Outcome<std::vector<std::optional<HeatingBlock>>> readTypedBlocks(const std::vector<TypedBlock>& typed);

// The blocks typed, each field read on half hours (a block with both fields
// blank is one just added, left out), over `before`, the design as it was
// when its blocks were taken up: its heating window stays beside the blocks
// as the window "Jedno okno" goes back to, whatever the blocks were on the
// way (one block within the period is that window itself, withHeatingBlocks).
// A refusal names the block's field; blocks that do not go together over
// the period are named by the check.
Outcome<Design> setHeatingBlocks(const Design& design, const std::vector<TypedBlock>& typed, const Design& before);

// The blocks a design is heated in as their fields show them, the one
// window as one block.
std::vector<HeatingBlock> heatingBlocksShown(const Design& design);

// Back to the one window of `before`, the design as it was when its blocks
// were taken up, as a period end moved since has moved it.
Design oneWindow(const Design& design, const Design& before);

// A heating window in half hours, as a variant gives it: an end before the
// start is a block across midnight, any other the one window.
Outcome<Design> setHeatingWindow(const Design& design, int start, int end);

}  // namespace termiva::edit
