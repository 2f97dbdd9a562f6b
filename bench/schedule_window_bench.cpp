// How long the schedule window's handlers take, the longest re-entrant chain
// included: every handler must return within one frame (16 ms).
//
//   build/release/bench/termiva_schedule_window_bench

#include "notice_window.h"
#include "schedule_window.h"
#include "shell.h"
#include "toolkit/app_style.h"
#include "toolkit/message_box.h"
#include "toolkit/scroll_bar.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace termiva::ui;

ScrollBar* bar(Form& window, const QString& name)
{
    return window.findChild<ScrollBar*>(name);
}

void drag(Form& window, const QString& name, int value)
{
    ScrollBar* target = bar(window, name);
    window.moveFocus(target);
    target->setValue(value);
}

// Sixteen rows of half an hour each, every one with its volume.
std::unique_ptr<Shell> fullSchedule()
{
    auto shell = std::make_unique<Shell>();
    shell->start();
    shell->noticeWindow().findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    ScheduleWindow& window = shell->scheduleWindow();
    window.findChild<QPushButton*>(QStringLiteral("Oki"))->click();
    for (int k = 1; k <= 16; ++k) {
        drag(window, QStringLiteral("VScroll1(%1)").arg(2 * k - 1), k - 1);
        drag(window, QStringLiteral("VScroll1(%1)").arg(2 * k), k);
        drag(window, QStringLiteral("VScrollmno(%1)").arg(2 * k), 10);
        if (k < 16)
            window.findChild<QCheckBox*>(QStringLiteral("Check1(%1)").arg(2 * k))->click();
    }
    return shell;
}

// Moving row 1's end to the period end raises every later time bar in turn:
// thirty nested got-focus and change handlers, each pushing later times.
void BM_LongestChain(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto shell = fullSchedule();
        ScheduleWindow& window = shell->scheduleWindow();
        state.ResumeTiming();
        drag(window, QStringLiteral("VScroll1(2)"), 48);
        state.PauseTiming();
        // The chain reached the last row: its end now reads 24,00.
        const auto* last = window.findChild<QLabel*>(QStringLiteral("cas(32)"));
        state.counters["lastEndRaised"] = last->text() == QStringLiteral("24,00") ? 1 : 0;
        shell.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LongestChain)->Unit(benchmark::kMillisecond)->Iterations(30);

// One volume change with its pause test and colours: the handler a user
// triggers most often.
void BM_VolumeChange(benchmark::State& state)
{
    auto shell = fullSchedule();
    ScheduleWindow& window = shell->scheduleWindow();
    ScrollBar* volume = bar(window, QStringLiteral("VScrollmno(32)"));
    int value = 0;
    for (auto _ : state)
        volume->setValue(++value % 100 + 1);
}
BENCHMARK(BM_VolumeChange)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    applyApplicationStyle(app);
    setMessageHandler([](QWidget*, const MessageRequest&) { return MessageResult::Ok; });
    setBeepHandler([] {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
