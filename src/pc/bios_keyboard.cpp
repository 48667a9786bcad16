/*
 * Moves key words through the ring by advancing two offsets, the tail on a push and the head on a
 * take. The running totals move with them, so pushed less taken stays equal to count().
 */
#include "pc/bios_keyboard.h"

namespace bom {

std::uint16_t KeyboardBuffer::next_offset(std::uint16_t offset) {
  offset = static_cast<std::uint16_t>(offset + 2);
  return offset == KEY_BUFFER_END ? KEY_BUFFER_START : offset;
}

bool KeyboardBuffer::push_key(std::uint16_t key_word) {
  std::uint16_t next = next_offset(tail_);
  if (next == head_) return false;
  words_[slot_of(tail_)] = key_word;
  tail_ = next;
  ++pushed_total_;
  return true;
}

std::optional<std::uint16_t> KeyboardBuffer::peek_key() const {
  if (empty()) return std::nullopt;
  return words_[slot_of(head_)];
}

std::optional<std::uint16_t> KeyboardBuffer::take_key() {
  if (empty()) return std::nullopt;
  std::uint16_t word = words_[slot_of(head_)];
  head_ = next_offset(head_);
  ++taken_total_;
  return word;
}

void KeyboardBuffer::discard_all() {
  // Must come before head_ moves, since count() is 0 afterwards.
  taken_total_ += static_cast<std::uint32_t>(count());
  head_ = tail_;
}

void KeyboardBuffer::discard_typed_keys() {
  std::array<std::uint16_t, KEY_BUFFER_SLOTS> kept{};
  int n = 0;
  while (std::optional<std::uint16_t> word = take_key())
    if (is_text_key_word(*word)) kept[n++] = *word;
  // At most 15 words came out of the now empty ring, so no push fails.
  for (int i = 0; i < n; ++i) push_key(kept[i]);
}

int KeyboardBuffer::count() const {
  // Negative once the tail has wrapped: head 0x003A and tail 0x0020 give -13, and adding 16 makes
  // 3.
  int slots = (tail_ - head_) / 2;
  return slots < 0 ? slots + KEY_BUFFER_SLOTS : slots;
}

}  // namespace bom
