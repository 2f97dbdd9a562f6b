// The editor's operations: each gives a design that passes the one check or
// refuses with the field it is about; and over random sequences of edits
// every design given can be saved, opened as the same design and computed
// with the figures an independent reckoning of the largest gap gives.

#include "core/design_check.h"
#include "core/design_editor.h"
#include "core/design_file.h"
#include "core/number_parse.h"
#include "core/preset_curves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace termiva {
namespace {

using Kind = DesignField::Kind;

Design presetOne()
{
    return edit::loadPreset(Design{}, 1).design;
}

TEST(DesignEditor, RowEndPushesTheNextStartOrLeavesAPause)
{
    const auto later = edit::setRowTime(presetOne(), 1, false, "19");
    ASSERT_TRUE(later) << later.problem().message;
    EXPECT_EQ(later->schedule.intervals[1].end, "19,00");
    EXPECT_EQ(later->schedule.intervals[2].start, "19,00");
    const auto earlier = edit::setRowTime(presetOne(), 1, false, "16");
    ASSERT_TRUE(earlier) << earlier.problem().message;
    EXPECT_EQ(earlier->schedule.intervals[2], (ScheduleInterval{"16,00", "17", "0"}));
}

TEST(DesignEditor, RefusalsNameTheirField)
{
    struct Case {
        Outcome<Design> outcome;
        std::string message;
        std::vector<DesignField> fields;
    };
    const Design preset = presetOne();
    const Case cases[] = {
        // Off the step, as a clock or in hours: the design stays as it was.
        {edit::setRowTime(preset, 1, false, "16:27"), "Čas „16:27“ neleží na kroku: zadejte násobek 0,5 h.",
         {{Kind::RowEnd, 1}}},
        {edit::setHeatingTime(preset, false, "23:57"),
         "Konec ohřevu „23:57“ neleží na kroku: zadejte násobek 0,5 h.", {{Kind::HeatEnd, 0}}},
        {edit::setRowVolume(preset, 3, "991001"), "Objem „991001“ leží mimo rozsah: zadejte 0 až 991000 l.",
         {{Kind::RowVolume, 3}}},
        {edit::setWholeParameter(preset, parameters::losses, "55"),
         "Ztráty „55“ neleží na kroku: zadejte násobek 10 %.", {{Kind::Losses, 0}}},
        // An end past the next row's end would leave that row running backwards.
        {edit::setRowTime(preset, 1, false, "21"), "3. řádek rozpisu končí v 20 dřív, než začíná (21,00).",
         {{Kind::RowStart, 2}, {Kind::RowEnd, 2}}},
        // Hand rows do not run past a shorter period: they are named.
        {edit::setPeriodEnd(*edit::setRowVolume(preset, 3, "400"), "12"),
         "2. řádek rozpisu končí v 17, za koncem periody 12,0 h. Posuňte konec periody, nebo řádky zkraťte.",
         {{Kind::RowEnd, 1}, {Kind::PeriodEnd, 0}}},
        {edit::setStepMinutes(preset, "0"), "Krok „0“ leží mimo rozsah: zadejte 1 až 60 min.", {{Kind::Step, 0}}},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(c.outcome) << c.message;
        EXPECT_EQ(c.outcome.problem().message, c.message);
        EXPECT_EQ(c.outcome.problem().fields, c.fields) << c.message;
    }
    // A preset keeps its day over a shorter period, as loading it there does.
    const auto shorter = edit::setPeriodEnd(preset, "12");
    ASSERT_TRUE(shorter) << shorter.problem().message;
    EXPECT_EQ(shorter->schedule, edit::loadPreset(*shorter, 1).design.schedule);
    // And over a longer one its day is followed by the appended interval of no draw.
    const auto longer = edit::setPeriodEnd(*shorter, "36");
    ASSERT_TRUE(longer) << longer.problem().message;
    EXPECT_EQ(longer->schedule, edit::loadPreset(*longer, 1).design.schedule);
    EXPECT_EQ(edit::setPeriodEnd(*longer, "24")->schedule, preset.schedule);
}

// What a row being entered may still draw: the day's limit less the other
// rows, as the window shows them (a blank volume or one not yet set draws
// nothing; the row's own volume is typed over).
TEST(DesignEditor, AVolumeTypedTakesWhatTheOtherRowsLeave)
{
    const auto rows = [](std::vector<std::string> volumes) {
        Schedule shown;
        for (std::string& volume : volumes)
            shown.intervals.push_back({"00,00", "01,00", std::move(volume)});
        return shown;
    };
    struct Case {
        Schedule shown;
        std::size_t row;
        int allowed;
    };
    const Case cases[] = {
        {rows({" "}), 0, 1'000'000},
        {rows({"120", "500"}), 1, 999'880},
        {rows({"120", "500", " "}), 2, 999'380},
        {rows({"999000", "1000", "7"}), 2, 0},
        {rows({"600000", "600000", " "}), 2, 0},  // never below nothing
        {rows({"0", "250", "0"}), 0, 999'750},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(edit::volumeAllowed(c.shown, c.row), c.allowed) << c.shown.intervals.size() << "/" << c.row;
        const auto at = edit::typedVolume(c.shown, c.row, std::to_string(c.allowed));
        ASSERT_TRUE(at) << at.problem().message;
        EXPECT_EQ(*at, c.allowed);
        EXPECT_FALSE(edit::typedVolume(c.shown, c.row, std::to_string(c.allowed + 1)));
    }
    EXPECT_EQ(edit::typedVolume(rows({"999000", " "}), 1, "1001").problem().message,
              "Objem „1001“ leží mimo rozsah: zadejte 0 až 1000 l.");
}

// A time typed over a row being entered runs from the time before it to the
// period end; a period of no length takes no rows.
TEST(DesignEditor, ATimeTypedFollowsTheTimeBeforeIt)
{
    ScheduleLabels labels;
    labels.cas = {"", "00,00", "07,50", "07,50", " "};
    labels.periodStart = "00,00";
    labels.periodEnd = "24,0";
    const Fixed4 half = Fixed4::fromRaw(Fixed4::scale / 2);
    EXPECT_EQ(*edit::typedTime(labels, 4, half, "24"), 48);
    EXPECT_EQ(*edit::typedTime(labels, 2, half, "0"), 0);
    EXPECT_EQ(edit::typedTime(labels, 4, half, "7").problem().message,
              "Čas „7“ leží mimo rozsah: zadejte čas od 07,50 do 24,00 h.");
    EXPECT_FALSE(edit::typedTime(labels, 4, half, "24,5"));
    Schedule none;
    none.periodStart = "00,00";
    none.periodEnd = "0,0";
    Design entered;
    entered.schedule = none;
    EXPECT_EQ(edit::zeroPeriodRefused(none)->message, edit::closeEnteredRows(entered).problem().message);
    none.periodEnd = "24,0";
    EXPECT_FALSE(edit::zeroPeriodRefused(none));
}

// A row follows one with both times, short of 24 h; a time written by a
// bar never lies before the time above it.
TEST(DesignEditor, WhatABarWritesAndWhenARowFollows)
{
    ScheduleLabels labels;
    labels.cas = {"", "00,00", "05,00", "05,00", "", "", " "};
    const Fixed4 half = Fixed4::fromRaw(Fixed4::scale / 2);
    struct Follows {
        int n;
        bool follows;
    };
    for (const auto [n, follows] : {Follows{2, true}, Follows{4, false}, Follows{6, false}})
        EXPECT_EQ(edit::rowMayFollow(labels, n), follows) << n;
    labels.cas[4] = "24,00";
    EXPECT_FALSE(edit::rowMayFollow(labels, 4));
    labels.cas[4] = "24";  // as a preset writes it
    EXPECT_FALSE(edit::rowMayFollow(labels, 4));

    EXPECT_EQ(edit::timeWritten(labels, 1, 3, half), "01,50");
    EXPECT_EQ(edit::timeWritten(labels, 3, 12, half), "06,00");
    EXPECT_EQ(edit::timeWritten(labels, 3, 4, half), "05,00");  // limits crossed: the time above stays the least
}

// Typed blocks pass through a single block within the day, which is the one
// window; the window kept beside the final blocks is the one they began
// from, as the calculator keeps it.
TEST(DesignEditor, BlocksTypedKeepTheWindowTheyBeganFrom)
{
    const Design before = presetOne();
    auto typed = edit::setHeatingBlocks(before, {{"22", "24"}}, before);
    ASSERT_TRUE(typed);
    EXPECT_TRUE(typed->heatingBlocks.empty());
    EXPECT_EQ(typed->heatStart, "22,0");
    typed = edit::setHeatingBlocks(*typed, {{"22", "6"}}, before);
    ASSERT_TRUE(typed) << typed.problem().message;
    EXPECT_EQ(typed->heatingBlocks, (std::vector<HeatingBlock>{{44, 12}}));
    EXPECT_EQ(writeDesignText(*typed).value(), writeDesignText(withHeatingBlocks(before, {{44, 12}})).value());
    const Design back = edit::oneWindow(*typed, before);
    EXPECT_EQ(back.heatStart, "00,00");
    EXPECT_EQ(back.heatEnd, "24,0");
    EXPECT_TRUE(back.heatingBlocks.empty());

    // Overlaps name both blocks by their rows as typed, a blank row between.
    const auto overlap = edit::setHeatingBlocks(before, {{"22", "6"}, {"", ""}, {"5", "7"}}, before);
    ASSERT_FALSE(overlap);
    EXPECT_EQ(overlap.problem().message, "Bloky ohřevu 22,0–06,0 a 05,0–07,0 se překrývají.");
    EXPECT_EQ(overlap.problem().fields, (std::vector<DesignField>{{Kind::BlockStart, 0},
                                                                   {Kind::BlockEnd, 0},
                                                                   {Kind::BlockStart, 2},
                                                                   {Kind::BlockEnd, 2}}));
    const auto none = edit::setHeatingBlocks(before, {{"24", "0"}}, before);
    ASSERT_FALSE(none);
    EXPECT_EQ(none.problem().fields, (std::vector<DesignField>{{Kind::BlockStart, 0}, {Kind::BlockEnd, 0}}));
}

// "Konec intervalů" on rows entered in the schedule window: refused in the
// window's words while the rows cannot be calculated, the interval of no
// draw appended where the last row stops short of the period end.
TEST(DesignEditor, EnteredRowsCloseWithTheirAppendedInterval)
{
    auto entered = [](std::string periodEnd, std::vector<ScheduleInterval> rows) {
        Design design;
        design.schedule.periodEnd = std::move(periodEnd);
        design.schedule.intervals = std::move(rows);
        return design;
    };
    const auto shortOfTheEnd = edit::closeEnteredRows(entered("24,0", {{"00,00", "06,00", "300"}, {"06,00", "16,50", "0"}}));
    ASSERT_TRUE(shortOfTheEnd) << shortOfTheEnd.problem().message;
    EXPECT_TRUE(shortOfTheEnd->pridanKonec);
    EXPECT_EQ(shortOfTheEnd->schedule.intervals.back(), (ScheduleInterval{"16,50", "24,0", "0"}));

    const auto toTheEnd = edit::closeEnteredRows(entered("12,0", {{"00,00", "12,00", "300"}}));
    ASSERT_TRUE(toTheEnd) << toTheEnd.problem().message;
    EXPECT_FALSE(toTheEnd->pridanKonec);
    EXPECT_EQ(toTheEnd->schedule.intervals.size(), 1u);

    const std::pair<Design, std::string> refused[] = {
        {entered("00,0", {{"00,00", "00,00", "0"}}),
         "Perioda odběru vody má nulovou délku. Nastavte nejdříve její konec."},
        {entered("12,0", {{"00,00", "06,00", "10"}, {"06,00", "17,00", "20"}}),
         "Čas 17,00 v 2. řádku leží za koncem periody odběru 12,0 h. Prodlužte periodu, nebo čas upravte."},
        {entered("24,0", {{"00,00", "06,00", "10"}, {"05,00", "17,00", "20"}}),
         "2. řádek rozpisu začíná v 05,00, ale předchozí řádek končí v 06,00: řádky musí navazovat."},
    };
    for (const auto& [design, message] : refused) {
        const auto closed = edit::closeEnteredRows(design);
        ASSERT_FALSE(closed) << design.schedule.intervals.back().end;
        EXPECT_EQ(closed.problem().message, message);
    }
}

// The rows being entered, as the schedule window's labels hold them: index
// 0 unused, times cas[1..], volumes at the even indices.
ScheduleLabels enteredLabels(std::vector<std::string> cas, std::vector<std::string> spotreba)
{
    ScheduleLabels labels;
    labels.cas = std::move(cas);
    labels.spotreba = std::move(spotreba);
    labels.cas.resize(35);
    labels.spotreba.resize(35);
    return labels;
}

TEST(DesignEditor, RowsBeingEnteredMoveAsTheWindowMovesThem)
{
    // A time set at label 3 pushes the later labels that do not lie after it.
    const auto pushed = edit::withLaterTimesPushed(
        enteredLabels({"", "00,00", "06,00", "09,00", "08,00", "10,00", "12,00"}, {}), 3, 6);
    EXPECT_EQ(std::vector<std::string>(pushed.cas.begin(), pushed.cas.begin() + 7),
              (std::vector<std::string>{"", "00,00", "06,00", "09,00", "09,00", "10,00", "12,00"}));
    // Past `highest` nothing moves.
    const auto capped = edit::withLaterTimesPushed(enteredLabels({"", "00,00", "20,00", "05,00"}, {}), 2, 2);
    EXPECT_EQ(capped.cas[3], "05,00");
    // A row opened from 27 h whose end is not chosen yet: an earlier end
    // moved to 3,5 h leaves that end blank, and a blank of spaces too.
    for (const std::string blank : {"", " "}) {
        const auto open = edit::withLaterTimesPushed(
            enteredLabels({"", "00,00", "03,50", "00,50", "27,00", "27,00", blank}, {}), 2, 6);
        EXPECT_EQ(std::vector<std::string>(open.cas.begin() + 1, open.cas.begin() + 7),
                  (std::vector<std::string>{"00,00", "03,50", "03,50", "27,00", "27,00", blank}));
    }

    // Row 2 entered from 8 h after row 1 ended at 6 h: it moves to row 3 and
    // row 2 becomes the pause 6–8 h; the preset's plain "6" is rewritten.
    const auto paused = edit::withPauseRow(enteredLabels({"", "0", "6", "08,00", "12,00"}, {"", "", "100", "", "250"}), 4);
    EXPECT_EQ(std::vector<std::string>(paused.cas.begin() + 1, paused.cas.begin() + 7),
              (std::vector<std::string>{"0", "6", "06,00", "08,00", "08,00", "12,00"}));
    EXPECT_EQ(paused.spotreba[4], "0");

    // The first draw from 5 h: row 1 is the pause from 0 h, the draw row 2.
    const auto late = edit::withLateFirstDrawMoved(enteredLabels({"", "05,00", "07,00"}, {"", "", "120"}),
                                                   Fixed4::fromRaw(5000));
    EXPECT_EQ(std::vector<std::string>(late.cas.begin() + 1, late.cas.begin() + 5),
              (std::vector<std::string>{"00,00", "05,00", "05,00", "07,00"}));
    EXPECT_EQ(late.spotreba[2], "0");
    EXPECT_EQ(late.spotreba[4], "120");

    // Three rows reopened, room made at row 2: rows 2 and 3 move down.
    const auto moved = edit::withRowsMovedDown(
        enteredLabels({"", "0", "5", "5", "17", "17", "24"}, {"", "", "10", "", "20", "", "30"}), 2, 3);
    EXPECT_EQ(std::vector<std::string>(moved.cas.begin() + 1, moved.cas.begin() + 9),
              (std::vector<std::string>{"0", "5", "5", "17", "5", "17", "17", "24"}));
    EXPECT_EQ(moved.spotreba[6], "20");
    EXPECT_EQ(moved.spotreba[8], "30");
}

TEST(DesignEditor, AVolumeSetTellsThePauseAndTheLateFirstDraw)
{
    struct Case {
        ScheduleLabels labels;
        int n;
        bool pause;
        bool late;
        bool refused;
    };
    auto withStart = [](ScheduleLabels labels, std::string periodStart) {
        labels.periodStart = std::move(periodStart);
        return labels;
    };
    std::vector<std::string> sixteenRows(33);
    for (int i = 1; i <= 30; ++i)
        sixteenRows[static_cast<std::size_t>(i)] = "0" + std::to_string((i / 2) % 10) + ",00";
    sixteenRows[31] = "20,00";
    sixteenRows[32] = "22,00";
    const Case cases[] = {
        {withStart(enteredLabels({"", "00,00", "06,00", "06,00", "09,00"}, {}), "00,00"), 4, false, false, false},
        {withStart(enteredLabels({"", "00,00", "06,00", "08,00", "09,00"}, {}), "00,00"), 4, true, false, false},
        // The first row's volume never makes a pause; a preset's "0" is the period start.
        {withStart(enteredLabels({"", "0", "06,00"}, {}), "00,00"), 2, false, false, false},
        {withStart(enteredLabels({"", "05,00", "06,00"}, {}), "00,00"), 2, false, true, false},
        // The row's end not set yet: nothing to tell about a pause.
        {withStart(enteredLabels({"", "00,00", "06,00", "08,00", ""}, {}), "00,00"), 4, false, false, false},
        {withStart(enteredLabels(sixteenRows, {}), "00,00"), 32, true, false, true},
    };
    for (const Case& c : cases) {
        const edit::VolumeSet set = edit::volumeSet(c.labels, c.n);
        EXPECT_EQ(set.pause, c.pause) << c.n << " " << c.labels.cas[static_cast<std::size_t>(c.n - 1)];
        EXPECT_EQ(set.lateFirstDraw, c.late) << c.labels.cas[1];
        EXPECT_EQ(set.refused.has_value(), c.refused) << c.n;
    }
    const Fixed4 halfHour = Fixed4::fromRaw(5000);
    auto fromPeriodStart = enteredLabels({"", "", "06,00", ""}, {});
    fromPeriodStart.periodStart = "02,00";
    EXPECT_EQ(edit::earliestTime(fromPeriodStart, 1, halfHour), 4);
    EXPECT_EQ(edit::earliestTime(fromPeriodStart, 2, halfHour), 4);  // its start not set yet
    EXPECT_EQ(edit::earliestTime(fromPeriodStart, 3, halfHour), 12);
    EXPECT_FALSE(edit::nextRowRefused(30));
    EXPECT_TRUE(edit::nextRowRefused(32));
    EXPECT_FALSE(edit::noRoomToMoveDown(3, 15));
    EXPECT_EQ(edit::noRoomToMoveDown(3, 16)->message,
              "Rozpis už má 16 intervalů a 3. řádek nemá kam posunout. Odeberte poslední interval, nebo změnu vraťte.");
    EXPECT_TRUE(edit::lastRowRemovalRefused(1));
    EXPECT_FALSE(edit::lastRowRemovalRefused(2));
}

TEST(DesignEditor, TheLastRowStays)
{
    Design design;
    design.schedule.intervals = {{"00,00", "24,0", "100"}};
    const auto removed = edit::removeRow(design, 0);
    ASSERT_FALSE(removed);
    EXPECT_EQ(removed.problem().fields, (std::vector<DesignField>{{Kind::RowVolume, 0}}));
}

// ---- Random sequences of edits ----

double hoursOf(const std::string& text)
{
    return parseDouble(text).value();
}

// The storage energy reckoned from the design alone: the demand at every
// row end and block edge along the day (water in proportion to the time of
// its row, losses evenly over the period), the supply rising with the hours
// heated, raised by the largest deficit, E the largest excess up to the end
// of heating. The calculation raises in whole 0,25 kWh steps, so it may lie
// up to one step below, and the rounding of cut parts' volumes a little
// either way.
double independentEnergy(const Design& design)
{
    const double period = hoursOf(design.schedule.periodEnd);
    const double rise = design.outlet - design.cold;
    double litres = 0;
    for (const ScheduleInterval& row : design.schedule.intervals)
        litres += hoursOf(row.volume);
    const double water = 1.163 * litres * rise / 1000;
    const double heat = water * (1 + design.losses / 100.0);
    const double lossPerHour = (heat - water) / period;

    std::vector<std::pair<double, double>> heated;  // on the clock, a block across midnight split in two
    double dayStart = 0;
    const bool inBlocks = !design.heatingBlocks.empty();
    if (inBlocks) {
        for (const HeatingBlock& block : design.heatingBlocks) {
            if (block.acrossMidnight() && block.start == dayHalfHours) {
                heated.push_back({0, block.end / 2.0});  // 24,0–01,0 is the first hour of the day
            } else if (block.acrossMidnight()) {
                dayStart = block.start / 2.0;
                heated.push_back({block.start / 2.0, 24});
                heated.push_back({0, block.end / 2.0});
            } else {
                heated.push_back({block.start / 2.0, block.end / 2.0});
            }
        }
    } else {
        heated.push_back({hoursOf(design.heatStart), hoursOf(design.heatEnd)});
    }
    const auto day = [&](double clock) { return clock >= dayStart ? clock - dayStart : clock + 24 - dayStart; };
    double hours = 0;
    double first = 1e9;
    double last = 0;
    for (const auto& [from, to] : heated) {
        hours += to - from;
        first = std::min(first, day(from));
        last = std::max(last, to == dayStart ? 24.0 : day(to) == 0 ? 24.0 : day(to));
    }
    if (dayStart == 0) {
        first = heated.front().first;
        last = heated.front().second;
        for (const auto& [from, to] : heated) {
            first = std::min(first, from);
            last = std::max(last, to);
        }
    }
    const auto demandAt = [&](double t) {  // t on the day's axis
        double drawn = 0;
        for (const ScheduleInterval& row : design.schedule.intervals) {
            double from = hoursOf(row.start);
            double to = hoursOf(row.end);
            if (dayStart != 0) {
                // Rows before the day's start come after midnight.
                from = day(from);
                to = to <= dayStart ? to + 24 - dayStart : to - dayStart;
                if (from > to)
                    from = 0;  // the row the day's start cuts: its part from the start
            }
            const double volume = hoursOf(row.volume);
            const double inside = std::clamp(t, from, to) - from;
            drawn += volume * inside / (to - from);
            if (dayStart != 0 && hoursOf(row.start) < dayStart && hoursOf(row.end) > dayStart) {
                // The cut row's part before the day's start lies at the day's end.
                const double before = dayStart - hoursOf(row.start);
                const double whole = hoursOf(row.end) - hoursOf(row.start);
                const double startsAt = 24 - before;
                drawn = drawn - volume * inside / (to - from) + volume * (std::clamp(t, 0.0, to) / whole) +
                        volume * (std::clamp(t, startsAt, 24.0) - startsAt) / whole;
            }
        }
        return 1.163 * drawn * rise / 1000 + lossPerHour * t;
    };
    const auto supplyAt = [&](double t) {
        if (!inBlocks)
            return heat * (t - first) / (last - first);
        double done = 0;
        for (const auto& [from, to] : heated) {
            const double a = day(from);
            const double b = to == dayStart && dayStart != 0 ? 24 : (day(to) == 0 && to != 0 ? 24 : day(to));
            done += std::clamp(t, a, std::max(a, b)) - a;
        }
        return heat * done / hours;
    };
    // Every row end and block edge on the day's axis, within the period.
    std::vector<double> ends;
    for (const ScheduleInterval& row : design.schedule.intervals)
        ends.push_back(dayStart != 0 ? (hoursOf(row.end) <= dayStart ? hoursOf(row.end) + 24 - dayStart
                                                                      : hoursOf(row.end) - dayStart)
                                     : hoursOf(row.end));
    ends.push_back(first);
    ends.push_back(last);
    for (const auto& [from, to] : heated) {
        ends.push_back(day(from));
        ends.push_back(day(to) == 0 ? 24 : day(to));
    }
    double raise = 0;
    for (double t : ends)
        if (t >= first && (t <= period || !inBlocks))
            raise = std::max(raise, demandAt(t) - supplyAt(t));
    double energy = 0;
    for (double t : ends)
        if (t >= first && t <= last)
            energy = std::max(energy, supplyAt(t) + raise - demandAt(t));
    return energy;
}

std::string randomTime(std::mt19937& random, int maxHalfHours)
{
    auto uniform = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const int half = uniform(0, maxHalfHours);
    switch (uniform(0, 5)) {
    case 0:
        return std::to_string(half / 2) + ":" + (half % 2 ? "30" : "00");
    case 1:
        return std::to_string(uniform(0, 24)) + ":" + std::to_string(uniform(0, 59));  // mostly off the step
    case 2:
        return "x" + std::to_string(half);
    default:
        return std::to_string(half / 2) + (half % 2 ? ",5" : "");
    }
}

// One random edit, as a designer might make it (mistypes included).
Outcome<Design> randomEdit(std::mt19937& random, const Design& design, const Design& before)
{
    auto uniform = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const int rows = static_cast<int>(design.schedule.intervals.size());
    const auto row = static_cast<std::size_t>(uniform(0, rows));  // sometimes past the last
    switch (uniform(0, 13)) {
    case 0:
    case 1:
        return edit::setRowTime(design, row, uniform(0, 1) == 0, randomTime(random, 96));
    case 2:
    case 3: {
        // Now and then a large building's row, up to what a day may draw.
        const int kind = uniform(0, 9);
        return edit::setRowVolume(design, row,
                                  kind == 0   ? "1,5"
                                  : kind <= 2 ? std::to_string(uniform(0, parameters::largestVolume))
                                              : std::to_string(uniform(0, 400) * 10));
    }
    case 4:
        return edit::openAppendedRow(design);
    case 5:
        return edit::removeRow(design, row);
    case 6:
        return edit::loadPreset(design, uniform(1, presetCurveCount)).design;
    case 7:
        return edit::setPeriodEnd(design, randomTime(random, 96));
    case 8:
        return edit::setStepMinutes(design, std::to_string(uniform(0, 61)));
    case 9:
        return edit::setWholeParameter(design, uniform(0, 1) ? parameters::cold : parameters::outlet,
                                       std::to_string(uniform(0, 170)));
    case 10:
        return edit::setHeatingTime(design, uniform(0, 1) == 0, randomTime(random, 96));
    case 11: {
        std::vector<edit::TypedBlock> blocks;
        const int count = uniform(1, 4);
        for (int b = 0; b < count; ++b)
            blocks.push_back({randomTime(random, 48), randomTime(random, 48)});
        return edit::setHeatingBlocks(design, blocks, before);
    }
    case 13: {
        const demand::Persons persons{uniform(1, 13000), uniform(0, 1) ? 82 : uniform(1, 100), uniform(0, 5000)};
        const auto day = demand::byPersons(persons, demand::residentialProfile);
        if (!day)
            return day.problem();
        return edit::fromDemand(design, *day, persons);
    }
    default:
        return uniform(0, 1) ? edit::oneWindow(design, before)
                             : edit::setHeatingWindow(design, uniform(0, 47), uniform(0, 48));
    }
}

// Days above 16 bits run the same method: a block of 200 flats, and a
// 1 000 000 l day over one window, across midnight and in blocks, each
// within one raise step of the largest gap and saved and opened alike.
TEST(DesignEditor, LargeBuildingsAreComputedAsSmallOnes)
{
    const demand::Persons flats{500, 82, 200};
    const demand::Persons largest{12500, 80, 0};
    struct Case {
        demand::Persons persons;
        std::vector<edit::TypedBlock> blocks;
    };
    const Case cases[] = {
        {flats, {}},
        {largest, {}},
        {largest, {{"22", "6"}}},
        {largest, {{"0", "6"}, {"13", "15"}, {"22", "24"}}},
        {flats, {{"22", "6"}, {"13", "15"}}},
    };
    for (const Case& c : cases) {
        const auto day = demand::byPersons(c.persons, demand::residentialProfile);
        ASSERT_TRUE(day) << day.problem().message;
        auto design = edit::fromDemand(Design{}, *day, c.persons);
        ASSERT_TRUE(design) << design.problem().message;
        if (!c.blocks.empty())
            design = edit::setHeatingBlocks(*design, c.blocks, *design);
        ASSERT_TRUE(design) << design.problem().message;
        EXPECT_EQ(designTotalVolume(*design), day->litres);
        const auto text = writeDesignText(*design);
        ASSERT_TRUE(text) << text.problem().message;
        const auto read = readDesignText(*text);
        ASSERT_TRUE(read) << read.problem().message;
        EXPECT_EQ(*read, *design);
        const auto result = computeDesign(*design);
        ASSERT_TRUE(result) << result.problem().message;
        const double expected = independentEnergy(*design);
        EXPECT_LE(result->sizing.energieZasobniku, expected + 0.05) << *text;
        EXPECT_GE(result->sizing.energieZasobniku, expected - 0.25 - 0.05) << *text;
    }
    // Above the largest day the editor names the limit.
    const auto day = demand::byPersons(largest, demand::residentialProfile);
    const auto more = edit::setRowVolume(*edit::fromDemand(Design{}, *day, largest), 0, "1");
    ASSERT_FALSE(more);
    EXPECT_EQ(more.problem().message, "Objem „1“ leží mimo rozsah: zadejte 0 až 0 l.");
}

TEST(DesignEditorProperties, EveryDesignGivenIsSavedOpenedAndComputedAlike)
{
    std::mt19937 random(20261214);
    int computed = 0;
    int inBlocks = 0;
    for (int sequence = 0; sequence < 1000; ++sequence) {
        Design design = edit::loadPreset(Design{}, 1 + sequence % presetCurveCount).design;
        Design before = design;
        for (int step = 0; step < 30; ++step) {
            auto next = randomEdit(random, design, before);
            if (!next) {
                ASSERT_FALSE(next.problem().message.empty());
                continue;
            }
            if (next->heatingBlocks.empty())
                before = *next;
            design = std::move(next).value();
            const std::string where = "sequence " + std::to_string(sequence) + " step " + std::to_string(step);
            const auto problem = checkDesign(design);
            ASSERT_FALSE(problem) << where << ": " << problem->message;
            const auto text = writeDesignText(design);
            ASSERT_TRUE(text) << where << ": " << text.problem().message;
            const auto read = readDesignText(*text);
            ASSERT_TRUE(read) << where << ": " << read.problem().message << "\n" << *text;
            ASSERT_EQ(*read, design) << where << "\n" << *text;

            const auto result = computeDesign(design);
            const auto again = computeDesign(*read);
            ASSERT_EQ(result.ok(), again.ok()) << where;
            if (!result)
                continue;
            EXPECT_EQ(result->sizing.energyText, again->sizing.energyText) << where;
            EXPECT_EQ(result->sizing.volumeText, again->sizing.volumeText) << where;
            EXPECT_EQ(result->sizing.powerText, again->sizing.powerText) << where;
            // Presets over a shorter period heated in one window keep their
            // described reckoning, where rows past the period still count.
            if (isPresetSchedule(design) && design.heatingBlocks.empty() && hoursOf(design.schedule.periodEnd) < 24)
                continue;
            ++computed;
            inBlocks += design.heatingBlocks.empty() ? 0 : 1;
            const double expected = independentEnergy(design);
            // A cut part's volume is rounded to a tenth of a litre: a few
            // thousandths of a kWh at the steepest temperature rise.
            EXPECT_LE(result->sizing.energieZasobniku, expected + 0.05) << where << "\n" << *text;
            EXPECT_GE(result->sizing.energieZasobniku, expected - 0.25 - 0.05) << where << "\n" << *text;
            if (testing::Test::HasFailure())
                return;
        }
    }
    // The sequences reached calculations, in one window and in blocks.
    EXPECT_GT(computed, 1000);
    EXPECT_GT(inBlocks, 100);
}

}  // namespace
}  // namespace termiva
