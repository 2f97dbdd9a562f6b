// Properties every realistic design keeps, over many random ones: what the
// windows can hold goes in, and what the result window shows comes out whole.

#include "core/design.h"
#include "core/heat_demand.h"
#include "core/number_format.h"
#include "core/number_parse.h"

#include <gtest/gtest.h>

#include <cmath>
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
        const ChartGeometry& chart = result->chart;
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

}  // namespace
}  // namespace termiva
