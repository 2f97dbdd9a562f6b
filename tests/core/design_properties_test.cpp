// Properties every realistic design keeps, over many random ones: what the
// windows can hold goes in, and what the result window shows comes out whole.

#include "core/design.h"
#include "core/design_file.h"
#include "core/heat_demand.h"
#include "core/number_format.h"
#include "core/number_parse.h"
#include "core/preset_curves.h"
#include "core/window_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>

namespace termiva {
namespace {

struct RandomDesign {
    Schedule schedule;
    Navrh navrh;
};

// A schedule the schedule window could hold: consecutive intervals from 0 h
// in quarter hours, up to sixteen of them and the appended one, volumes in
// tens of litres, a heating window in half hours within the period.
std::optional<RandomDesign> randomDesign(std::mt19937& random)
{
    auto uniform = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const int periodHalfHours = uniform(1, 96);
    const Fixed4 periodEnd = Fixed4::fromRaw(periodHalfHours * 5000);
    RandomDesign design;
    design.schedule.periodEnd = formatPattern(periodEnd, patterns::halfHour);

    const int rows = uniform(1, 16);
    int quarters = 0;
    int total = 0;
    for (int row = 0; row < rows && quarters < periodHalfHours * 2; ++row) {
        const int next =
            row + 1 == rows ? periodHalfHours * 2 : std::min(periodHalfHours * 2, quarters + uniform(0, 12));
        const int litres = uniform(0, 3) == 0 ? 0 : uniform(0, 200) * 10;
        if (total + litres > 32767)
            break;
        total += litres;
        design.schedule.intervals.push_back({formatPattern(Fixed4::fromRaw(quarters * 2500), patterns::scheduleTime),
                                             formatPattern(Fixed4::fromRaw(next * 2500), patterns::scheduleTime),
                                             std::to_string(litres)});
        quarters = next;
    }
    if (design.schedule.intervals.empty())
        return std::nullopt;
    if (quarters < periodHalfHours * 2)
        design.schedule.intervals.push_back({design.schedule.intervals.back().end, design.schedule.periodEnd, "0"});

    const int start = uniform(0, periodHalfHours - 1);
    const int end = uniform(start + 1, periodHalfHours);
    const std::string cold = std::to_string(uniform(5, 60));
    const std::string outlet = std::to_string(uniform(40, 160));
    const std::string losses = std::to_string(uniform(0, 250) * 10);
    const std::string volume = std::to_string(total);
    const std::string heatStart = formatPattern(Fixed4::fromRaw(start * 5000), patterns::halfHour);
    const std::string heatEnd = formatPattern(Fixed4::fromRaw(end * 5000), patterns::halfHour);
    if (checkParameters(design.navrh, HeaterTexts{losses, outlet, cold, volume, heatStart, heatEnd}))
        return std::nullopt;  // cold not colder than the outlet: the window stops there
    return design;
}

TEST(DesignProperties, RandomRealisticDesigns)
{
    std::mt19937 random(20261213);
    int designs = 0;
    for (int attempt = 0; attempt < 3000; ++attempt) {
        const auto design = randomDesign(random);
        if (!design)
            continue;
        ++designs;
        const auto result = calculateResult(design->schedule, design->navrh);
        ASSERT_TRUE(result) << result.problem().message;
        const ResultTable& table = result->table;
        const Sizing& sizing = result->sizing;

        // The parts of a cut interval add up to its volume.
        double rowsVolume = 0;
        for (const ResultRow& row : table.rows)
            rowsVolume += *parseDouble(row.volume);
        double scheduleVolume = 0;
        for (const ScheduleInterval& interval : design->schedule.intervals)
            scheduleVolume += *parseDouble(interval.volume);
        EXPECT_NEAR(rowsVolume, scheduleVolume, 1e-6) << "attempt " << attempt;

        // The demand never decreases and ends at the total heat.
        double previous = 0;
        for (const SizingRow& row : sizing.rows) {
            EXPECT_GE(row.soucetOdberu, previous - 1e-9) << "attempt " << attempt;
            previous = row.soucetOdberu;
        }
        EXPECT_NEAR(previous, design->navrh.teploCelkem.toDouble(), 1e-3) << "attempt " << attempt;

        EXPECT_GE(sizing.energieZasobniku, 0);
        for (double value : {sizing.energieZasobniku, sizing.objemZasobniku, sizing.vykonOhrevu, sizing.posunDodavky})
            EXPECT_TRUE(std::isfinite(value)) << "attempt " << attempt;
        const WindowChart chart = windowChart(result->chart);
        for (const ChartPoint& point : chart.demand)
            EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y)) << "attempt " << attempt;
        for (const TimeMark& mark : chart.timeMarks)
            EXPECT_TRUE(std::isfinite(mark.x));
        for (float y : chart.yTicks)
            EXPECT_TRUE(std::isfinite(y));
        for (const ChartPoint& point : {chart.supply.from, chart.supply.to})
            EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y)) << "attempt " << attempt;
        // y grows downward: the demand curve never climbs back down.
        for (std::size_t i = 1; i < chart.demand.size(); ++i)
            EXPECT_LE(chart.demand[i].y, chart.demand[i - 1].y + 1e-3f) << "attempt " << attempt;
        if (testing::Test::HasFailure())
            return;
    }
    EXPECT_GT(designs, 1000);
}

