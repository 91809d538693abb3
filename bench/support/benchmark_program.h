#pragma once

#include <benchmark/benchmark.h>

#include <vector>

namespace bench_support {

// Runs the benchmarks the program registered (all, or those its command line picks), as Google
// Benchmark's own main does, through `reporter` when one is given.
void RunBenchmarks(int& argc, char** argv, benchmark::BenchmarkReporter* reporter = nullptr);

// What the current iteration of `state` measured, `ms`: kept in `samples` for the program's figures and
// given to the benchmark as the iteration's manual time.
void RecordIteration(benchmark::State& state, std::vector<double>& samples, double ms);

// One headline figure, "FIGURE <name> <value>" with `decimals` places after the point: every program
// ends with one such line per figure, so that anyone can compare runs.
void PrintFigure(const char* name, double value, int decimals);

}  // namespace bench_support
