#include "pc/bios_clock.h"

#include <chrono>
#include <utility>

namespace bom {

std::uint64_t host_steady_ms() {
  using namespace std::chrono;
  return static_cast<std::uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

TickClock::TickClock() : TickClock(Source(host_steady_ms)) {}

TickClock::TickClock(Source source) : source_(std::move(source)), source_start_ms_(source_()) {}

void TickClock::set_source(Source source) {
  elapsed_before_ms_ = elapsed_ms();
  source_ = std::move(source);
  source_start_ms_ = source_();
}

std::uint64_t TickClock::elapsed_ms() const {
  std::uint64_t now = source_();
  // A source that steps back (it should not) does not run the count backwards.
  std::uint64_t span = now >= source_start_ms_ ? now - source_start_ms_ : 0;
  return elapsed_before_ms_ + span;
}

std::uint32_t TickClock::ticks() const {
  return static_cast<std::uint32_t>(ticks_of_ms(elapsed_ms()) % TICKS_PER_DAY);
}

std::uint32_t TickClock::ms_until_next_tick() const {
  std::uint64_t elapsed = elapsed_ms();
  std::uint64_t next_tick = ticks_of_ms(elapsed) + 1;
  // The first millisecond at which the count reaches next_tick.
  std::uint64_t next_ms = (next_tick * 65536000u + 1193181u) / 1193182u;
  std::uint64_t wait = next_ms > elapsed ? next_ms - elapsed : 1;
  return static_cast<std::uint32_t>(wait);
}

}  // namespace bom
