#pragma once

#include "fixed4.h"
#include "parameters.h"
#include "schedule.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the files that hold a schedule share, a design file and a schedule
// file: their lines, and the rules their rows of "start;end;litres" keep.
// The messages are Czech phrases without the place; each file says where.
namespace termiva {

// The lines of a file's text, a byte-order mark at its start left out.
class FileLines {
public:
    explicit FileLines(std::string_view text);

    struct Line {
        int number = 0;          // from 1
        std::string_view whole;  // as it stands, without its end
        std::string_view content;  // before any "#", without the blanks around: empty for nothing to read
    };
    // The next line, every one in turn; nothing past the last.
    std::optional<Line> next();

private:
    std::string_view m_rest;
    int m_number = 0;
};

// A time of a row: the value every check reads, its text as the schedule
// window holds it, and as the file has it.
struct RowTime {
    Fixed4 value;
    std::string held;
    std::string_view typed;
};

// The rows of a schedule, taken one after another, as the schedule window
// would hold them: a pause before a row is filled with a row of no draw,
// and rows that stop before the period's end are closed by one more.
class ScheduleRows {
public:
    ScheduleRows(Fixed4 periodEnd, std::string periodEndText);

    // Takes the next row, or refuses it for its order, its length, the
    // number of rows or the total volume. An appended row is the interval
    // of no draw up to the period's end, written out: only as the last row.
    std::optional<std::string> add(const RowTime& start, const RowTime& end, std::int32_t volume, bool appended = false,
                                   bool last = false);
    // Once every row is taken: closes the schedule, or refuses one with no row.
    std::optional<std::string> finish();

    const std::vector<ScheduleInterval>& intervals() const { return m_intervals; }
    bool appendedEnd() const { return m_appendedEnd; }
    std::int32_t totalVolume() const { return m_total; }

private:
    std::string tooManyRows() const;

    Fixed4 m_periodEnd;
    std::string m_periodEndText;
    std::vector<ScheduleInterval> m_intervals;
    Fixed4 m_previousEnd;
    std::string m_previousEndTyped;
    std::string m_previousEndHeld = "00,00";  // the start of an inserted row
    int m_rows = 0;           // intervals without the appended one
    bool m_filledIn = false;  // rows of no draw inserted
    bool m_appendedEnd = false;
    std::int32_t m_total = 0;
};

// The faults of a row's fields that both files tell alike.
std::string rowFieldsProblem(std::size_t count);  // not three fields
std::string notATimeProblem(std::string_view field, std::string_view typed);
std::string beyondPeriodProblem(std::string_view field, std::string_view typed, std::string_view periodEndText);
std::string volumeNotWholeProblem(std::string_view typed);
std::string volumeTooLargeProblem(std::string_view typed);

// The most litres one row, and all rows together, may draw.
inline constexpr int maxRowVolume = parameters::largestVolume;

}  // namespace termiva
