/*
 * Splits a schedule's text into lines and builds from its rows a list of intervals without gaps,
 * or a Czech phrase saying why a row is refused. FileLines walks the text through a view that
 * shrinks from the front. ScheduleRows takes the rows one by one through add, which carries the
 * last end and the running total from row to row, and finish then closes the list up to the
 * period's end. A refusal can leave a filler row or a raised count behind, so reading has to stop
 * there.
 */
#include "row_file.h"

#include "int16.h"
#include "number_format.h"
#include "typed_text.h"
#include "visible_text.h"

namespace termiva {

// m_rest only views the text, so the caller's text must outlive this object.
FileLines::FileLines(std::string_view text) : m_rest(text)
{
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (m_rest.starts_with(byteOrderMark))
        m_rest.remove_prefix(byteOrderMark.size());
}

std::optional<FileLines::Line> FileLines::next()
{
    if (m_rest.empty())
        return std::nullopt;
    Line line;
    line.whole = takeLine(m_rest);
    line.number = ++m_number;
    // Without a "#", find gives npos and substr takes the whole line. A line holding only a remark
    // gets empty content but still counts in number.
    line.content = trimBlanks(line.whole.substr(0, line.whole.find('#')));
    return line;
}

ScheduleRows::ScheduleRows(Fixed4 periodEnd, std::string periodEndText)
    : m_periodEnd(periodEnd), m_periodEndText(std::move(periodEndText))
{
}

std::string ScheduleRows::tooManyRows() const
{
    // The count includes filler rows the file does not show, so once one was inserted the phrase
    // mentions them.
    if (m_filledIn)
        return "rozpis by měl víc než " + std::to_string(Schedule::maxRows) +
               " intervalů (i s vloženými řádky bez odběru)";
    return "rozpis má víc než " + std::to_string(Schedule::maxRows) + " intervalů";
}

std::optional<std::string> ScheduleRows::add(const RowTime& start, const RowTime& end, std::int32_t volume, bool appended,
                                             bool last)
{
    if (end.value < start.value)
        return "konec " + visibleText(end.typed) + " je dřív než začátek " + visibleText(start.typed);
    // A row of no length is no interval: the windows never make one, and
    // computed as it stands it would hide the draw around it.
    if (end.value == start.value)
        return "konec " + visibleText(end.typed) + " je stejný jako začátek: řádek nemá žádnou délku";
    // A start equal to the previous end is accepted; a later one is a pause, filled below.
    if (m_rows > 0 && start.value < m_previousEnd)
        return "začátek " + visibleText(start.typed) + " je dřív než konec předchozího řádku " +
               visibleText(m_previousEndTyped);
    // After a row 06 to 07, a row 09 to 10 first puts in 07 to 09 with volume "0". The filler
    // counts towards maxRows like a typed row.
    if (!appended && start.value > m_previousEnd) {
        // A file typed by hand may leave out the rows of no draw: the
        // schedule window inserts one before a late first draw and in every
        // pause, and so does reading.
        m_filledIn = true;
        if (++m_rows > Schedule::maxRows)
            return tooManyRows();
        m_intervals.push_back({m_previousEndHeld, start.held, "0"});
    }
    // An appended row does not raise m_rows, so it may follow 16 counted rows as a 17th interval.
    if (appended) {
        if (!last)
            return "doplněný interval do konce periody musí být poslední řádek rozpisu";
        if (m_rows == 0 || start.value != m_previousEnd)
            return "doplněný interval musí začínat koncem předchozího řádku";
        if (end.value != m_periodEnd)
            return "doplněný interval musí končit koncem periody " + m_periodEndText;
        if (volume != 0)
            return "v doplněném intervalu se vodu neodebírá, objem musí být 0";
        m_appendedEnd = true;
    } else if (++m_rows > Schedule::maxRows) {
        return tooManyRows();
    }
    const auto total = addLitres(m_total, volume);
    if (!total)
        return "součet objemů je víc než " + std::to_string(maxRowVolume) + " l";
    m_total = *total;
    m_intervals.push_back({start.held, end.held, plainText(std::int64_t{volume})});
    m_previousEnd = end.value;
    // typed is a view, so its text is copied for the message a later call may need.
    m_previousEndTyped = std::string(end.typed);
    m_previousEndHeld = end.held;
    return std::nullopt;
}

std::optional<std::string> ScheduleRows::finish()
{
    if (m_intervals.empty())
        return "rozpis neobsahuje žádný interval";
    // Rows that stop before the period's end are closed as the schedule
    // window closes them: the rest of the period, no draw, appended.
    if (!m_appendedEnd && m_previousEnd < m_periodEnd) {
        // As with a written-out appended row, m_rows stays as it is. A last end at or past the
        // period's end adds nothing.
        m_intervals.push_back({m_previousEndHeld, m_periodEndText, "0"});
        m_appendedEnd = true;
    }
    return std::nullopt;
}

std::string rowFieldsProblem(std::size_t count)
{
    return "čekám " + quoted("začátek;konec;litry") + ", údajů je " + std::to_string(count);
}

std::string notATimeProblem(std::string_view field, std::string_view typed)
{
    return std::string(field) + " " + quoted(typed) + " není čas v hodinách";
}

std::string beyondPeriodProblem(std::string_view field, std::string_view typed, std::string_view periodEndText)
{
    return std::string(field) + " " + visibleText(typed) + " leží za koncem periody " + std::string(periodEndText) + " h";
}

std::string volumeNotWholeProblem(std::string_view typed)
{
    return "objem " + quoted(typed) + ": objemy jsou celé litry, bez desetinné čárky i bez oddělovače tisíců";
}

// The limit comes from the constant that the refusal of a too large total also prints, so both
// phrases name the same number.
std::string volumeTooLargeProblem(std::string_view typed)
{
    return "objem " + visibleText(typed) + " l je víc než " + std::to_string(maxRowVolume) + " l";
}

}  // namespace termiva
