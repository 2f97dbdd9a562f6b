// How long the result window takes to load the largest design and draw
// itself: the calculation, the table and labels, and the first paint of the
// whole inner area (grab), as at the window's first show. Goal: within
// 20 ms. bench/chart/run.sh runs it beside the --chart process timing.
//
//   QT_QPA_PLATFORM=offscreen build/release/bench/termiva_result_window_bench

#include "core/window_chart.h"
#include "largest_design.h"
#include "qt_bench_main.h"
#include "result_window.h"
#include "shell.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>

#include <benchmark/benchmark.h>

namespace {

using namespace termiva;
using namespace termiva::ui;

// Built, loaded with the design and painted, as the window comes up.
void BM_LoadAndDraw(benchmark::State& state)
{
    const bench::LargestDesign design;
    Shell shell;
    int rows = 0;
    for (auto _ : state) {
        ResultWindow window(shell);
        window.showDesign(design.schedule, design.navrh);
        const QPixmap drawn = window.client()->grab();
        benchmark::DoNotOptimize(drawn.cacheKey());
        rows = window.chart() ? static_cast<int>(window.chart()->timeMarks.size() / 2) : 0;
    }
    state.counters["rows"] = rows;  // 19: the largest table
}
BENCHMARK(BM_LoadAndDraw)->Unit(benchmark::kMillisecond);

// A repaint of the loaded window alone, for comparison.
void BM_Repaint(benchmark::State& state)
{
    const bench::LargestDesign design;
    Shell shell;
    ResultWindow window(shell);
    window.showDesign(design.schedule, design.navrh);
    for (auto _ : state) {
        const QPixmap drawn = window.client()->grab();
        benchmark::DoNotOptimize(drawn.cacheKey());
    }
}
BENCHMARK(BM_Repaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[])
{
    return termiva::bench::runQtBenchmarks(argc, argv);
}
