#pragma once
// The BIOS keyboard buffer and shift flags word, as the PC kept them in the
// BIOS data area: a ring of 16 key words of which 15 can hold keys (one slot
// stays empty so that head == tail means "empty"), with head and tail kept as
// the data-area offsets 0x001E..0x003C the BIOS used.
//
// A key word has the scan code in the high byte and the character in the low
// byte (0 for extended keys such as F1 or Up).
//
// Waiting for a key (INT 16h service 0), peeking with the driver's events
// pumped first (service 1) and sleeping until a key or the next tick are
// Pc::read_key, Pc::key_status and Pc::idle_until_key_or_tick (pc/pc.h);
// this object is only the buffer itself, so tests can drive it directly.
#include <array>
#include <cstdint>
#include <optional>

#include "bom_driver.h"

namespace bom {

// Offsets of the buffer in the BIOS data segment 0040h.
inline constexpr std::uint16_t KEY_BUFFER_START = 0x001E;
inline constexpr std::uint16_t KEY_BUFFER_END = 0x003E;  // one past the last word
inline constexpr int KEY_BUFFER_SLOTS = 16;
inline constexpr int KEY_BUFFER_CAPACITY = KEY_BUFFER_SLOTS - 1;  // 15 keys

// Either Shift key (the bits are the driver ABI's).
inline constexpr std::uint16_t SHIFT_EITHER = SHIFT_RIGHT | SHIFT_LEFT;

// Builds a key word from a scan code and a character.
constexpr std::uint16_t make_key_word(std::uint8_t scan_code, std::uint8_t character) {
  return static_cast<std::uint16_t>((scan_code << 8) | character);
}
constexpr std::uint8_t key_scan_code(std::uint16_t key_word) { return key_word >> 8; }
constexpr std::uint8_t key_character(std::uint16_t key_word) { return key_word & 0xFF; }

class KeyboardBuffer {
 public:
  // Stores a typed key at the tail. Returns false (the key is lost, as on a
  // PC, where the BIOS beeped) when 15 keys are already waiting.
  bool push_key(std::uint16_t key_word);

  // The key at the head without taking it (INT 16h service 1), or nothing.
  std::optional<std::uint16_t> peek_key() const;

  // Takes the key at the head (INT 16h service 0 once a key is there).
  std::optional<std::uint16_t> take_key();

  // Drops every waiting key (head = tail).
  void discard_all();
  // Drops the waiting keys but keeps the text key words (the driver ABI's
  // BOM_TEXT_SCAN_* words: a paste is never type-ahead to throw away), in
  // their order.
  void discard_typed_keys();

  bool empty() const { return head_ == tail_; }
  int count() const;

  // Keys pushed and taken (or dropped) since the start: the key at the head
  // is the taken_total()-th key pushed, counting from 0. The mouse queue
  // tells by these whether a mouse event came before the key waiting.
  std::uint32_t pushed_total() const { return pushed_total_; }
  std::uint32_t taken_total() const { return taken_total_; }

  // The data-area offsets of the next key to read and of the next free slot.
  std::uint16_t head() const { return head_; }
  std::uint16_t tail() const { return tail_; }

  // The shift flags word; the driver sets it on every change.
  std::uint16_t shift_flags() const { return shift_flags_; }
  void set_shift_flags(std::uint16_t flags) { shift_flags_ = flags; }
  bool shift_down() const { return (shift_flags_ & SHIFT_EITHER) != 0; }
  bool ctrl_down() const { return (shift_flags_ & SHIFT_CTRL) != 0; }
  bool alt_down() const { return (shift_flags_ & SHIFT_ALT) != 0; }

 private:
  static std::uint16_t next_offset(std::uint16_t offset);
  static int slot_of(std::uint16_t offset) { return (offset - KEY_BUFFER_START) / 2; }

  std::array<std::uint16_t, KEY_BUFFER_SLOTS> words_{};
  std::uint16_t head_ = KEY_BUFFER_START;
  std::uint16_t tail_ = KEY_BUFFER_START;
  std::uint16_t shift_flags_ = 0;
  std::uint32_t pushed_total_ = 0;
  std::uint32_t taken_total_ = 0;
};

}  // namespace bom
