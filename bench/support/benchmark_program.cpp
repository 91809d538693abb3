/*
 * Wraps Google Benchmark's start, run and shutdown for a program's main, and passes each timing
 * both to the library and to the program's own samples.
 */
#include "support/benchmark_program.h"

#include <cstdio>

namespace bench_support {

void RunBenchmarks(int& argc, char** argv, benchmark::BenchmarkReporter* reporter) {
    benchmark::Initialize(&argc, argv);
    if (reporter) {
        benchmark::RunSpecifiedBenchmarks(reporter);
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
}

void RecordIteration(benchmark::State& state, std::vector<double>& samples, double ms) {
    samples.push_back(ms);
    // SetIterationTime takes seconds, so 16 ms is passed as 0.016.
    state.SetIterationTime(ms / 1000);
}

void PrintFigure(const char* name, double value, int decimals) {
    std::printf("FIGURE %s %.*f\n", name, decimals, value);
}

}  // namespace bench_support
