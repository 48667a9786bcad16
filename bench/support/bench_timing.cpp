/*
 * Times a callable on the steady clock and takes the median of several runs, with each run's
 * preparation kept outside the timed span.
 */
#include "bench_timing.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace bom::bench {

double seconds_of(const std::function<void()>& run) {
  const auto start = std::chrono::steady_clock::now();
  run();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median_of(int runs, const std::function<void()>& prepare, const std::function<void()>& run) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    prepare();
    times.push_back(seconds_of(run));
  }
  std::sort(times.begin(), times.end());
  // Needs at least one run; with an even count this is the upper middle, the third smallest of 4.
  return times[times.size() / 2];
}

double median_of(int runs, const std::function<void()>& run) {
  return median_of(runs, [] {}, run);
}

}  // namespace bom::bench
