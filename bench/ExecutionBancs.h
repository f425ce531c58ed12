#pragma once
// What every benchmark program's main does around its own set-up: widgets without a screen, and
// Google Benchmark run over the command line (an argument it does not know is refused rather
// than ignored, so a mistyped filter never measures everything).

#include <benchmark/benchmark.h>

#include <QtGlobal>

namespace orv::bench {

// Before the application is made: the offscreen platform, unless the caller chose one.
inline void PlateformeHorsEcran()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Runs the benchmarks the command line selects, through ARapport when one is given.
inline int ExecuterBancs(int& argc, char** argv, benchmark::BenchmarkReporter* ARapport = nullptr)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (ARapport != nullptr)
        benchmark::RunSpecifiedBenchmarks(ARapport);
    else
        benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace orv::bench
