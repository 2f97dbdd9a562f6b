// How long the result window takes to load the largest design and draw
// itself: the calculation, the table and labels, and the first paint of the
// whole inner area (grab), as at the window's first show. Goal: within
// 20 ms. bench/chart/run.sh runs it beside the --chart process timing.
//
//   QT_QPA_PLATFORM=offscreen build/release/bench/termiva_result_window_bench

#include "core/design.h"
#include "core/window_chart.h"
#include "largest_design.h"
#include "qt_bench_main.h"
#include "result_export.h"
#include "result_window.h"
#include "shell.h"

#include <QApplication>
#include <QBuffer>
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
        window.showDesign(design.schedule, calculateResult(design.schedule, design.navrh).value());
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
    window.showDesign(design.schedule, calculateResult(design.schedule, design.navrh).value());
    for (auto _ : state) {
        const QPixmap drawn = window.client()->grab();
        benchmark::DoNotOptimize(drawn.cacheKey());
    }
}
BENCHMARK(BM_Repaint)->Unit(benchmark::kMillisecond);

// The whole PNG export of --chart and the window's "Uložit graf": the window
// built, painted and written as a PNG, the file's size beside the time.
void BM_ExportPng(benchmark::State& state)
{
    const bench::LargestDesign design;
    const DesignResult result = calculateResult(design.schedule, design.navrh).value();
    qint64 bytes = 0;
    for (auto _ : state) {
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        if (!writeResultPicture(design.schedule, result, output::PictureFormat::Png, file))
            state.SkipWithError("the picture was not written");
        bytes = file.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ExportPng)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[])
{
    return termiva::bench::runQtBenchmarks(argc, argv);
}
