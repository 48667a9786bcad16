#pragma once
// Wall-clock timing for the benchmarks that print figures of their own.
#include <functional>

namespace bom::bench {

double seconds_of(const std::function<void()>& run);

// The median of the runs; prepare runs untimed before each.
double median_of(int runs, const std::function<void()>& prepare, const std::function<void()>& run);
double median_of(int runs, const std::function<void()>& run);

}  // namespace bom::bench
