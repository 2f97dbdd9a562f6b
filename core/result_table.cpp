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
    Fixed4 asFixed4(const std::string& text)
    {
        const auto value = parseFixed4(text);
        if (!value)
            fail(text);
        return value.value_or(Fixed4{});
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

Outcome<ResultTable> buildResultTable(const Schedule& schedule, const Navrh& navrh)
{
    TextReader read;
    ResultTable table;
    table.delkaPeriody = read.asDouble(schedule.periodEnd) - read.asDouble(schedule.periodStart);
    if (read.problem())
        return *read.problem();
    if (!(table.delkaPeriody > 0))
        return Problem{"Perioda odběru vody má nulovou délku; nastavte její konec na později než 00,00."};

    const double lossPerHour = navrh.teploZtrat.toDouble() / table.delkaPeriody;
    const double rise = (navrh.teplotaVystupni - navrh.teplotaStudena).toDouble();
    auto computeHeats = [&](ResultRow& row) {
        row.startHours = read.asDouble(row.start);
        row.endHours = read.asDouble(row.end);
        row.teploZtrat = lossPerHour * (row.endHours - row.startHours);
        row.teploVody = read.asDouble(row.volume) * rise * 1.163 / 1000;
    };
    const std::string zacText = plainText(navrh.zacOhrevu);
    const std::string konText = plainText(navrh.konOhrevu);

    const auto n = schedule.intervals.size();
    table.rows.resize(n + 2);  // at most two cuts
    std::size_t vlozeneRadky = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const ScheduleInterval& interval = schedule.intervals[i];
        const Fixed4 s = read.asFixed4(interval.start);
        const Fixed4 e = read.asFixed4(interval.end);
        // A cut lies strictly inside the interval, so its duration is never 0
        // here; the divisor is always the duration of the whole interval.
        auto cutVolume = [&](Fixed4 from, Fixed4 to) {
            const double perHour =
                read.asDouble(interval.volume) / (read.asDouble(interval.end) - read.asDouble(interval.start));
            return formatPattern(perHour * (to - from).toDouble(), patterns::rowVolume);
        };
        bool cutAtStart = false;
        bool cutAtEnd = false;

        if (e > navrh.zacOhrevu && s < navrh.zacOhrevu) {
            cutAtStart = true;
            ResultRow& row = table.rows[i];  // nothing was inserted before the heating start
            row.start = interval.start;
            row.end = zacText;
            row.volume = cutVolume(s, navrh.zacOhrevu);
            computeHeats(row);
            table.prvniRadekOhrevu = static_cast<int>(i) + 1;
            vlozeneRadky = 1;
        }
        if (e > navrh.konOhrevu && s < navrh.konOhrevu) {
            cutAtEnd = true;
            ResultRow& row = table.rows[i + vlozeneRadky];
            row.start = cutAtStart ? zacText : interval.start;
            row.end = konText;
            row.volume = cutVolume(read.asFixed4(row.start), navrh.konOhrevu);
            computeHeats(row);
            ++vlozeneRadky;
        }

        const std::size_t r = i + vlozeneRadky;
        ResultRow& row = table.rows[r];
        row.volume = interval.volume;
        if (cutAtStart)
            row.volume =
                formatPattern(read.asDouble(row.volume) - read.asDouble(table.rows[i].volume), patterns::rowVolume);
        if (cutAtEnd)
            row.volume =
                formatPattern(read.asDouble(row.volume) - read.asDouble(table.rows[r - 1].volume), patterns::rowVolume);
        row.start = cutAtEnd ? konText : cutAtStart ? zacText : interval.start;
        row.end = interval.end;
        computeHeats(row);
    }
    table.rows.resize(n + vlozeneRadky);
    if (read.problem())
        return *read.problem();
    return table;
}

}  // namespace termiva
