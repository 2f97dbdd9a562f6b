/*
 * Makes a Schedule from the schedule window's labels and checks that its rows form one unbroken
 * run over the period. readSchedule only picks texts by their index and parses none of them.
 * checkScheduleOrder reads the times and stops at the first problem, naming the row and the fields
 * concerned. Volume texts pass through both steps without being read as numbers.
 */
#include "schedule.h"

#include "number_format.h"
#include "number_parse.h"

namespace termiva {
Outcome<Schedule> readSchedule(const ScheduleLabels& labels)
{
    // Checked before any index is computed, so the sizes below stay small and positive. The
    // message shows twice the row count, widened to 64 bits so that an extreme count cannot
    // overflow.
    if (labels.rows < 1 || labels.rows > Schedule::maxRows)
        return Problem{"Rozpis odběru nemá žádný úplný interval (počet časových údajů „" +
                       plainText(std::int64_t{2} * labels.rows) + "“)."};
    const int rows = labels.rows + (labels.pridanKonec ? 1 : 0);
    // Index 0 is unused, so k rows need 2k + 1 entries: 3 rows and an appended one make 4, which
    // need 9, indexes 0 to 8.
    const auto needed = static_cast<std::size_t>(2 * rows + 1);
    if (labels.cas.size() < needed || labels.spotreba.size() < needed)
        return Problem{"Rozpis odběru má víc intervalů, než kolik má okno řádků."};

    Schedule schedule;
    schedule.periodStart = labels.periodStart;
    schedule.periodEnd = labels.periodEnd;
    schedule.intervals.reserve(static_cast<std::size_t>(rows));
    for (int row = 1; row <= rows; ++row) {
        // Row 3 takes its start from cas[5], its end from cas[6] and its volume from spotreba[6].
        const auto end = static_cast<std::size_t>(2 * row);
        schedule.intervals.push_back({labels.cas[end - 1], labels.cas[end], labels.spotreba[end]});
    }
    return schedule;
}

std::optional<Problem> checkScheduleOrder(const Schedule& schedule)
{
    const auto& rows = schedule.intervals;
    if (rows.empty())
        return Problem{"Rozpis odběru nemá žádný interval."};
    const auto periodStart = parseFixed4(schedule.periodStart);
    const auto periodEnd = parseFixed4(schedule.periodEnd);
    if (!periodStart || !periodEnd)
        return Problem{"Perioda odběru " + schedule.periodStart + " až " + schedule.periodEnd + " h není zadána časy."};

    using Kind = DesignField::Kind;
    // Empty only while the first row is checked; afterwards it holds the end of the row before,
    // which also serves as the start when the two texts are equal.
    std::optional<Fixed4> previousEnd;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const ScheduleInterval& row = rows[r];
        const int index = static_cast<int>(r);
        // Named only in a problem.
        const auto name = [r] { return std::to_string(r + 1) + ". řádek rozpisu"; };
        // A row mostly starts with the text the previous one ends with.
        const auto start = r > 0 && row.start == rows[r - 1].end ? previousEnd : parseFixed4(row.start);
        const auto end = parseFixed4(row.end);
        // When neither time can be read, only the start is marked.
        if (!start || !end)
            return fieldProblem(name() + " nemá oba časy (" + row.start + " – " + row.end + "). Zadejte je posuvníky.",
                              {{start ? Kind::RowEnd : Kind::RowStart, index}});
        if (!previousEnd && *start != *periodStart)
            return fieldProblem(name() + " začíná v " + row.start + ", ne na začátku periody " + schedule.periodStart +
                                  " h.",
                              {{Kind::RowStart, index}});
        // Values are compared, not texts, so "5" may follow "05,00". A gap and an overlap are both
        // refused here, and both edges are marked because either may be the one to move.
        if (previousEnd && *start != *previousEnd)
            return fieldProblem(name() + " začíná v " + row.start + ", ale předchozí řádek končí v " + rows[r - 1].end +
                                  ": řádky musí navazovat.",
                              {{Kind::RowEnd, index - 1}, {Kind::RowStart, index}});
        if (*end < *start)
            return fieldProblem(name() + " končí v " + row.end + " dřív, než začíná (" + row.start + ").",
                              {{Kind::RowStart, index}, {Kind::RowEnd, index}});
        if (*end == *start)
            return fieldProblem(
                name() + " začíná i končí v " + row.start + ", interval nemá žádnou délku. Posuňte jeho konec.",
                {{Kind::RowEnd, index}});
        // Reached only when the row passed every check, so the next row is measured against an end
        // already known to be in order.
        previousEnd = *end;
    }
    // There is at least one row, so previousEnd is set. Only falling short is refused: rows ending
    // at 24 pass for a period to 20, while rows ending at 20 do not for a period to 24.
    if (*previousEnd < *periodEnd)
        return fieldProblem(std::to_string(rows.size()) + ". řádek rozpisu, poslední, končí v " + rows.back().end +
                              " před koncem periody " + schedule.periodEnd + " h.",
                          {{Kind::RowEnd, static_cast<int>(rows.size()) - 1}, {Kind::PeriodEnd, 0}});
    return std::nullopt;
}

Outcome<Schedule> readCheckedSchedule(const ScheduleLabels& labels)
{
    auto schedule = readSchedule(labels);
    if (!schedule)
        return schedule;
    // Runs only on a schedule that was read, and its problem replaces the schedule in the outcome.
    if (auto problem = checkScheduleOrder(*schedule))
        return *problem;
    return schedule;
}

}  // namespace termiva
