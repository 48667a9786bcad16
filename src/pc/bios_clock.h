#pragma once
// The BIOS tick counter (0040:006C): 1193182 / 65536 = 18.2065 ticks a
// second, counted from when the clock started and wrapping after a day's
// worth as the BIOS counter did at midnight.
#include <cstdint>
#include <functional>

namespace bom {

inline constexpr std::uint32_t TICKS_PER_DAY = 0x1800B0;

class TickClock {
 public:
  // Milliseconds of a monotonic clock.
  using Source = std::function<std::uint64_t()>;

  TickClock();  // the host's steady clock
  explicit TickClock(Source source);

  // Changes the time source (the bound driver's clock, a test's); the count
  // goes on from where it stood.
  void set_source(Source source);

  std::uint32_t ticks() const;
  // Milliseconds elapsed since the clock started.
  std::uint64_t elapsed_ms() const;
  // Milliseconds until the count next changes, at least 1.
  std::uint32_t ms_until_next_tick() const;

 private:
  Source source_;
  std::uint64_t source_start_ms_ = 0;
  std::uint64_t elapsed_before_ms_ = 0;  // time counted under earlier sources
};

// Milliseconds of the host's steady clock.
std::uint64_t host_steady_ms();

// The number of whole ticks in a span of milliseconds.
constexpr std::uint64_t ticks_of_ms(std::uint64_t ms) { return ms * 1193182u / 65536000u; }

}  // namespace bom
