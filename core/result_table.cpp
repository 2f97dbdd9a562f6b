#include "result_table.h"

#include "number_format.h"
#include "number_parse.h"

namespace termiva {
namespace {

// Every text of the table, read back as the calculation reads it.
class TextReader {
public:
    double asDouble(const std::string& text)
    {
        const auto value = parseDouble(text);
        if (!value)
            fail(text);
        return value.value_or(0);
    }
    // A time both ways: its texts are read once for the two.
    TimeReadings asTime(const std::string& text)
    {
        const TimeReadings value = parseFixed4AndDouble(text);
        if (!value.exact || !value.hours)
            fail(text);
        return value;
    }
    const std::optional<Problem>& problem() const { return m_problem; }

private:
    void fail(const std::string& text)
    {
        if (!m_problem)
            m_problem = Problem{"Rozpis odběru obsahuje údaj „" + text + "“, který není číslo."};
    }
    std::optional<Problem> m_problem;
};

}  // namespace

Outcome<ScheduleValues> readScheduleValues(const Schedule& schedule)
{
    TextReader read;
    ScheduleValues values;
    values.delkaPeriody = read.asDouble(schedule.periodEnd) - read.asDouble(schedule.periodStart);
    if (read.problem())
        return *read.problem();
    if (!(values.delkaPeriody > 0))
        return Problem{"Perioda odběru vody má nulovou délku; nastavte její konec na později než 00,00."};
    values.intervals.reserve(schedule.intervals.size());
    TimeReadings end;
    for (std::size_t i = 0; i < schedule.intervals.size(); ++i) {
        const ScheduleInterval& interval = schedule.intervals[i];
        // A row mostly starts with the text the previous one ends with.
        const bool startIsLastEnd = i > 0 && interval.start == schedule.intervals[i - 1].end;
        const TimeReadings start = startIsLastEnd ? end : read.asTime(interval.start);
        end = read.asTime(interval.end);
        values.intervals.push_back({start.exact.value_or(Fixed4{}), end.exact.value_or(Fixed4{}),
                                    start.hours.value_or(0), end.hours.value_or(0), read.asDouble(interval.volume)});
    }
    if (read.problem())
        return *read.problem();
    return values;
}

Outcome<ResultTable> buildResultTable(const Schedule& schedule, const Navrh& navrh)
{
    const auto values = readScheduleValues(schedule);
    if (!values)
        return values.problem();
    return buildResultTable(schedule, *values, navrh);
}

// Every schedule text is read once beforehand. A text the table makes
// itself is never read back: a cut time's plain text reads back as the
// Fixed4's own double, and a cut part's volume is taken as the number its
// rowVolume text shows (ShownTenths), rounded exactly as that text.
Outcome<ResultTable> buildResultTable(const Schedule& schedule, const ScheduleValues& values, const Navrh& navrh,
                                      Extent extent)
{
    const bool texts = extent == Extent::wholeResult;
    ResultTable table;
    table.delkaPeriody = values.delkaPeriody;

    const double lossPerHour = navrh.teploZtrat.toDouble() / table.delkaPeriody;
    const double rise = (navrh.teplotaVystupni - navrh.teplotaStudena).toDouble();
    auto computeHeats = [&](ResultRow& row, double startHours, double endHours, Fixed4 endTime, double volume) {
        row.startHours = startHours;
        row.endHours = endHours;
        row.endTime = endTime;
        row.teploZtrat = lossPerHour * (row.endHours - row.startHours);
        row.teploVody = volume * rise * 1.163 / 1000;
    };
    const std::string zacText = texts ? plainText(navrh.zacOhrevu) : std::string();
    const std::string konText = texts ? plainText(navrh.konOhrevu) : std::string();
    const double zacHours = navrh.zacOhrevu.toDouble();
    const double konHours = navrh.konOhrevu.toDouble();

    const auto n = schedule.intervals.size();
    table.rows.resize(n + 2);  // at most two cuts
    std::size_t vlozeneRadky = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const ScheduleInterval& interval = schedule.intervals[i];
        const ScheduleValues::Interval& value = values.intervals[i];
        const Fixed4 s = value.start;
        const Fixed4 e = value.end;
        // A cut lies strictly inside the interval, so its duration is never 0
        // here; the divisor is always the duration of the whole interval.
        auto cutVolume = [&](Fixed4 from, Fixed4 to) {
            const double perHour = value.volume / (value.endHours - value.startHours);
            return ShownTenths(perHour * (to - from).toDouble());
        };
        // The litres of the parts before the last, as their texts show them.
        double startPartLitres = 0;
        double endPartLitres = 0;
        bool cutAtStart = false;
        bool cutAtEnd = false;

        if (e > navrh.zacOhrevu && s < navrh.zacOhrevu) {
            cutAtStart = true;
            ResultRow& row = table.rows[i];  // nothing was inserted before the heating start
            const ShownTenths part = cutVolume(s, navrh.zacOhrevu);
            startPartLitres = part.number();
            computeHeats(row, value.startHours, zacHours, navrh.zacOhrevu, startPartLitres);
            if (texts) {
                row.start = interval.start;
                row.end = zacText;
                row.volume = part.text(patterns::rowVolume);
            }
            table.prvniRadekOhrevu = static_cast<int>(i) + 1;
            vlozeneRadky = 1;
        }
        if (e > navrh.konOhrevu && s < navrh.konOhrevu) {
            cutAtEnd = true;
            ResultRow& row = table.rows[i + vlozeneRadky];
            const ShownTenths part = cutVolume(cutAtStart ? navrh.zacOhrevu : s, navrh.konOhrevu);
            endPartLitres = part.number();
            computeHeats(row, cutAtStart ? zacHours : value.startHours, konHours, navrh.konOhrevu, endPartLitres);
            if (texts) {
                row.start = cutAtStart ? zacText : interval.start;
                row.end = konText;
                row.volume = part.text(patterns::rowVolume);
            }
            ++vlozeneRadky;
        }

        // The last part takes what remains after each part before it,
        // rounded as its text shows it.
        ResultRow& row = table.rows[i + vlozeneRadky];
        double volume = value.volume;
        std::optional<ShownTenths> rest;
        if (cutAtStart) {
            rest.emplace(volume - startPartLitres);
            volume = rest->number();
        }
        if (cutAtEnd) {
            rest.emplace(volume - endPartLitres);
            volume = rest->number();
        }
        computeHeats(row, cutAtEnd ? konHours : cutAtStart ? zacHours : value.startHours, value.endHours, e, volume);
        if (texts) {
            row.start = cutAtEnd ? konText : cutAtStart ? zacText : interval.start;
            row.end = interval.end;
            row.volume = rest ? rest->text(patterns::rowVolume) : interval.volume;
        }
    }
    table.rows.resize(n + vlozeneRadky);
    return table;
}

}  // namespace termiva
