/*
 * Runs the registered benchmarks with log echo off.
 */
#include <benchmark/benchmark.h>

#include "platform/Log.h"

int main(int argc, char** argv) {
    engine::Log::SetEcho(false);
    ::benchmark::Initialize(&argc, argv);
    // Initialize has already removed the flags it knows; leftovers exit with 1.
    if (::benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
