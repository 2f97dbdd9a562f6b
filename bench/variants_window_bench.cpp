// The variants window for the largest design over a 48-hour period (4656
// heating windows) and over its day of 24 hours (2257, across midnight
// included): computed, filled and shown with its chart painted, as the
// window comes up (goal: within 100 ms); and one hover over the chart, the
// lookup and the repaint of a frame.
//
//   QT_QPA_PLATFORM=offscreen build/release/bench/termiva_variants_window_bench

#include "core/design.h"
#include "largest_design.h"
#include "qt_bench_main.h"
#include "variants_chart.h"
#include "variants_window.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace termiva;
using namespace termiva::ui;

// The largest design over a period of 24 or 48 hours.
struct VariedDesign : bench::LargestDesign {
    explicit VariedDesign(const std::string& periodEnd = "48,0")
    {
        schedule.periodEnd = periodEnd;
        schedule.intervals.back().end = periodEnd;
    }
    const Design parameters = [] {
        Design d;
        d.losses = 2500;
        d.outlet = 160;
        d.cold = 5;
        return d;
    }();
};

void showWithChart(benchmark::State& state, const VariedDesign& design)
{
    for (auto _ : state) {
        VariantsWindow window;
        window.showVariants(design.schedule, design.navrh, design.parameters, "32767");
        window.show();
        const QPixmap drawn = window.grab();
        benchmark::DoNotOptimize(drawn.cacheKey());
    }
}

void BM_ShowWithChart(benchmark::State& state)
{
    showWithChart(state, VariedDesign{});
}
BENCHMARK(BM_ShowWithChart)->Unit(benchmark::kMillisecond);

// Over its day of 24 hours: 2257 windows, 1081 of them across midnight.
void BM_ShowWithChartOfADay(benchmark::State& state)
{
    showWithChart(state, VariedDesign{"24,0"});
}
BENCHMARK(BM_ShowWithChartOfADay)->Unit(benchmark::kMillisecond);

// The pointer moves across the plot; each move finds its point and the
// chart draws one frame.
void BM_HoverFrame(benchmark::State& state)
{
    const VariedDesign design;
    VariantsWindow window;
    window.showVariants(design.schedule, design.navrh, design.parameters, "32767");
    window.show();
    auto* chart = window.findChild<VariantsChart*>(QStringLiteral("graf"));
    chart->grab();
    int x = 0;
    for (auto _ : state) {
        const QPointF at(60 + x % (chart->width() - 80), chart->height() / 2.0 + (x % 37));
        QMouseEvent move(QEvent::MouseMove, at, chart->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(chart, &move);
        const QPixmap frame = chart->grab();
        benchmark::DoNotOptimize(frame.cacheKey());
        ++x;
    }
}
BENCHMARK(BM_HoverFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char* argv[])
{
    return termiva::bench::runQtBenchmarks(argc, argv);
}
