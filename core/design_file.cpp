/*
 * Converts a design to its line-by-line text and back, and ties each refusal to a line where it
 * can. Reading runs in fixed stages over one reader object: lines are sorted into items and rows,
 * then the items, the rows and the persons are parsed into the design, and the finished design is
 * checked as a whole. Later stages lean on earlier ones, above all on the period end, which bounds
 * the heating times and the rows. Writing checks the design, builds the text and reads it back
 * through the same reader, so the two directions have to change together.
 */
#include "design_file.h"

#include "design_check.h"
#include "input_file.h"
#include "int16.h"
#include "number_format.h"
#include "number_parse.h"
#include "row_file.h"
#include "parameters.h"
#include "schedule_entry.h"
#include "typed_text.h"
#include "visible_text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace termiva {
namespace {

constexpr std::string_view header = "termiva-navrh";
constexpr std::string_view scheduleKey = "rozpis";
constexpr std::string_view appendedMark = "doplněno";
constexpr std::string_view blocksKey = "ohřev v blocích";
// The building the rows were worked out from: "osoby: 12 po 82 l; bytů 3".
constexpr std::string_view personsKey = "osoby";
// Optional; the caption keeps a "#" of its own, so its value runs to the end of the line.
constexpr std::string_view captionKey = "popisek";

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
            // A carriage return passes as well as a tab, so a line that still carries one from a
            // CRLF ending is not refused. The rest below 0x20, and 0x7F, mark the bytes as
            // something other than text.
            if ((byte < 0x20 && byte != '\t' && byte != '\r') || byte == 0x7F)
                return false;
            ++i;
            continue;
        }
        char32_t code = 0;
        // A length of 0 means the bytes at i start no valid sequence. Otherwise the whole sequence
        // is skipped at once: "ř" is the two bytes C5 99, so i moves by 2. The decoded code is not
        // needed here.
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
    // Counted as typed, trailing zeros included: "5,50" has 2 decimals although its value has one.
    int decimals = 0;
};

// Rebuilds the number character by character, so that "0.5" gives the text "0,5" with 1 decimal. A
// separator needs a digit on both sides: ",5" fails in the loop and "5," fails after it. Blanks
// are refused too, so callers trim first where blanks may occur. An empty result says only that
// the text is no number; the caller words the problem.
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
    // Key and value are views, not copies, so the text being read has to outlive them. What the
    // design keeps, such as the caption, is copied into a string of its own.
    std::string_view key;
    std::string_view value;
    int line = 0;
};

// One schedule line, as typed.
struct Row {
    std::vector<std::string_view> fields;
    int line = 0;
};

// Reads one text and is then used up: the stages add to the members and nothing clears them, so
// each text needs a fresh reader. Every stage returns a problem, or nothing when the next stage
// may run.
class DesignReader {
public:
    Outcome<Design> read(std::string_view text);

private:
    std::optional<Problem> readLines(std::string_view text);
    std::optional<Problem> readItems();
    std::optional<Problem> readBlocks();
    std::optional<Problem> readPersons();
    std::optional<Problem> readRows();
    std::optional<Problem> readRow(const Row& row, bool last, ScheduleRows& rows) const;
    const Item* item(std::string_view key) const;
    int lineOf(const DesignField& field) const;

    std::optional<Problem> whole(const parameters::WholeParameter& parameter, int& value) const;
    Outcome<Fixed4> halfHours(const Item& item, Fixed4 min, Fixed4 max, std::string& text) const;
    Outcome<TypedNumber> time(std::string_view field, std::string_view typed, int line) const;

    std::vector<Item> m_items;
    std::vector<Row> m_rows;
    // Runs parallel to the schedule's intervals, not to the typed rows, since one row can yield
    // more than one interval. lineOf uses it to turn an interval's index into a line of the file.
    std::vector<int> m_intervalLines;  // the file's line of each interval read
    // Blank and comment lines count too. Problems with no line of their own, such as a missing
    // item, are reported here.
    int m_lastLine = 0;
    Design m_design;
    Fixed4 m_periodEnd;
};

// The items a file must have; readItems refuses a file that lacks one. The optional keys for the
// blocks, the persons and the caption are left out for that reason and are named separately in
// readLines.
constexpr std::array itemKeys = {std::string_view{"konec periody"}, std::string_view{"krok"},
                                 std::string_view{"studená voda"},  std::string_view{"výstupní voda"},
                                 std::string_view{"ztráty"},        std::string_view{"začátek ohřevu"},
                                 std::string_view{"konec ohřevu"}};

