#pragma once

#include "shell/appearance.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLoggingCategory>

// The main of a benchmark of the real windows: the offscreen platform unless
// another is asked for, and the program's own style.
inline int runWindowBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform warns about every raise of a window.
    QLoggingCategory::setFilterRules("qt.qpa.*=false\ndefault.warning=false");
    QApplication app(argc, argv);
    zv::installProgramStyle();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
