// A whole design as the windows could hand it over: a schedule of up to 17
// intervals and the heater texts, through the parameter check and the
// result calculation. Whatever the numbers, the result must be finite and
// keep the shape the method gives it.
//
// The input is read as whole numbers (any other byte separates them, '#'
// starts a comment to the end of the line), each taken into its range, so a
// seed stays readable and every mutation is still a design:
//
//   period end (half hours, 1..96), heating start and end (half hours within
//   the period), losses %, outlet °C, cold °C, total volume l, append (1: a
//   zero interval up to the period end), then for each interval its end
//   (hundredths of an hour, 0..4800), its litres and how its times are
//   written (0 "05,50", 1 "5" when whole, 2 "05,5" on a half hour).

#include "core/block_sizing.h"
#include "core/design.h"
#include "core/fixed4.h"
#include "core/heat_demand.h"
#include "core/number_format.h"
#include "core/number_parse.h"
#include "core/window_chart.h"
#include "fuzz_check.h"
#include "tests/core/deficit_loop_reference.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace termiva;

class NumberReader {
public:
    explicit NumberReader(std::string_view text) : m_text(text) {}

    bool atEnd()
    {
        skipToDigit();
        return m_pos >= m_text.size();
    }

    // The next number modulo max + 1, raised to min; 0 once the input ends.
    std::int64_t next(std::int64_t min, std::int64_t max)
    {
        skipToDigit();
        std::int64_t value = 0;
        for (; m_pos < m_text.size() && isDigit(m_text[m_pos]); ++m_pos)
            value = (value * 10 + (m_text[m_pos] - '0')) % (max + 1);
        return std::max(value, min);
    }

private:
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    void skipToDigit()
    {
        while (m_pos < m_text.size() && !isDigit(m_text[m_pos])) {
            if (m_text[m_pos] == '#') {
                const std::size_t newline = m_text.find('\n', m_pos);
                m_pos = newline == std::string_view::npos ? m_text.size() : newline;
            } else {
                ++m_pos;
            }
        }
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

constexpr Fixed4 hundredths(std::int64_t count) { return Fixed4::fromRaw(count * (Fixed4::scale / 100)); }
constexpr Fixed4 halfHours(std::int64_t count) { return Fixed4::fromRaw(count * (Fixed4::scale / 2)); }

// A schedule time as one of the windows writes it.
std::string timeText(std::int64_t hundredthsOfHour, std::int64_t form)
{
    const Fixed4 time = hundredths(hundredthsOfHour);
    if (form == 1 && hundredthsOfHour % 100 == 0)
        return plainText(time);
    if (form == 2 && hundredthsOfHour % 50 == 0)
        return formatPattern(time, patterns::halfHour);
    return formatPattern(time, patterns::scheduleTime);
}

bool finite(double value) { return std::isfinite(value); }
bool finite(ChartPoint point) { return std::isfinite(point.x) && std::isfinite(point.y); }

Fixed4 fixed(const std::string& text)
{
    const auto value = parseFixed4(text);
    FUZZ_CHECK(value);
    return *value;
}

double real(const std::string& text)
{
    const auto value = parseDouble(text);
    FUZZ_CHECK(value);
    return *value;
}

void checkFinite(const DesignResult& result)
{
    for (const SizingRow& row : result.sizing.rows) {
        FUZZ_CHECK(finite(row.soucetOdberu) && finite(row.dodavka));
        FUZZ_CHECK(!row.ostnavsude || finite(*row.ostnavsude));
    }
    const Sizing& sizing = result.sizing;
    FUZZ_CHECK(finite(sizing.posunDodavky) && finite(sizing.energieZasobniku));
    FUZZ_CHECK(finite(sizing.objemZasobniku) && finite(sizing.vykonOhrevu));

    const WindowChart chart = windowChart(result.chart);
    for (float y : chart.yTicks)
        FUZZ_CHECK(std::isfinite(y));
    for (const TimeMark& mark : chart.timeMarks)
        FUZZ_CHECK(std::isfinite(mark.x));
    for (ChartPoint point : chart.demand)
        FUZZ_CHECK(finite(point));
    FUZZ_CHECK(finite(chart.supply.from) && finite(chart.supply.to));
    FUZZ_CHECK(std::isfinite(chart.totalHeatTop));
}

// The rows of each interval, one or split at the heating start and end, carry
// volume texts that add up to the interval's own.
void checkCutParts(const Schedule& schedule, const ResultTable& table, const Navrh& navrh)
{
    std::size_t row = 0;
    for (const ScheduleInterval& interval : schedule.intervals) {
        const Fixed4 start = fixed(interval.start);
        const Fixed4 end = fixed(interval.end);
        const auto cuts = static_cast<std::size_t>((start < navrh.zacOhrevu && navrh.zacOhrevu < end) +
                                                   (start < navrh.konOhrevu && navrh.konOhrevu < end));
        FUZZ_CHECK(row + cuts < table.rows.size());
        double parts = 0;
        for (std::size_t part = 0; part <= cuts; ++part)
            parts += real(table.rows[row + part].volume);
        FUZZ_CHECK(std::fabs(parts - real(interval.volume)) <= 1e-9);
        row += cuts + 1;
    }
    FUZZ_CHECK(row == table.rows.size());
}

// The same numbers heated in blocks: over a day a start after the end is a
// block across midnight; a longer window is split in two around its middle.
// Whatever the schedule, the blocks' calculation gives finite figures, rows
// whose volumes add up to the schedule's and a supply that never falls.
void checkBlocks(const Schedule& schedule, const HeaterTexts& texts, std::int64_t heatStart, std::int64_t heatEnd,
                 std::int64_t period)
{
    std::vector<HeatingBlock> blocks;
    const auto start = static_cast<int>(heatStart);
    const auto end = static_cast<int>(heatEnd);
    if (period == dayHalfHours && end > 0 && start > end)
        blocks = {{start, end}};
    else if (end - start >= 3)
        blocks = {{start, (start + end) / 2}, {(start + end) / 2 + 1, end}};
    if (blocks.empty() || checkHeatingBlocks(blocks, static_cast<int>(period)))
        return;
    HeaterTexts wholePeriod = texts;
    wholePeriod.heatStart = schedule.periodStart;
    wholePeriod.heatEnd = schedule.periodEnd;
    Navrh navrh;
    if (checkParameters(navrh, wholePeriod))
        return;
    const auto values = readScheduleValues(schedule);
    FUZZ_CHECK(values.ok());
    const auto result = calculateInBlocks(schedule, *values, navrh, blocks);
    FUZZ_CHECK(result.ok());
    checkFinite(DesignResult{navrh, result->table, result->sizing, result->chart, result->blocks, result->dayStart});
    FUZZ_CHECK(result->sizing.energieZasobniku >= 0);
    double rows = 0;
    for (const ResultRow& row : result->table.rows)
        rows += real(row.volume);
    double intervals = 0;
    for (const ScheduleInterval& interval : schedule.intervals)
        intervals += real(interval.volume);
    FUZZ_CHECK(std::fabs(rows - intervals) <= 1e-6);
    const std::vector<ChartValue>& supply = result->chart.supply;
    for (std::size_t i = 1; i < supply.size(); ++i)
        FUZZ_CHECK(supply[i].hours >= supply[i - 1].hours && supply[i].heat >= supply[i - 1].heat);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    NumberReader in(std::string_view(reinterpret_cast<const char*>(data), size));

    Schedule schedule;
    const std::int64_t period = in.next(1, 96);
    schedule.periodEnd = formatPattern(halfHours(period), patterns::halfHour);
    const std::int64_t heatStart = in.next(0, period);
    const std::int64_t heatEnd = in.next(0, period);
    // The heater window starts from the period's own labels.
    const std::string heatStartText =
        heatStart == 0 ? schedule.periodStart : formatPattern(halfHours(heatStart), patterns::halfHour);
    const std::string heatEndText = formatPattern(halfHours(heatEnd), patterns::halfHour);
    const std::string losses = plainText(in.next(0, 2500));
    const std::string outlet = plainText(in.next(0, 200));
    const std::string cold = plainText(in.next(0, 200));
    const std::string totalVolume = plainText(in.next(0, 32767));
    const bool append = in.next(0, 1) == 1;

    std::int64_t previousEnd = 0;
    std::string previousEndText;
    while (!in.atEnd() && schedule.intervals.size() < 17) {
        const std::int64_t end = std::max(in.next(0, 4800), previousEnd);
        const std::int64_t litres = in.next(0, 32767);
        const std::int64_t form = in.next(0, 2);
        const std::string start = schedule.intervals.empty() ? timeText(0, form) : previousEndText;
        previousEndText = timeText(end, form);
        schedule.intervals.push_back({start, previousEndText, plainText(litres)});
        previousEnd = end;
    }
    if (schedule.intervals.empty())
        return 0;
    if (append && schedule.intervals.size() < 17 && hundredths(previousEnd) < halfHours(period))
        schedule.intervals.push_back({previousEndText, schedule.periodEnd, "0"});

    const HeaterTexts texts{losses, outlet, cold, totalVolume, heatStartText, heatEndText};
    checkBlocks(schedule, texts, heatStart, heatEnd, period);
    Navrh navrh;
    if (checkParameters(navrh, texts))
        return 0;
    // Every text is a number and the check passed: nothing is left that the
    // calculation may refuse.
    const auto result = calculateResult(schedule, navrh);
    FUZZ_CHECK(result.ok());

    const ResultTable& table = result->table;
    const Sizing& sizing = result->sizing;
    FUZZ_CHECK(sizing.rows.size() == table.rows.size());
    checkFinite(*result);
    FUZZ_CHECK(sizing.energieZasobniku >= 0);
    checkCutParts(schedule, table, navrh);

    // With no negative volume the demand only grows, and y grows downward.
    const bool noNegativeVolume = std::all_of(schedule.intervals.begin(), schedule.intervals.end(),
                                              [](const ScheduleInterval& i) { return real(i.volume) >= 0; });
    if (noNegativeVolume) {
        const std::vector<ChartPoint> demand = windowChart(result->chart).demand;
        for (std::size_t i = 1; i < demand.size(); ++i)
            FUZZ_CHECK(demand[i].y <= demand[i - 1].y);
    }

    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const SizingRow& row = sizing.rows[r];
        FUZZ_CHECK(row.krokyDeficitu >= 0 && row.krokyDeficitu <= maxDeficitSteps);
        // Rows that end before the heating starts have no deficit to count.
        const int expected = fixed(table.rows[r].end) < navrh.zacOhrevu
                                 ? 0
                                 : testing_support::deficitStepsByLoop(row.soucetOdberu, row.dodavka);
        FUZZ_CHECK(row.krokyDeficitu == expected);
    }
    return 0;
}
