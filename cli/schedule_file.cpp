#include "cli/schedule_file.h"

#include "cli/input_number.h"
#include "core/input_file.h"
#include "core/visible_text.h"
#include "core/number_format.h"
#include "core/number_parse.h"
#include "core/row_file.h"

#include <vector>

namespace termiva::cli {
namespace {

// Far beyond any schedule of 16 rows and its comments; stops a wrong path
// such as a device from being read without end.
constexpr std::size_t maxFileBytes = 1 << 20;

// What the file holds, as an error line shows it (visible_text.h).
std::string shown(std::string_view text)
{
    return visibleText(text);
}

// A file's name is cut later than a field: its end tells which file it is.
std::string shownPath(std::string_view path)
{
    return visibleText(path, 200);
}

// Where a fault lies: every problem line starts "name:line: ", and the
// faults only this file has go on with "field: ".
class LinePlace {
public:
    LinePlace(std::string_view fileName, int line) : m_fileName(fileName), m_line(line) {}
    Problem problem(std::string_view field, const std::string& message) const
    {
        return problem(std::string(field) + ": " + message);
    }
    // A fault told alike in a design file, which names its field itself.
    Problem problem(const std::string& message) const
    {
        return Problem{shownPath(m_fileName) + ":" + std::to_string(m_line) + ": " + message};
    }

private:
    std::string_view m_fileName;
    int m_line;
};

struct Time {
    Fixed4 value;      // the value of `text`, which is what the calculation reads
    std::string text;  // "05,50"
    std::string_view typed;
};

// The typed number with at most `decimals` digits after its comma or point.
std::string_view keepDecimals(std::string_view number, std::size_t decimals)
{
    const std::size_t point = number.find_first_of(",.");
    if (point == std::string_view::npos || number.size() - point - 1 <= decimals)
        return number;
    return number.substr(0, point + 1 + decimals);
}

// A time is held as the schedule window writes it, to hundredths of an hour,
// and every check reads the held value, so the table never disagrees with
// what was checked. The window's pattern rounds half away from zero, which
// the third decimal alone decides; cutting the typed text there first keeps a
// longer fraction from being rounded twice. A minus sign is refused outright:
// -0,001 would otherwise be held as "-00,00".
Outcome<Time> readTime(std::string_view typed, std::string_view field, const LinePlace& place,
                       const PeriodEnd& periodEnd)
{
    const auto value = parseUserNumber(typed);
    if (!value)
        return place.problem(notATimeProblem(field, typed));
    if (*value < Fixed4{})
        return place.problem(field, shown(typed) + " je záporný čas");
    Time time;
    time.typed = typed;
    time.text = formatPattern(*parseUserNumber(keepDecimals(typed, 3)), patterns::scheduleTime);
    // A held text too long to read back is far beyond any period too.
    const auto held = parseFixed4(time.text);
    if (!held || *held > periodEnd.value)
        return place.problem(beyondPeriodProblem(field, typed, periodEnd.text));
    time.value = *held;
    return time;
}

// Whole litres in digits alone: "1.000" or "1,000" would otherwise pass as
// one litre, and "83,5" is no volume the schedule window can hold.
Outcome<std::int32_t> readVolume(std::string_view typed, const LinePlace& place)
{
    if (typed.find_first_of(",.") != std::string_view::npos && parseUserNumber(typed))
        return place.problem(volumeNotWholeProblem(typed));
    const auto value = parseUserNumber(typed);
    if (!value)
        return place.problem("objem", quoted(typed) + " není číslo");
    const std::string litres = shown(typed) + " l";
    if (*value < Fixed4{})
        return place.problem("objem", litres + " je záporný");
    if (!isWhole(*value))
        return place.problem("objem", litres + " není celý počet litrů");
    if (*value > Fixed4::fromInt(maxRowVolume))
        return place.problem(volumeTooLargeProblem(typed));
    return static_cast<std::int32_t>(value->raw() / Fixed4::scale);
}

}  // namespace

Outcome<LoadedSchedule> parseScheduleText(std::string_view text, std::string_view fileName, const PeriodEnd& periodEnd)
{
    ScheduleRows rows(periodEnd.value, periodEnd.text);
    FileLines lines(text);
    while (const auto line = lines.next()) {
        if (line->content.empty())
            continue;
        const LinePlace place(fileName, line->number);
        const std::vector<std::string_view> fields = splitFields(line->content);
        if (fields.size() != 3)
            return place.problem(rowFieldsProblem(fields.size()));
        const auto start = readTime(fields[0], "začátek", place, periodEnd);
        if (!start)
            return start.problem();
        const auto end = readTime(fields[1], "konec", place, periodEnd);
        if (!end)
            return end.problem();
        const auto volume = readVolume(fields[2], place);
        if (!volume)
            return volume.problem();
        if (auto problem = rows.add({start->value, start->text, start->typed}, {end->value, end->text, end->typed}, *volume))
            return place.problem(*problem);
    }
    if (auto problem = rows.finish())
        return Problem{shownPath(fileName) + ": " + *problem};

    LoadedSchedule loaded;
    loaded.schedule.periodEnd = periodEnd.text;
    loaded.schedule.intervals = rows.intervals();
    loaded.pridanKonec = rows.appendedEnd();
    loaded.objemCelkem = rows.totalVolume();
    return loaded;
}

Outcome<LoadedSchedule> readScheduleFile(const std::string& path, const PeriodEnd& periodEnd)
{
    const auto text = readInputFile(path, maxFileBytes, "rozpis");
    if (!text)
        return Problem{shownPath(path) + ": " + text.problem().message};
    if (text->size() > maxFileBytes)
        return Problem{shownPath(path) + ": soubor je na rozpis odběru příliš velký"};
    return parseScheduleText(*text, path, periodEnd);
}

}  // namespace termiva::cli
