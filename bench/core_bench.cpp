// Speed of the whole calculation behind the result window, and of the direct
// deficit count against stepping 0,25 kWh at a time.
//
//   build/release/bench/termiva_core_bench --benchmark_repetitions=10
//   (add --benchmark_report_aggregates_only=true for the summary only)

#include "core/deficit_steps.h"
#include "core/design.h"
#include "core/heat_demand.h"
#include "core/schedule.h"

#include "deficit_loop_reference.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

using namespace termiva;

// The largest design the windows can hold: sixteen intervals and the appended
// one, both heating times cutting an interval, and 30000 l drawn within one
// hour so that the demand runs more than 12500 kWh ahead of the supply.
struct LargestDesign {
    Schedule schedule;
    Navrh navrh;

    LargestDesign()
    {
        const char* volumes[] = {"100", "50", "50", "0",   "200", "20", "30000", "1000",
                                 "300", "0",  "10", "200", "400", "7",  "300",   "100"};
        for (int k = 0; k < 16; ++k) {
            const std::string start = (k < 10 ? "0" : "") + std::to_string(k) + ",50";
            const std::string end = (k + 1 < 10 ? "0" : "") + std::to_string(k + 1) + ",50";
            schedule.intervals.push_back({start, end, volumes[k]});
        }
        schedule.intervals.front().start = "00,00";
        schedule.intervals.push_back({"16,50", "24,0", "0"});
        const auto problem = checkParameters(navrh, HeaterTexts{"2500", "160", "5", "32767", "03,0", "20,0"});
        if (problem)
            throw std::runtime_error(problem->message);
    }
};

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
