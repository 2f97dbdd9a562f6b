#pragma once

// main() of a benchmark that needs a Qt application: on the offscreen
// platform unless QT_QPA_PLATFORM says otherwise, with the program's style.

#include "toolkit/app_style.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace termiva::bench {

inline int runQtBenchmarks(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::applyApplicationStyle(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace termiva::bench
