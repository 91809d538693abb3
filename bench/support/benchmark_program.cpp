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

void PrintFigure(const char* name, double value, int decimals) {
    std::printf("FIGURE %s %.*f\n", name, decimals, value);
}

}  // namespace bench_support
