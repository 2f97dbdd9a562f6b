#include "design_file.h"

#include "input_file.h"
#include "int16.h"
#include "number_format.h"
#include "number_parse.h"
#include "schedule_entry.h"
#include "typed_text.h"
#include "visible_text.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <tuple>
#include <vector>

namespace termiva {
namespace {

constexpr std::string_view header = "termiva-navrh";
constexpr std::string_view scheduleKey = "rozpis";
constexpr std::string_view appendedMark = "doplněno";
constexpr int maxVolume = std::numeric_limits<std::int16_t>::max();

// A field as an error line or a message box may show it (visible_text.h).
std::string quoted(std::string_view text)
{
    return "„" + visibleText(text) + "“";
}

Problem lineProblem(int line, const std::string& message)
{
    return Problem{"řádek " + std::to_string(line) + ": " + message};
}

// Whether the bytes are UTF-8 text: no NUL, no control other than tab, and
// every sequence well formed (no overlong forms, no surrogates).
bool isUtf8Text(std::string_view line)
{
    for (std::size_t i = 0; i < line.size();) {
        const auto byte = static_cast<unsigned char>(line[i]);
        if (byte < 0x80) {
            if ((byte < 0x20 && byte != '\t' && byte != '\r') || byte == 0x7F)
                return false;
            ++i;
            continue;
        }
        char32_t code = 0;
        const std::size_t length = utf8SequenceAt(line.substr(i), code);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

// A number as people write it in a file: digits, at most one decimal comma
// or point, no sign. The decimals are counted, so that a volume or a time
// can refuse what it cannot hold.
struct TypedNumber {
    Fixed4 value;
    std::string text;  // with the decimal comma: the form the windows read
    int decimals = 0;
};

std::optional<TypedNumber> readNumber(std::string_view typed)
{
    TypedNumber number;
    bool separator = false;
    int digits = 0;
    for (char c : typed) {
        if (c >= '0' && c <= '9') {
            ++digits;
            if (separator)
                ++number.decimals;
            number.text += c;
        } else if ((c == ',' || c == '.') && !separator && digits > 0) {
            separator = true;
            number.text += ',';
        } else {
            return std::nullopt;
        }
    }
    // More than four decimals would be rounded on reading; nothing here needs them.
    if (digits == 0 || number.decimals > 4 || (separator && number.decimals == 0))
        return std::nullopt;
    const auto value = parseFixed4(number.text);
    if (!value)
        return std::nullopt;
    number.value = *value;
    return number;
}

// One "key: value" line before the schedule.
struct Item {
    std::string_view key;
    std::string_view value;
    int line = 0;
};

// One schedule line, as typed.
struct Row {
    std::vector<std::string_view> fields;
    int line = 0;
};

class DesignReader {
public:
    Outcome<DesignFile> read(std::string_view text);

private:
    std::optional<Problem> readLines(std::string_view text);
    std::optional<Problem> readItems();
    std::optional<Problem> readRows();
    std::optional<Problem> readRow(const Row& row, bool last);
    const Item* item(std::string_view key) const;
    Problem tooManyRows(int line) const;

    Outcome<Fixed4> whole(const Item& item, int min, int max, std::string_view unit, std::string& text) const;
    Outcome<Fixed4> halfHours(const Item& item, Fixed4 min, Fixed4 max, std::string& text) const;
    Outcome<TypedNumber> time(std::string_view field, std::string_view typed, int line) const;

    std::vector<Item> m_items;
    std::vector<Row> m_rows;
    int m_lastLine = 0;
    DesignFile m_design;
    Fixed4 m_periodEnd;
    Fixed4 m_previousEnd;
    std::string m_previousEndText;            // as typed, for messages
    std::string m_previousEndHeld = "00,00";  // as held, the start of an inserted row
    int m_intervals = 0;
    std::int16_t m_totalVolume = 0;  // l, the rows read so far
    bool m_filledIn = false;  // rows of no draw inserted
};

constexpr std::array itemKeys = {std::string_view{"konec periody"}, std::string_view{"krok"},
                                 std::string_view{"studená voda"},  std::string_view{"výstupní voda"},
                                 std::string_view{"ztráty"},        std::string_view{"začátek ohřevu"},
                                 std::string_view{"konec ohřevu"}};

std::optional<Problem> DesignReader::readLines(std::string_view text)
{
    bool headerSeen = false;
    bool inSchedule = false;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::string_view whole = takeLine(text);
        ++lineNumber;
        m_lastLine = lineNumber;
        if (!isUtf8Text(whole))
            return lineProblem(lineNumber, "není text v UTF-8, soubor nejspíš není návrh");
        const std::string_view line = trimBlanks(whole.substr(0, whole.find('#')));
        if (line.empty())
            continue;

        if (!headerSeen) {
            if (!line.starts_with(header))
                return lineProblem(lineNumber, "chybí záhlaví " + quoted(std::string(header) + " 1") +
                                                   ", soubor není návrh zásobníku");
            const std::string_view version = trimBlanks(line.substr(header.size()));
            if (version != std::to_string(designFormatVersion))
                return lineProblem(lineNumber, "verzi " + quoted(version) + " tento program nezná, čte verzi " +
                                                   std::to_string(designFormatVersion));
            headerSeen = true;
            continue;
        }
        if (inSchedule) {
            m_rows.push_back({splitFields(line), lineNumber});
            continue;
        }
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            return lineProblem(lineNumber, "čekám údaj ve tvaru " + quoted("název: hodnota") + ", je tu " +
                                               quoted(line));
        const std::string_view key = trimBlanks(line.substr(0, colon));
        const std::string_view value = trimBlanks(line.substr(colon + 1));
        if (key == scheduleKey) {
            if (!value.empty())
                return lineProblem(lineNumber, "řádky rozpisu patří pod " + quoted("rozpis:") + ", každý na svůj řádek");
            inSchedule = true;
            continue;
        }
        if (std::find(itemKeys.begin(), itemKeys.end(), key) == itemKeys.end())
            return lineProblem(lineNumber, "neznámý údaj " + quoted(key));
        if (const Item* earlier = item(key))
            return lineProblem(lineNumber, "údaj " + quoted(key) + " už stojí na řádku " + std::to_string(earlier->line));
        m_items.push_back({key, value, lineNumber});
    }
    if (!headerSeen)
        return Problem{"soubor je prázdný, návrh v něm není"};
    if (!inSchedule)
        return lineProblem(m_lastLine, "chybí rozpis odběru (řádek " + quoted("rozpis:") + " a pod ním intervaly)");
    return std::nullopt;
}

Problem DesignReader::tooManyRows(int line) const
{
    if (m_filledIn)
        return lineProblem(line, "rozpis by měl víc než " + std::to_string(Schedule::maxRows) +
                                     " intervalů (i s vloženými řádky bez odběru)");
    return lineProblem(line, "rozpis má víc než " + std::to_string(Schedule::maxRows) + " intervalů");
}

const Item* DesignReader::item(std::string_view key) const
{
    const auto found = std::find_if(m_items.begin(), m_items.end(), [&](const Item& i) { return i.key == key; });
    return found == m_items.end() ? nullptr : &*found;
}

Outcome<Fixed4> DesignReader::whole(const Item& item, int min, int max, std::string_view unit, std::string& text) const
{
    const auto number = readNumber(item.value);
    if (!number || !isWhole(number->value))
        return lineProblem(item.line, std::string(item.key) + ": " + quoted(item.value) + " není celé číslo");
    if (number->value < Fixed4::fromInt(min) || number->value > Fixed4::fromInt(max))
        return lineProblem(item.line, std::string(item.key) + ": " + std::string(item.value) + " je mimo rozsah " +
                                          std::to_string(min) + " až " + std::to_string(max) + " " + std::string(unit));
    text = plainText(number->value);
    return number->value;
}

Outcome<Fixed4> DesignReader::halfHours(const Item& item, Fixed4 min, Fixed4 max, std::string& text) const
{
    const auto number = readNumber(item.value);
    if (!number)
        return lineProblem(item.line, std::string(item.key) + ": " + quoted(item.value) + " není číslo");
    if (!isHalfHour(number->value))
        return lineProblem(item.line, std::string(item.key) + ": " + std::string(item.value) +
                                          " není celá ani půl hodina");
    if (number->value < min || number->value > max)
        return lineProblem(item.line, std::string(item.key) + ": " + std::string(item.value) + " je mimo rozsah " +
                                          plainText(min) + " až " + plainText(max) + " h");
    text = number->text;
    return number->value;
}

std::optional<Problem> DesignReader::readItems()
{
    for (const std::string_view key : itemKeys)
        if (!item(key))
            return lineProblem(m_lastLine, "chybí údaj " + quoted(std::string(key) + ": …"));

    std::string periodText;
    const auto period = halfHours(*item("konec periody"), Fixed4::fromRaw(Fixed4::scale / 2), Fixed4::fromInt(48),
                                  periodText);
    if (!period)
        return period.problem();
    m_periodEnd = *period;
    // The period label is always written in its own pattern.
    m_design.periodEnd = formatPattern(m_periodEnd, patterns::halfHour);
    m_design.schedule.periodEnd = m_design.periodEnd;

    const Item& step = *item("krok");
    const auto krok = readNumber(step.value);
    bool settable = false;
    for (int minutes = 1; krok && minutes <= 60 && !settable; ++minutes)
        settable = parseFixed4(schedule_entry::stepHoursText(minutes)) == krok->value;
    if (!settable)
        return lineProblem(step.line, "krok: " + quoted(step.value) + " h nelze nastavit, krok je 1 až 60 minut, " +
                                          schedule_entry::stepHoursText(1) + " až " +
                                          schedule_entry::stepHoursText(60) + " h");
    m_design.krok = krok->value;

    for (const auto& [key, min, max, unit, text] :
         {std::tuple{"studená voda", 5, 60, "°C", &m_design.cold}, std::tuple{"výstupní voda", 40, 160, "°C", &m_design.outlet},
          std::tuple{"ztráty", 0, 2500, "%", &m_design.losses}}) {
        const auto value = whole(*item(key), min, max, unit, *text);
        if (!value)
            return value.problem();
    }
    const auto start = halfHours(*item("začátek ohřevu"), Fixed4{}, m_periodEnd, m_design.heatStart);
    if (!start)
        return start.problem();
    const auto end = halfHours(*item("konec ohřevu"), Fixed4{}, m_periodEnd, m_design.heatEnd);
    if (!end)
        return end.problem();
    return std::nullopt;
}

// The schedule window holds times to hundredths; a preset's times are whole
// hours, and the appended interval ends at the period's own text. Each is
// kept as written, with the decimal comma.
Outcome<TypedNumber> DesignReader::time(std::string_view field, std::string_view typed, int line) const
{
    const auto number = readNumber(typed);
    if (!number)
        return lineProblem(line, std::string(field) + " " + quoted(typed) + " není čas v hodinách");
    if (number->decimals > 2)
        return lineProblem(line, std::string(field) + " " + std::string(typed) +
                                     ": čas se zadává nejvýš na setiny hodiny");
    // A preset curve runs to 24 h whatever the period; nothing goes further.
    const Fixed4 limit = std::max(m_periodEnd, Fixed4::fromInt(24));
    if (number->value > limit)
        return lineProblem(line, std::string(field) + " " + std::string(typed) + " leží za koncem periody " +
                                     m_design.periodEnd + " h");
    return *number;
}

std::optional<Problem> DesignReader::readRow(const Row& row, bool last)
{
    const auto& fields = row.fields;
    const bool appended = fields.size() == 4 && fields[3] == appendedMark;
    if (fields.size() != 3 && !appended) {
        if (fields.size() == 4)
            return lineProblem(row.line, "čtvrtý údaj řádku může být jen " + quoted(appendedMark) + ", je tu " +
                                             quoted(fields[3]));
        return lineProblem(row.line, "čekám " + quoted("začátek;konec;litry") + ", údajů je " +
                                         std::to_string(fields.size()));
    }
    const auto start = time("začátek", fields[0], row.line);
    if (!start)
        return start.problem();
    const auto end = time("konec", fields[1], row.line);
    if (!end)
        return end.problem();
    const auto volume = readNumber(fields[2]);
    if (!volume || !isWhole(volume->value) || volume->text.find(',') != std::string::npos)
        return lineProblem(row.line, "objem " + quoted(fields[2]) +
                                         ": objemy jsou celé litry, bez desetinné čárky i bez oddělovače tisíců");
    if (volume->value > Fixed4::fromInt(maxVolume))
        return lineProblem(row.line, "objem " + std::string(fields[2]) + " l je víc než " + std::to_string(maxVolume) +
                                         " l");
    if (end->value < start->value)
        return lineProblem(row.line, "konec " + std::string(fields[1]) + " je dřív než začátek " +
                                         std::string(fields[0]));
    // A row of no length is no interval: the windows never make one, and
    // computed as it stands it would hide the draw around it.
    if (end->value == start->value)
        return lineProblem(row.line, "konec " + std::string(fields[1]) + " je stejný jako začátek: řádek nemá žádnou délku");
    if (m_intervals > 0 && start->value < m_previousEnd)
        return lineProblem(row.line, "začátek " + std::string(fields[0]) + " je dřív než konec předchozího řádku " +
                                         m_previousEndText);
    if (!appended && start->value > m_previousEnd) {
        // A file typed by hand may leave out the rows of no draw: the
        // schedule window inserts one before a late first draw and in every
        // pause, and so does reading.
        m_filledIn = true;
        if (++m_intervals > Schedule::maxRows)
            return tooManyRows(row.line);
        m_design.schedule.intervals.push_back({m_previousEndHeld, start->text, "0"});
    }
    if (appended) {
        if (!last)
            return lineProblem(row.line, "doplněný interval do konce periody musí být poslední řádek rozpisu");
        if (m_intervals == 0 || start->value != m_previousEnd)
            return lineProblem(row.line, "doplněný interval musí začínat koncem předchozího řádku");
        if (end->value != m_periodEnd)
            return lineProblem(row.line, "doplněný interval musí končit koncem periody " + m_design.periodEnd);
        if (volume->value != Fixed4{})
            return lineProblem(row.line, "v doplněném intervalu se vodu neodebírá, objem musí být 0");
        m_design.pridanKonec = true;
    } else if (++m_intervals > Schedule::maxRows) {
        return tooManyRows(row.line);
    }
    const auto volumeValue = static_cast<std::int16_t>(volume->value.raw() / Fixed4::scale);
    const auto total = addInt16(m_totalVolume, volumeValue);
    if (!total)
        return lineProblem(row.line, "součet objemů je víc než " + std::to_string(maxVolume) + " l");
    m_totalVolume = *total;
    m_design.schedule.intervals.push_back({start->text, end->text, plainText(std::int64_t{volumeValue})});
    m_previousEnd = end->value;
    m_previousEndText = std::string(fields[1]);
    m_previousEndHeld = end->text;
    return std::nullopt;
}

std::optional<Problem> DesignReader::readRows()
{
    if (m_rows.empty())
        return lineProblem(m_lastLine, "rozpis neobsahuje žádný interval");
    for (std::size_t r = 0; r < m_rows.size(); ++r)
        if (auto problem = readRow(m_rows[r], r + 1 == m_rows.size()))
            return problem;
    // Rows that stop before the period's end are closed as the schedule
    // window closes them: the rest of the period, no draw, appended.
    if (!m_design.pridanKonec && m_previousEnd < m_periodEnd) {
        m_design.schedule.intervals.push_back({m_previousEndHeld, m_design.periodEnd, "0"});
        m_design.pridanKonec = true;
    }
    return std::nullopt;
}

Outcome<DesignFile> DesignReader::read(std::string_view text)
{
    if (text.size() > maxDesignFileBytes)
        return Problem{"soubor je větší než " + std::to_string(maxDesignFileBytes / 1024) +
                       " KiB, návrh zásobníku to není"};
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    if (auto problem = readLines(text))
        return *problem;
    if (auto problem = readItems())
        return *problem;
    if (auto problem = readRows())
        return *problem;
    return m_design;
}

}  // namespace

std::int16_t designTotalVolume(const DesignFile& design)
{
    std::int16_t total = 0;
    for (const ScheduleInterval& interval : design.schedule.intervals) {
        const auto litres = parseInt16(interval.volume);
        const auto sum = litres ? addInt16(total, *litres) : std::nullopt;
        total = sum.value_or(total);
    }
    return total;
}

Outcome<std::string> writeDesignText(const DesignFile& design)
{
    // Rows that do not follow one another are told by their row, not by a
    // line of a file the user never sees.
    if (auto problem = checkScheduleOrder(design.schedule))
        return *problem;
    std::string text;
    text += std::string(header) + " " + std::to_string(designFormatVersion) + "\n";
    text += "# Návrh zásobníku teplé užitkové vody (Termiva)\n";
    text += "konec periody: " + design.periodEnd + "\n";
    text += "krok: " + formatPattern(design.krok, patterns::stepHours) + "\n";
    text += "studená voda: " + design.cold + "\n";
    text += "výstupní voda: " + design.outlet + "\n";
    text += "ztráty: " + design.losses + "\n";
    text += "začátek ohřevu: " + design.heatStart + "\n";
    text += "konec ohřevu: " + design.heatEnd + "\n";
    text += "rozpis:\n";
    text += "# začátek;konec;litry\n";
    const auto& intervals = design.schedule.intervals;
    for (std::size_t r = 0; r < intervals.size(); ++r) {
        const ScheduleInterval& row = intervals[r];
        text += row.start + ";" + row.end + ";" + row.volume;
        if (design.pridanKonec && r + 1 == intervals.size())
            text += ";" + std::string(appendedMark);
        text += "\n";
    }
    // What could not be opened again, or would open as another schedule
    // (with rows of no draw filled in), is not written.
    const auto check = readDesignText(text);
    if (!check)
        return check.problem();
    if (check->schedule.intervals != design.schedule.intervals || check->pridanKonec != design.pridanKonec)
        return Problem{"rozpis nenavazuje od 0 h až do konce periody " + design.periodEnd +
                       " (chybí řádek bez odběru), návrh by se otevřel jinak"};
    return text;
}

Outcome<DesignFile> readDesignText(std::string_view text)
{
    return DesignReader{}.read(text);
}

Outcome<DesignFile> readDesignFile(const std::string& path)
{
    const bool standardInput = path == "-";
    // A file's name is cut later than a field: its end tells which file it is.
    const std::string name = standardInput ? std::string("standardní vstup") : visibleText(path, 200);
    // One byte beyond the limit is enough to tell.
    const auto text = readInputFile(path, maxDesignFileBytes, "návrh");
    if (!text)
        return Problem{name + ": " + text.problem().message};
    auto design = readDesignText(*text);
    if (!design)
        return Problem{name + ": " + design.problem().message};
    return design;
}

}  // namespace termiva
