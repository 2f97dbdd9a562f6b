#include "cli/schedule_file.h"

#include "cli/input_number.h"
#include "core/input_file.h"
#include "core/visible_text.h"
#include "core/int16.h"
#include "core/number_format.h"
#include "core/number_parse.h"

#include <limits>
#include <vector>

namespace termiva::cli {
namespace {

constexpr int maxVolume = std::numeric_limits<std::int16_t>::max();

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

// Where a fault lies: every problem line starts "name:line: field: ".
class LinePlace {
public:
    LinePlace(std::string_view fileName, int line) : m_fileName(fileName), m_line(line) {}
    Problem problem(std::string_view field, const std::string& message) const
    {
        return Problem{shownPath(m_fileName) + ":" + std::to_string(m_line) + ": " + std::string(field) + ": " +
                       message};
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
        return place.problem(field, quoted(typed) + " není číslo");
    if (*value < Fixed4{})
        return place.problem(field, shown(typed) + " je záporný čas");
    Time time;
    time.typed = typed;
    time.text = formatPattern(*parseUserNumber(keepDecimals(typed, 3)), patterns::scheduleTime);
    // A held text too long to read back is far beyond any period too.
    const auto held = parseFixed4(time.text);
    if (!held || *held > periodEnd.value)
        return place.problem(field, shown(typed) + " leží za koncem periody " + periodEnd.text);
    time.value = *held;
    return time;
}

// Whole litres in digits alone: "1.000" or "1,000" would otherwise pass as
// one litre, and "83,5" is no volume the schedule window can hold.
Outcome<std::int16_t> readVolume(std::string_view typed, const LinePlace& place)
{
    if (typed.find_first_of(",.") != std::string_view::npos && parseUserNumber(typed))
        return place.problem("objem", quoted(typed) + ": objemy jsou celé litry bez desetinné čárky a bez oddělovače tisíců");
    const auto value = parseUserNumber(typed);
    if (!value)
        return place.problem("objem", quoted(typed) + " není číslo");
    const std::string litres = shown(typed) + " l";
    if (*value < Fixed4{})
        return place.problem("objem", litres + " je záporný");
    if (!isWhole(*value))
        return place.problem("objem", litres + " není celý počet litrů");
    if (*value > Fixed4::fromInt(maxVolume))
        return place.problem("objem", litres + " je víc než " + std::to_string(maxVolume) + " l");
    return static_cast<std::int16_t>(value->raw() / Fixed4::scale);
}

}  // namespace

Outcome<LoadedSchedule> parseScheduleText(std::string_view text, std::string_view fileName, const PeriodEnd& periodEnd)
{
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, byteOrderMark.size()) == byteOrderMark)
        text.remove_prefix(byteOrderMark.size());

    LoadedSchedule loaded;
    loaded.schedule.periodEnd = periodEnd.text;
    std::vector<ScheduleInterval>& intervals = loaded.schedule.intervals;
    // Where the previous interval ended; the first one follows the period start.
    Fixed4 previousEnd;
    std::string previousEndText = loaded.schedule.periodStart;
    std::string_view previousEndTyped = "0";

    int lineNumber = 0;
    while (!text.empty()) {
        std::string_view line = takeLine(text);
        ++lineNumber;

        line = trimBlanks(line.substr(0, line.find('#')));
        if (line.empty())
            continue;
        const LinePlace place(fileName, lineNumber);
        const std::vector<std::string_view> fields = splitFields(line);
        if (fields.size() != 3)
            return place.problem("řádek", "čekám tři údaje " + quoted("začátek;konec;litry") + ", je jich " +
                                              std::to_string(fields.size()));
        const auto start = readTime(fields[0], "začátek", place, periodEnd);
        if (!start)
            return start.problem();
        const auto end = readTime(fields[1], "konec", place, periodEnd);
        if (!end)
            return end.problem();
        const auto volume = readVolume(fields[2], place);
        if (!volume)
            return volume.problem();
        if (start->value < previousEnd)
            return place.problem("začátek", shown(start->typed) + " je dřív než konec předchozího intervalu " +
                                                shown(previousEndTyped));
        if (end->value < start->value)
            return place.problem("konec",
                                 shown(end->typed) + " je dřív než začátek " + shown(start->typed));
        if (end->value == start->value)
            return place.problem("konec", shown(end->typed) + " je stejný jako začátek: interval nemá žádnou délku");

        // The window fills a gap before an interval with a row of no draw.
        if (start->value > previousEnd)
            intervals.push_back({previousEndText, start->text, "0"});
        intervals.push_back({start->text, end->text, plainText(std::int64_t{*volume})});
        if (intervals.size() > static_cast<std::size_t>(Schedule::maxRows))
            return place.problem("řádek", "rozpis by měl víc než " + std::to_string(Schedule::maxRows) +
                                              " řádků (i s vloženými řádky bez odběru)");
        const auto total = addInt16(loaded.objemCelkem, *volume);
        if (!total)
            return place.problem("objem", "součet objemů " + std::to_string(loaded.objemCelkem + *volume) +
                                              " l je víc než " + std::to_string(maxVolume) + " l");
        loaded.objemCelkem = *total;
        previousEnd = end->value;
        previousEndText = end->text;
        previousEndTyped = end->typed;
    }

    if (intervals.empty())
        return Problem{shownPath(fileName) + ": rozpis: neobsahuje žádný interval"};
    // Up to the period end the window appends one more interval of no draw,
    // beyond the rows the user filled in.
    if (previousEnd < periodEnd.value) {
        intervals.push_back({previousEndText, periodEnd.text, "0"});
        loaded.pridanKonec = true;
    }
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
