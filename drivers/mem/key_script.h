#pragma once
// The mem driver's keyboard and clock: a script of keys handed to the host
// one entry per pump, and a virtual clock that moves only when told or when
// the editor waits on an empty script (see bom_mem_control.h).

#include <cstdint>
#include <deque>
#include <string_view>

#include "bom_driver.h"

namespace bom {

inline constexpr std::uint64_t DEFAULT_IDLE_LIMIT_MS = 60000;

class KeyScript {
 public:
  void reset();
  void queue_key(std::uint16_t key_word, std::uint16_t shift_flags);
  void queue_shift(std::uint16_t shift_flags);
  // All or nothing: false, and nothing queued, when a character has no key.
  bool queue_text(std::string_view text);
  // Queues UTF-8 text as pasted text (the driver ABI's text key words); a
  // line end is LF or CR LF. Never fails: what Johab cannot hold goes as
  // the unheld word.
  void queue_paste(std::string_view utf8);
  // Queues a call: once every entry before it is handed over and the editor
  // waits for input, ready(user) is called at each wait until it returns
  // nonzero; the entries after it wait meanwhile (see bom_mem_control.h).
  void queue_call(int (*ready)(void* user), void* user);
  // Queues a mouse event, handed to the host's mouse queue in its turn.
  void queue_mouse(const BomMouseEvent& event);
  std::size_t pending() const { return entries_.size(); }
  // Queues the entries of another script after these.
  void append(const KeyScript& other) {
    entries_.insert(entries_.end(), other.entries_.begin(), other.entries_.end());
  }
  // Called just before a hang-up is reported (the driver dumps the screen).
  void set_before_hang_up(void (*callback)()) { before_hang_up_ = callback; }

  // Hands the next entry to the host; an entry the full buffer refuses stays.
  void pump(const BomHost* host);
  // With entries left, pumps; else lets timeout_ms (at least 1; for
  // BOM_WAIT_FOREVER kUntimedWaitMs) pass and reports a hang-up after the
  // idle limit.
  void wait(const BomHost* host, std::uint32_t timeout_ms);
  // One BIOS tick, rounded up.
  static constexpr std::uint64_t kUntimedWaitMs = 55;

  void advance_clock(std::uint64_t ms) { clock_ms_ += ms; }
  void set_idle_limit(std::uint64_t ms) { idle_limit_ms_ = ms; }
  std::uint64_t now_ms() const { return clock_ms_; }
  std::uint32_t hang_ups() const { return hang_ups_; }

 private:
  struct Entry {
    std::uint16_t key_word;  // 0: a change of shift state alone, or a call
    std::uint16_t shift_flags;
    int (*ready)(void* user) = nullptr;  // a call when set
    void* user = nullptr;
    bool is_mouse = false;  // a mouse event, not a key
    BomMouseEvent mouse{};
  };
  // Lets timeout_ms pass with nothing handed over; reports a hang-up after
  // the idle limit.
  void idle(const BomHost* host, std::uint64_t step);
  std::deque<Entry> entries_;
  std::uint64_t clock_ms_ = 0;
  std::uint64_t idle_ms_ = 0;
  std::uint64_t idle_limit_ms_ = DEFAULT_IDLE_LIMIT_MS;
  std::uint32_t hang_ups_ = 0;
  void (*before_hang_up_)() = nullptr;
};

}  // namespace bom
