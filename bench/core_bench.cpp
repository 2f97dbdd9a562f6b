// Speed of the whole calculation behind the result window, and of the direct
// deficit count against stepping 0,25 kWh at a time.
//
//   build/release/bench/termiva_core_bench --benchmark_repetitions=10
//   (add --benchmark_report_aggregates_only=true for the summary only)

#include "core/deficit_steps.h"
#include "core/design.h"
#include "core/heat_demand.h"
#include "core/heating_variants.h"
#include "core/schedule.h"

#include "deficit_loop_reference.h"
#include "largest_design.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

using namespace termiva;
using bench::LargestDesign;

void BM_WholeDesign(benchmark::State& state)
{
    const LargestDesign design;
    for (auto _ : state) {
        auto result = calculateResult(design.schedule, design.navrh);
        benchmark::DoNotOptimize(result);
    }
    const auto result = calculateResult(design.schedule, design.navrh);
    state.counters["rows"] = static_cast<double>(result->table.rows.size());
    int mostSteps = 0;
    for (const SizingRow& row : result->sizing.rows)
        mostSteps = std::max(mostSteps, row.krokyDeficitu);
    state.counters["mostSteps"] = mostSteps;  // 50000: the cap is reached
}
BENCHMARK(BM_WholeDesign);

// Every heating window, each through the parameter check, the table and
// the sizing (across midnight in one block).
void allHeatingWindows(benchmark::State& state, const LargestDesign& design, std::string_view totalVolume = "32767")
{
    const HeaterTexts parameters{"2500", "160", "5", totalVolume, "", ""};
    for (auto _ : state) {
        auto variants = computeHeatingVariants(design.schedule, design.navrh, parameters);
        benchmark::DoNotOptimize(variants);
    }
    const auto variants = computeHeatingVariants(design.schedule, design.navrh, parameters);
    if (!variants)
        throw std::runtime_error(variants.problem().message);
    const auto count = [&](auto which) {
        return static_cast<double>(std::count_if(variants->variants.begin(), variants->variants.end(), which));
    };
    state.counters["windows"] = static_cast<double>(variants->variants.size());
    state.counters["front"] = count([](const auto& v) { return v.onFront; });
    state.counters["acrossMidnight"] = count([](const auto& v) { return v.acrossMidnight; });
}

// The largest design over a 48-hour period: 4656 windows.
void BM_AllHeatingWindows(benchmark::State& state)
{
    LargestDesign design;
    design.schedule.periodEnd = "48,0";
    design.schedule.intervals.back().end = "48,0";
    allHeatingWindows(state, design);
}
BENCHMARK(BM_AllHeatingWindows)->Unit(benchmark::kMillisecond);

// The largest design over its day of 24 hours: 1176 windows within the day
// and 1081 across midnight (goal: within 30 ms).
void BM_AllHeatingWindowsOfADay(benchmark::State& state)
{
    allHeatingWindows(state, LargestDesign{});
}
BENCHMARK(BM_AllHeatingWindowsOfADay)->Unit(benchmark::kMillisecond);

// The largest day a design may draw, 1 000 000 l over the same sixteen
// rows (the draw of one hour 917 890 l), over a 48-hour period: the
// numbers above 16 bits cost what the small ones do (goals: 10 µs for
// the whole design, 30 ms for every heating window).
LargestDesign largestDay()
{
    LargestDesign design;
    for (ScheduleInterval& row : design.schedule.intervals)
        row.volume = std::to_string(std::stoi(row.volume) * 30);
    design.schedule.intervals[6].volume = "917890";
    design.schedule.periodEnd = "48,0";
    design.schedule.intervals.back().end = "48,0";
    if (const auto problem = checkParameters(design.navrh, HeaterTexts{"2500", "160", "5", "1000000", "03,0", "20,0"}))
        throw std::runtime_error(problem->message);
    return design;
}

void BM_WholeDesignOfTheLargestDay(benchmark::State& state)
{
    const LargestDesign design = largestDay();
    for (auto _ : state) {
        auto result = calculateResult(design.schedule, design.navrh);
        benchmark::DoNotOptimize(result);
    }
    const auto result = calculateResult(design.schedule, design.navrh);
    if (!result)
        throw std::runtime_error(result.problem().message);
    state.counters["rows"] = static_cast<double>(result->table.rows.size());
}
BENCHMARK(BM_WholeDesignOfTheLargestDay);

void BM_AllHeatingWindowsOfTheLargestDay(benchmark::State& state)
{
    allHeatingWindows(state, largestDay(), "1000000");
}
BENCHMARK(BM_AllHeatingWindowsOfTheLargestDay)->Unit(benchmark::kMillisecond);

// A deficit beyond 12500 kWh: the count stops at the cap.
void BM_DeficitDirectAtCap(benchmark::State& state)
{
    double demand = 20000.3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(demand);
        benchmark::DoNotOptimize(countDeficitSteps(demand, 0.1));
    }
}
BENCHMARK(BM_DeficitDirectAtCap);

void BM_DeficitLoopAtCap(benchmark::State& state)
{
    double demand = 20000.3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(demand);
        benchmark::DoNotOptimize(testing_support::deficitStepsByLoop(demand, 0.1));
    }
}
BENCHMARK(BM_DeficitLoopAtCap);

}  // namespace
