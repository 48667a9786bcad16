#pragma once
// What the keyboard layer needs from the machine under it: the BIOS keyboard
// service and data-area words, the timer ticks, the PC speaker, and the
// screen driver's two cursor entries. Kept abstract so that the keyboard and
// the Hangul automaton can be driven by a scripted keyboard and a fake clock.

#include <cstdint>
#include <optional>

#include "bom_driver.h"

namespace bom {

class InputPort {
 public:
  virtual ~InputPort() = default;

  // INT 16h service 1: the key word at the head of the buffer without taking
  // it (scan code high, character low), or nothing. Never blocks.
  virtual std::optional<std::uint16_t> key_status() = 0;

  // INT 16h service 0: waits for a key and takes it from the buffer.
  virtual std::uint16_t read_key() = 0;

  // The shift flags word at 0040:0017 (bit 0 right Shift, 1 left Shift,
  // 2 Ctrl, 3 Alt).
  virtual std::uint16_t shift_flags() = 0;

  // The timer tick count at 0040:006C (18.2 per second).
  virtual std::uint32_t tick_count() = 0;

  // Sleeps until an input event arrives or the next tick, so a waiting
  // editor uses no CPU.
  virtual void wait_for_input() = 0;

  // Sleeps until an input event arrives, however long: for a wait with
  // nothing due at a tick, so that an idle editor does not wake at all.
  virtual void wait_for_input_untimed() = 0;

  // A PC-speaker tone; returns when it has sounded.
  virtual void sound_tone(unsigned frequency_hz, unsigned duration_ms) = 0;

  // The mouse driver's queue (INT 33h), apart from the keyboard's: the
  // event at its head without taking it, or nothing; and taking it. A
  // machine without a mouse has none.
  virtual std::optional<BomMouseEvent> mouse_status() { return std::nullopt; }
  virtual void take_mouse() {}
  // The mouse event at the head came before the key waiting (or no key
  // waits): the two queues are read in the order the user made them.
  virtual bool mouse_before_key() { return mouse_status().has_value(); }
};

// The screen driver's cursor entries: each call inverts the cursor shape
// over one cell, a second call at the same cell removes it.
class CursorDisplay {
 public:
  virtual ~CursorDisplay() = default;
  virtual void cursor_latin(int x, int y) = 0;
  virtual void cursor_hangul(int x, int y) = 0;
  // True when the display blinks a shown cursor itself: the keyboard shows
  // it once and waits untimed instead of blinking it tick by tick.
  virtual bool blinks_itself() const { return false; }
};

}  // namespace bom
