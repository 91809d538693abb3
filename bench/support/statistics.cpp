/*
 * Reduces samples to single figures; the functions that reorder values work on their own copy.
 */
#include "support/statistics.h"

#include <algorithm>

namespace bench_support {

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    // Only the middle element needs its sorted place: {4, 1, 3, 2} gives index 2, the value 3.
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

double Mean(const std::vector<double>& values) {
    double sum = 0;
    for (double v : values) sum += v;
    return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // Adding 0.5 rounds to the nearest index: ten values at 0.95 give 9.05, so index 9.
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

}  // namespace bench_support
