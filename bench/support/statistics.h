#pragma once

#include <vector>

namespace bench_support {

// Medians rather than means for the headline figures: the machine is shared, and a neighbour's burst
// should not move them. Of an even count, the upper of the two middle values; 0 when there are none.
double Median(std::vector<double> values);
double Mean(const std::vector<double>& values);
// The value that a `share` (0 to 1) of the others do not exceed, the nearest rank; 0 when there are none.
double Percentile(std::vector<double> values, double share);

}  // namespace bench_support