// Sorts the lines without interpreting their values: first the header, then items up to the
// schedule key, then rows to the end of the file. Once the schedule has begun, no line is taken
// for an item any more, so a key written below it is read as a row and fails there.
std::optional<Problem> DesignReader::readLines(std::string_view text)
{
    bool headerSeen = false;
    bool inSchedule = false;
    FileLines lines(text);
    while (const auto next = lines.next()) {
        const int lineNumber = next->number;
        m_lastLine = lineNumber;
        // The whole line is tested, not just its content, so a comment has to be valid text too.
        // This comes before the header test, which gives a binary file a message about its
        // encoding.
        if (!isUtf8Text(next->whole))
            return lineProblem(lineNumber, "není text v UTF-8, soubor nejspíš není návrh");
        const std::string_view line = next->content;
        if (line.empty())
            continue;

        if (!headerSeen) {
            if (!line.starts_with(header))
                return lineProblem(lineNumber, "chybí záhlaví " + quoted(std::string(header) + " 1") +
                                                   ", soubor není návrh zásobníku");
            // The version is compared as text, so just "1" and "2" match; "01" or a header with no
            // version is refused.
            const std::string_view version = trimBlanks(line.substr(header.size()));
            // Version 2 differs only by the blocks line, which version 1 may carry as well.
            if (version != std::to_string(designFormatVersion) && version != std::to_string(designBlocksFormatVersion))
                return lineProblem(lineNumber, "verzi " + quoted(version) + " tento program nezná, čte verze " +
                                                   std::to_string(designFormatVersion) + " a " +
                                                   std::to_string(designBlocksFormatVersion));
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
        // The value is taken from the whole line, after its first colon, because the content has
        // lost what follows a "#". From "popisek: Dům #3: sever" the caption is "Dům #3: sever",
        // with the second colon kept. A second caption line skips this branch and meets the
        // duplicate test below.
        if (key == captionKey && !item(key)) {
            const std::string_view whole = next->whole;
            m_items.push_back({key, trimBlanks(whole.substr(whole.find(':') + 1)), lineNumber});
            continue;
        }
        // The caption key is listed although its first line was handled above: a repeated caption
        // must get past this test to be reported as a duplicate, not as an unknown item.
        if (key != blocksKey && key != personsKey && key != captionKey &&
            std::find(itemKeys.begin(), itemKeys.end(), key) == itemKeys.end())
            return lineProblem(lineNumber, "neznámý údaj " + quoted(key));
        if (const Item* earlier = item(key))
            return lineProblem(lineNumber, "údaj " + quoted(key) + " už stojí na řádku " + std::to_string(earlier->line));
        m_items.push_back({key, value, lineNumber});
    }
    // Also the case for a file of nothing but blank lines and comments, as these are skipped
    // before the header is looked for.
    if (!headerSeen)
        return Problem{"soubor je prázdný, návrh v něm není"};
    if (!inSchedule)
        return lineProblem(m_lastLine, "chybí rozpis odběru (řádek " + quoted("rozpis:") + " a pod ním intervaly)");
    return std::nullopt;
}

// Gives null for an item the file does not have. The pointer goes into m_items, so it must not be
// kept across an insertion; readLines is the one place that inserts, and it uses the pointer
// before doing so.
const Item* DesignReader::item(std::string_view key) const
{
    const auto found = std::find_if(m_items.begin(), m_items.end(), [&](const Item& i) { return i.key == key; });
    return found == m_items.end() ? nullptr : &*found;
}

// The item is dereferenced without a test, so parameter.key has to be one of itemKeys, whose
// presence readItems checks first. Only the value must be whole: "10,0" reads as 10. Both ends of
// the range are allowed, and value is left alone on a problem.
std::optional<Problem> DesignReader::whole(const parameters::WholeParameter& parameter, int& value) const
{
    const Item& item = *this->item(parameter.key);
    const auto number = readNumber(item.value);
    if (!number || !isWhole(number->value))
        return lineProblem(item.line, std::string(item.key) + ": " + quoted(item.value) + " není celé číslo");
    if (number->value < Fixed4::fromInt(parameter.min) || number->value > Fixed4::fromInt(parameter.max))
        return lineProblem(item.line, std::string(item.key) + ": " + std::string(item.value) + " je mimo rozsah " +
                                          std::to_string(parameter.min) + " až " + std::to_string(parameter.max) + " " +
                                          std::string(parameter.unit));
    // The raw number counts units of 1/scale. The value is known to be whole by now, so the
    // division leaves no remainder, and the range has been checked before the cast to int.
    value = static_cast<int>(number->value.raw() / Fixed4::scale);
    return std::nullopt;
}

// Returns the number and puts its text, with a decimal comma, into the given string. The text is
// set only on success, so a refused value leaves the string as it was. Both limits are allowed
// values.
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

// The order matters. Presence is checked first because the code below dereferences items without a
// test, and the period comes before the heating times because it is their upper limit.
std::optional<Problem> DesignReader::readItems()
{
    for (const std::string_view key : itemKeys)
        if (!item(key))
            return lineProblem(m_lastLine, "chybí údaj " + quoted(std::string(key) + ": …"));

    // Filled by halfHours but not used afterwards: the period's label is made from the number
    // instead, so "24" and "24,0" give the same label.
    std::string periodText;
    const auto period = halfHours(*item("konec periody"), parameters::shortestPeriod, parameters::longestPeriod,
                                  periodText);
    if (!period)
        return period.problem();
    m_periodEnd = *period;
    // The period label is always written in its own pattern.
    m_design.schedule.periodEnd = formatPattern(m_periodEnd, patterns::halfHour);

    const Item& step = *item("krok");
    const auto krok = readNumber(step.value);
    if (!krok || !schedule_entry::stepMinutes(krok->value))
        return lineProblem(step.line, "krok: " + quoted(step.value) + " h nelze nastavit, krok je " +
                                          std::to_string(parameters::shortestStepMinutes) + " až " +
                                          std::to_string(parameters::longestStepMinutes) + " minut, " +
                                          schedule_entry::stepHoursText(parameters::shortestStepMinutes) + " až " +
                                          schedule_entry::stepHoursText(parameters::longestStepMinutes) + " h");
    m_design.krok = krok->value;

    // Pairs each parameter with the design's member it fills, so the limits and the target cannot
    // drift apart. The first problem ends the loop.
    for (const auto& [parameter, value] : {std::pair{&parameters::cold, &m_design.cold},
                                           std::pair{&parameters::outlet, &m_design.outlet},
                                           std::pair{&parameters::losses, &m_design.losses}})
        if (auto problem = whole(*parameter, *value))
            return problem;
    const auto start = halfHours(*item("začátek ohřevu"), Fixed4{}, m_periodEnd, m_design.heatStart);
    if (!start)
        return start.problem();
    const auto end = halfHours(*item("konec ohřevu"), Fixed4{}, m_periodEnd, m_design.heatEnd);
    if (!end)
        return end.problem();
    if (const Item* caption = item(captionKey))
        m_design.caption = std::string(caption->value);
    // Comes last because it compares the heating start and end set just above and needs the
    // period's label to check the blocks.
    return readBlocks();
}

// The blocks replace the window of the two lines above, which stays in the
// file as the bars' window the heater window goes back to.
std::optional<Problem> DesignReader::readBlocks()
{
    const Item* blocksItem = item(blocksKey);
    if (!blocksItem)
        return std::nullopt;
    const auto blocks = parseHeatingBlocks(blocksItem->value);
    if (!blocks)
        return lineProblem(blocksItem->line, blocks.problem().message);
    // The period has been read and checked: it holds a number.
    if (auto problem = checkHeatingBlocks(*blocks, periodHalfHours(m_design.schedule).value_or(0)))
        return lineProblem(blocksItem->line, problem->message);
    // The comparison is between optionals, but both texts came from halfHours and hold numbers.
    // Equal times are refused as well: with 6 and 6 the test 6 < 6 fails. The line of the start is
    // named, as the blocks themselves are in order here.
    if (!(parseFixed4(m_design.heatStart) < parseFixed4(m_design.heatEnd))) {
        const Item& start = *item("začátek ohřevu");
        return lineProblem(start.line, "začátek ohřevu " + m_design.heatStart + " není před koncem ohřevu " +
                                           m_design.heatEnd + ", ke kterému se od bloků vrací jedno okno");
    }
    m_design = withHeatingBlocks(std::move(m_design), *blocks);
    return std::nullopt;
}

// Takes the value apart from its end. In "12 po 82 l; bytů 3" the part after the semicolon gives 3
// flats and is cut off, " po " then splits "12" from "82 l", and dropping the last two characters
// leaves "82". The flats part may be missing, which leaves persons.flats at its default. The
// design is set only once all parts have been read.
std::optional<Problem> DesignReader::readPersons()
{
    const Item* found = item(personsKey);
    if (!found)
        return std::nullopt;
    const auto problem = [&] {
        return lineProblem(found->line, std::string(personsKey) + ": " + quoted(found->value) +
                                            " neodpovídá tvaru " + quoted("12 po 82 l") + " nebo " +
                                            quoted("12 po 82 l; bytů 3"));
    };
    // Stricter than the member of the same name: "12,0" is refused for its comma although its
    // value is whole. One upper limit, that of the persons, serves all three numbers and is
    // applied before the cast to int.
    const auto whole = [](std::string_view text) -> std::optional<int> {
        const auto number = readNumber(trimBlanks(text));
        if (!number || !isWhole(number->value) || number->text.find(',') != std::string::npos ||
            number->value > Fixed4::fromInt(parameters::persons.max))
            return std::nullopt;
        return static_cast<int>(number->value.raw() / Fixed4::scale);
    };
    std::string_view value = found->value;
    demand::Persons persons;
    const std::size_t semicolon = value.find(';');
    if (semicolon != std::string_view::npos) {
        const std::string_view flats = trimBlanks(value.substr(semicolon + 1));
        constexpr std::string_view flatsWord = "bytů";
        const auto count = flats.starts_with(flatsWord) ? whole(flats.substr(flatsWord.size())) : std::nullopt;
        if (!count)
            return problem();
        persons.flats = *count;
        value = value.substr(0, semicolon);
    }
    constexpr std::string_view by = " po ";
    const std::size_t at = value.find(by);
    // Stays empty when " po " is missing; the test for npos comes first below, so the position is
    // never used then.
    const std::string_view litres = at == std::string_view::npos ? std::string_view{} : trimBlanks(value.substr(at + by.size()));
    if (at == std::string_view::npos || !litres.ends_with(" l"))
        return problem();
    const auto count = whole(value.substr(0, at));
    const auto perPerson = whole(litres.substr(0, litres.size() - 2));
    if (!count || !perPerson)
        return problem();
    persons.persons = *count;
    persons.litresPerPerson = *perPerson;
    m_design.persons = persons;
    return std::nullopt;
}

// The schedule window holds times to hundredths; a preset's times are whole
// hours, and the appended interval ends at the period's own text. Each is
// kept as written, with the decimal comma.
Outcome<TypedNumber> DesignReader::time(std::string_view field, std::string_view typed, int line) const
{
    const auto number = readNumber(typed);
    if (!number)
        return lineProblem(line, notATimeProblem(field, typed));
    // Goes by the decimals typed, not by the value: "5,25" passes, while "5,000" is refused
    // although it equals 5.
    if (number->decimals > 2)
        return lineProblem(line, std::string(field) + " " + std::string(typed) +
                                     ": čas se zadává nejvýš na setiny hodiny");
    // A preset curve runs to 24 h whatever the period; nothing goes further.
    const Fixed4 limit = std::max(m_periodEnd, Fixed4::fromInt(24));
    if (number->value > limit)
        return lineProblem(line, beyondPeriodProblem(field, typed, m_design.schedule.periodEnd));
    return *number;
}

// Checks one row's fields and hands them to rows, which holds the intervals built so far, so rows
// have to come in file order. Last tells it whether this is the file's final row. Nothing in the
// reader itself changes.
std::optional<Problem> DesignReader::readRow(const Row& row, bool last, ScheduleRows& rows) const
{
    const auto& fields = row.fields;
    // Only an exact match of the fourth field counts as the mark. Four fields with other text get
    // a message of their own, and other counts the general one.
    const bool appended = fields.size() == 4 && fields[3] == appendedMark;
    if (fields.size() != 3 && !appended) {
        if (fields.size() == 4)
            return lineProblem(row.line, "čtvrtý údaj řádku může být jen " + quoted(appendedMark) + ", je tu " +
                                             quoted(fields[3]));
        return lineProblem(row.line, rowFieldsProblem(fields.size()));
    }
    const auto start = time("začátek", fields[0], row.line);
    if (!start)
        return start.problem();
    const auto end = time("konec", fields[1], row.line);
    if (!end)
        return end.problem();
    const auto volume = readNumber(fields[2]);
    // The comma test refuses "100,0", which the value alone would let through as whole.
    if (!volume || !isWhole(volume->value) || volume->text.find(',') != std::string::npos)
        return lineProblem(row.line, volumeNotWholeProblem(fields[2]));
    if (volume->value > Fixed4::fromInt(maxRowVolume))
        return lineProblem(row.line, volumeTooLargeProblem(fields[2]));
    const auto litres = static_cast<std::int32_t>(volume->value.raw() / Fixed4::scale);
    // Each time goes in as its value, its text with a decimal comma and the text as typed. The
    // problem that comes back knows no line, so the row's line is added here.
    if (auto problem = rows.add({start->value, start->text, fields[0]}, {end->value, end->text, fields[1]}, litres,
                                appended, last))
        return lineProblem(row.line, *problem);
    return std::nullopt;
}

std::optional<Problem> DesignReader::readRows()
{
    ScheduleRows rows(m_periodEnd, m_design.schedule.periodEnd);
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        if (auto problem = readRow(m_rows[r], r + 1 == m_rows.size(), rows))
            return problem;
        // A row of no draw filled in before a row stands on that row's line.
        m_intervalLines.resize(rows.intervals().size(), m_rows[r].line);
    }
    if (auto problem = rows.finish())
        return lineProblem(m_lastLine, *problem);
    m_design.schedule.intervals = rows.intervals();
    m_design.pridanKonec = rows.appendedEnd();
    // Intervals that finish may have added have no typed row, so they point to the last line. This
    // must follow the assignment of the intervals, whose count it matches.
    m_intervalLines.resize(m_design.schedule.intervals.size(), m_lastLine);
    // Rows typed past the period end would be calculated as if the period
    // went on; a preset's day runs to 24 h and says so in its warning.
    if (!isPresetSchedule(m_design)) {
        for (const Row& row : m_rows) {
            const auto end = readNumber(row.fields[1]);
            if (end && end->value > m_periodEnd)
                return lineProblem(row.line, beyondPeriodProblem("konec", row.fields[1], m_design.schedule.periodEnd));
        }
    }
    return std::nullopt;
}

