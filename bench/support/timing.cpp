/*
 * Measures elapsed time on the steady clock, which changes to the system time do not move.
 */
#include "support/timing.h"

#include <vector>

#include "support/statistics.h"

namespace bench_support {

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double MedianMsOf(int runs, const std::function<void()>& operation) {
    std::vector<double> samples;
    // A negative count must not be passed, as the cast would turn it into a huge size.
    samples.reserve(static_cast<std::size_t>(runs));
    for (int run = 0; run < runs; ++run) {
        const auto start = Clock::now();
        operation();
        samples.push_back(MsSince(start));
    }
    return Median(std::move(samples));
}

}  // namespace bench_support