// A preset curve over a period of 24 h or more, as loading it in the
// schedule window leaves it (the day's end appended up to a longer period).
std::optional<RandomDesign> randomPresetDesign(std::mt19937& random)
{
    auto uniform = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const int number = uniform(1, presetCurveCount);
    const int periodHalfHours = uniform(48, 96);
    RandomDesign design;
    design.schedule.periodEnd = formatPattern(Fixed4::fromRaw(periodHalfHours * 5000), patterns::halfHour);
    design.schedule = presetSchedule(number, design.schedule.periodEnd).schedule;
    const int start = uniform(0, periodHalfHours - 1);
    const int end = uniform(start + 1, periodHalfHours);
    // The heater window's texts, kept while the check reads them.
    const std::string losses = std::to_string(uniform(0, 250) * 10);
    const std::string outlet = std::to_string(uniform(40, 160));
    const std::string cold = std::to_string(uniform(5, 60));
    const std::string heatStart = formatPattern(Fixed4::fromRaw(start * 5000), patterns::halfHour);
    const std::string heatEnd = formatPattern(Fixed4::fromRaw(end * 5000), patterns::halfHour);
    const std::string totalVolume = std::to_string(presetCurve(number).total);
    const HeaterTexts texts{losses, outlet, cold, totalVolume, heatStart, heatEnd};
    if (checkParameters(design.navrh, texts))
        return std::nullopt;
    return design;
}

// A design file typed by hand: draws with pauses between them, a first draw
// after 0 h, rows that stop before the period's end, all left for reading
// to fill in.
std::optional<RandomDesign> randomTypedDesign(std::mt19937& random)
{
    auto uniform = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const int periodHalfHours = uniform(1, 96);
    const int start = uniform(0, periodHalfHours - 1);
    const int end = uniform(start + 1, periodHalfHours);
    auto hours = [](int quarters) { return formatPattern(Fixed4::fromRaw(quarters * 2500), patterns::scheduleTime); };
    std::string text = "termiva-navrh 1\nkonec periody: " + hours(2 * periodHalfHours) +
                       "\nkrok: 0,500\nstudená voda: " + std::to_string(uniform(5, 60)) +
                       "\nvýstupní voda: " + std::to_string(uniform(40, 160)) + "\nztráty: " +
                       std::to_string(uniform(0, 250) * 10) + "\nzačátek ohřevu: " + hours(2 * start) +
                       "\nkonec ohřevu: " + hours(2 * end) + "\nrozpis:\n";
    int quarter = uniform(0, 4) == 0 ? 0 : uniform(0, 8);
    const int rows = uniform(1, 8);
    for (int row = 0; row < rows && quarter < periodHalfHours * 2; ++row) {
        const int next = std::min(periodHalfHours * 2, quarter + uniform(1, 12));
        text += hours(quarter) + ";" + hours(next) + ";" + std::to_string(uniform(0, 100) * 10) + "\n";
        quarter = next + (uniform(0, 1) == 0 ? 0 : uniform(1, 8));
    }
    const auto file = readDesignText(text);
    if (!file)
        return std::nullopt;
    RandomDesign design;
    design.schedule = file->schedule;
    design.navrh.pridanKonec = file->pridanKonec;
    const std::string total = std::to_string(designTotalVolume(*file));
    if (checkParameters(design.navrh, *file, total))
        return std::nullopt;
    return design;
}

// The storage a design needs, from the table alone: the heater supplies
// nothing before the heating starts, evenly up to its end and nothing more
// after it. Raised until it nowhere lies below the demand, the supply exceeds
// the demand at most by the largest gap of (supply - demand) over the row
// edges, the period's start (nothing supplied, nothing drawn) included.
double largestGap(const ResultTable& table, const Navrh& navrh)
{
    const double total = navrh.teploCelkem.toDouble();
    const double start = navrh.zacOhrevu.toDouble();
    const double end = navrh.konOhrevu.toDouble();
    auto supplied = [&](double hours) {
        return hours <= start ? 0.0 : hours >= end ? total : total * (hours - start) / (end - start);
    };
    double demand = 0;
    double highest = 0;
    double lowest = 0;
    for (const ResultRow& row : table.rows) {
        demand += row.teploVody + row.teploZtrat;
        const double gap = supplied(*parseDouble(row.end)) - demand;
        highest = std::max(highest, gap);
        lowest = std::min(lowest, gap);
    }
    return highest - lowest;
}

// E is the method's: the raise in whole steps of 0,25 kWh (the first of equal
// counts winning) may fall short of the deficit by less than one step, and
// so may E; never more, and E never exceeds the gap.
TEST(DesignProperties, StorageIsTheLargestGapOfTheRaisedSupply)
{
    constexpr double step = 0.25;
    constexpr double rounding = 1e-3;  // the supply's products in ten-thousandths, sums of doubles
    const std::vector<std::pair<const char*, std::function<std::optional<RandomDesign>(std::mt19937&)>>> sources{
        {"hand schedule", randomDesign}, {"preset curve", randomPresetDesign}, {"typed design file", randomTypedDesign}};
    for (const auto& [what, make] : sources) {
        std::mt19937 random(20261214);
        int designs = 0;
        for (int attempt = 0; attempt < 3000; ++attempt) {
            const auto design = make(random);
            if (!design)
                continue;
            ++designs;
            const auto result = calculateResult(design->schedule, design->navrh);
            ASSERT_TRUE(result) << what << " " << attempt << ": " << result.problem().message;
            // The schedule covers the period exactly.
            EXPECT_EQ(parseFixed4(design->schedule.intervals.back().end), parseFixed4(design->schedule.periodEnd))
                << what << " " << attempt;
            const double gap = largestGap(result->table, design->navrh);
            const double energy = result->sizing.energieZasobniku;
            EXPECT_LE(energy, gap + rounding) << what << " " << attempt;
            EXPECT_GE(energy, gap - step - rounding) << what << " " << attempt;
            if (testing::Test::HasFailure())
                return;
        }
        EXPECT_GT(designs, 1000) << what;
    }
}

}  // namespace
}  // namespace termiva