// The file's line that holds what the whole design's check names.
int DesignReader::lineOf(const DesignField& field) const
{
    using Kind = DesignField::Kind;
    const auto itemLine = [&](std::string_view key) {
        const Item* found = item(key);
        return found ? found->line : m_lastLine;
    };
    switch (field.kind) {
    case Kind::RowStart:
    case Kind::RowEnd:
    case Kind::RowVolume:
        // An index outside the list falls back to the last line. A negative one does too, since
        // the cast turns it into a very large number.
        return static_cast<std::size_t>(field.index) < m_intervalLines.size()
                   ? m_intervalLines[static_cast<std::size_t>(field.index)]
                   : m_lastLine;
    case Kind::PeriodEnd:
        return itemLine("konec periody");
    case Kind::Step:
        return itemLine("krok");
    case Kind::Cold:
        return itemLine("studená voda");
    case Kind::Outlet:
        return itemLine("výstupní voda");
    case Kind::Losses:
        return itemLine("ztráty");
    case Kind::HeatStart:
        return itemLine("začátek ohřevu");
    case Kind::HeatEnd:
        return itemLine("konec ohřevu");
    case Kind::BlockStart:
    case Kind::BlockEnd:
        // All blocks share one line of the file, so the block's index plays no part.
        return itemLine(blocksKey);
    case Kind::Persons:
    case Kind::LitresPerPerson:
    case Kind::Flats:
    case Kind::DoseCount:
    case Kind::ProfileShare:
        return itemLine(personsKey);
    case Kind::Caption:
        return itemLine(captionKey);
    }
    return m_lastLine;
}

