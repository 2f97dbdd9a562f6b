// How long the windows take from a design file to what the user sees: the
// file read and checked, form1's labels filled, the heater window loaded with
// its bars set and painted; then "Výpočet" up to the result window loaded and
// painted. Goal: each within 20 ms. The design is the largest the windows
// hold (sixteen intervals, the appended one, both heating times cutting).
//
//   QT_QPA_PLATFORM=offscreen build/release/bench/termiva_design_file_bench

#include "core/design_file.h"
#include "design_files.h"
#include "heater_window.h"
#include "largest_design.h"
#include "qt_bench_main.h"
#include "notice_window.h"
#include "result_window.h"
#include "shell.h"

#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace termiva;
using namespace termiva::ui;

// The largest design as a file.
class LargestDesignFile {
public:
    LargestDesignFile()
    {
        const bench::LargestDesign largest;
        Design design;
        design.schedule = largest.schedule;
        design.pridanKonec = true;
        design.losses = parameters::losses.max;
        design.outlet = parameters::outlet.max;
        design.cold = parameters::cold.min;
        design.heatStart = "03,0";
        design.heatEnd = "20,0";
        const std::string text = writeDesignText(design).value();
        QFile file(m_path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) != qint64(text.size()))
            throw std::runtime_error("design file not written");
    }
    const QString& path() const { return m_path; }

private:
    QTemporaryDir m_dir;
    QString m_path = m_dir.filePath(QStringLiteral("nejvetsi.tuv"));
};

// A program with its notice accepted: form1 stands, nothing else is loaded.
std::unique_ptr<Shell> programAtTheScheduleWindow()
{
    auto shell = std::make_unique<Shell>();
    shell->start();
    shell->noticeWindow().findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    return shell;
}

void BM_OpenToHeaterWindow(benchmark::State& state)
{
    const LargestDesignFile file;
    for (auto _ : state) {
        state.PauseTiming();
        auto shell = programAtTheScheduleWindow();
        state.ResumeTiming();
        if (!openDesign(*shell, file.path(), nullptr))
            state.SkipWithError("the design did not open");
        const QPixmap drawn = shell->heaterWindow().grab();
        benchmark::DoNotOptimize(drawn.cacheKey());
        state.PauseTiming();
        shell.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenToHeaterWindow)->Unit(benchmark::kMillisecond);

void BM_CalculateToResultWindow(benchmark::State& state)
{
    const LargestDesignFile file;
    for (auto _ : state) {
        state.PauseTiming();
        auto shell = programAtTheScheduleWindow();
        openDesign(*shell, file.path(), nullptr);
        auto* calculate = shell->heaterWindow().findChild<QPushButton*>(QStringLiteral("Command1"));
        state.ResumeTiming();
        calculate->click();
        const QPixmap drawn = shell->resultWindow().grab();
        benchmark::DoNotOptimize(drawn.cacheKey());
        state.PauseTiming();
        if (!shell->resultWindow().isVisible())
            state.SkipWithError("the result window did not open");
        shell.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CalculateToResultWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[])
{
    return termiva::bench::runQtBenchmarks(argc, argv);
}
