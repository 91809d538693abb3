#pragma once

#include <chrono>
#include <functional>

namespace bench_support {

using Clock = std::chrono::steady_clock;

// Milliseconds of wall-clock time since `start`.
double MsSince(Clock::time_point start);

// The median of `runs` single calls of `operation`, in milliseconds: one slow call (a disk flush, a
// neighbour's burst) should not move the figure.
double MedianMsOf(int runs, const std::function<void()>& operation);

}  // namespace bench_support