Outcome<Design> DesignReader::read(std::string_view text)
{
    // Exactly 64 KiB, or 65536 bytes, is still accepted; one byte more is refused before any line
    // is looked at.
    if (text.size() > maxDesignFileBytes)
        return Problem{"soubor je větší než " + std::to_string(maxDesignFileBytes / 1024) +
                       " KiB, návrh zásobníku to není"};
    if (auto problem = readLines(text))
        return *problem;
    if (auto problem = readItems())
        return *problem;
    if (auto problem = readRows())
        return *problem;
    if (auto problem = readPersons())
        return *problem;
    // The check speaks of fields, not lines. The first field it names decides the line, and a
    // problem that names none is put on the last line.
    if (auto problem = checkDesign(m_design))
        return lineProblem(problem->fields.empty() ? m_lastLine : lineOf(problem->fields.front()), problem->message);
    return m_design;
}

}  // namespace

// Returns the text only if it opens again as the same schedule. The steps are to settle blocks or
// window, check the design, build the text and read it back; a problem at any of them is returned
// in place of the text.
Outcome<std::string> writeDesignText(const Design& given)
{
    // One block within the period is written as the one window it is.
    const Design design = given.heatingBlocks.empty() ? given : withHeatingBlocks(given, given.heatingBlocks);
    const bool inBlocks = !design.heatingBlocks.empty();
    // Rows that do not follow one another are told by their row, not by a
    // line of a file the user never sees.
    if (auto problem = checkDesign(design))
        return *problem;
    std::string text;
    // A file without blocks stays version 1, which every earlier build opens.
    text +=
        std::string(header) + " " + std::to_string(inBlocks ? designBlocksFormatVersion : designFormatVersion) + "\n";
    text += "# Návrh zásobníku teplé užitkové vody (Termiva)\n";
    text += "konec periody: " + design.schedule.periodEnd + "\n";
    text += "krok: " + formatPattern(design.krok, patterns::stepHours) + "\n";
    text += "studená voda: " + plainText(std::int64_t{design.cold}) + "\n";
    text += "výstupní voda: " + plainText(std::int64_t{design.outlet}) + "\n";
    text += "ztráty: " + plainText(std::int64_t{design.losses}) + "\n";
    text += "začátek ohřevu: " + design.heatStart + "\n";
    text += "konec ohřevu: " + design.heatEnd + "\n";
    if (inBlocks)
        text += std::string(blocksKey) + ": " + heatingBlocksText(design.heatingBlocks) + "\n";
    // Only a design worked out from persons has the line: every other file
    // stays as it was.
    if (const auto& persons = design.persons) {
        text += std::string(personsKey) + ": " + std::to_string(persons->persons) + " po " +
                std::to_string(persons->litresPerPerson) + " l";
        // Zero flats leave the part out, in the short form that readPersons accepts without a
        // semicolon.
        if (persons->flats > 0)
            text += "; bytů " + std::to_string(persons->flats);
        text += "\n";
    }
    if (!design.caption.empty())
        text += std::string(captionKey) + ": " + design.caption + "\n";
    text += "rozpis:\n";
    text += "# začátek;konec;litry\n";
    const auto& intervals = design.schedule.intervals;
    for (std::size_t r = 0; r < intervals.size(); ++r) {
        const ScheduleInterval& row = intervals[r];
        text += row.start + ";" + row.end + ";" + row.volume;
        // The mark belongs to the closing interval alone, so it is written on the last row and
        // only when the design says that interval was appended.
        if (design.pridanKonec && r + 1 == intervals.size())
            text += ";" + std::string(appendedMark);
        text += "\n";
    }
    // What could not be opened again, or would open as another schedule
    // (with rows of no draw filled in), is not written.
    const auto check = readDesignText(text);
    if (!check)
        return check.problem();
    if (check->schedule.intervals != design.schedule.intervals || check->pridanKonec != design.pridanKonec ||
        check->persons != design.persons)
        return Problem{"rozpis nenavazuje od 0 h až do konce periody " + design.schedule.periodEnd +
                       " (chybí řádek bez odběru), návrh by se otevřel jinak"};
    return text;
}

Outcome<Design> readDesignText(std::string_view text)
{
    return DesignReader{}.read(text);
}

// Adds the source's name in front of a problem from either step, opening the file or reading its
// text. The path "-" goes on to readInputFile unchanged; only the name shown differs.
Outcome<Design> readDesignFile(const std::string& path)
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
