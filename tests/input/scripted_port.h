#pragma once
// A scripted keyboard with a fake clock for the keyboard and Hangul input
// tests: keys are queued with the shift flags held while they are typed.

#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "input/input_port.h"
#include "pc/pc_speaker.h"

namespace bom::testing {

// The BIOS key word (US layout) of an ASCII character or control key, and
// whether Shift is needed to type it. '\b' is Backspace, '\r' Enter.
struct TypedKey {
  std::uint16_t key_word;
  std::uint16_t shift_flags;
};
TypedKey typed_key(char c);

class ScriptedPort : public InputPort {
 public:
  // Queues a key typed with these shift flags.
  void press(std::uint16_t key_word, std::uint16_t shift_flags = 0);
  // Queues each character of text as typed_key gives it.
  void type(std::string_view text);

  bool empty() const { return keys_.empty(); }
  std::size_t pending() const { return keys_.size(); }

  std::optional<std::uint16_t> key_status() override;
  std::uint16_t read_key() override;
  std::uint16_t shift_flags() override { return flags_; }
  std::uint32_t tick_count() override { return ticks_; }
  std::uint32_t ticks() const { return ticks_; }
  void wait_for_input() override;
  // Time passes until the next key shows; throws when none is queued.
  void wait_for_input_untimed() override;
  void sound_tone(unsigned frequency_hz, unsigned duration_ms) override;

  // Sets the flags of the keys held down now (as when no key is queued).
  void hold(std::uint16_t flags) { flags_ = flags; }
  // The number of ticks before a queued key becomes visible; models a user
  // who types after a pause.
  void delay_next_key(std::uint32_t ticks) { delay_ = ticks; }

  std::vector<Tone> tones;
  std::uint32_t waits = 0;          // waits until the next tick
  std::uint32_t untimed_waits = 0;  // waits for input alone

 private:
  struct Key {
    std::uint16_t word, flags;
  };
  std::deque<Key> keys_;
  std::uint16_t flags_ = 0;
  std::uint32_t ticks_ = 0;
  std::uint32_t delay_ = 0;
};

// Records the driver's cursor calls as (shape, x, y).
class RecordingCursor : public CursorDisplay {
 public:
  struct Call {
    char shape;  // 'L' Latin, 'H' Hangul
    int x, y;
    std::uint32_t tick;
    bool operator==(const Call&) const = default;
  };
  explicit RecordingCursor(const ScriptedPort* clock = nullptr) : clock_(clock) {}
  void cursor_latin(int x, int y) override;
  void cursor_hangul(int x, int y) override;
  bool blinks_itself() const override { return blinks_itself_; }
  std::vector<Call> calls;
  bool blinks_itself_ = false;  // as a driver that blinks the cursor it shows

 private:
  const ScriptedPort* clock_;
};

}  // namespace bom::testing
