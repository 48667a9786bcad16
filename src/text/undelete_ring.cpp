/*
 * Holds deleted line records in a circular array of far-heap slots. Pushing fills the slot at the
 * head and moves the head on; taking steps the head back, so lines return newest first, while a
 * full ring gives up lines at the tail. Foreign characters are recoded on both passages, through
 * the ring's own table, so a line does not depend on the document it came from. Pushes are refused
 * until allocate has succeeded.
 */
#include "text/undelete_ring.h"

#include <cstring>

#include "text/edit_line.h"
#include "text/line_record.h"

namespace bom {

int UndeleteRing::allocate() {
  if (slots_.valid()) return 1;
  slots_ = FarPointerSlots::allocate(heap_, UNDELETE_SLOTS);
  return slots_.valid() ? 1 : 0;
}

void UndeleteRing::clear() {
  for (std::uint16_t i = 0; i < slots_.count(); ++i) {
    heap_.free(slots_.get(i));
    slots_.set(i, nullptr);
  }
  undelete_head = undelete_tail = 0;
  // The flags in in_own_codes_ can stay as they are, since each push rewrites the flag of its
  // slot.
  own_.clear();
}

void UndeleteRing::carry_foreign_chars(const ForeignChars* source, std::function<ForeignChars*()> target) {
  source_ = source;
  target_ = std::move(target);
}

void UndeleteRing::to_own_codes(std::uint8_t* record) {
  in_own_codes_[undelete_head] = false;
  if (!source_ || source_->empty() || record == nullptr) return;
  in_own_codes_[undelete_head] = true;
  std::uint8_t* text = record + 1;
  const std::size_t n = record_length(record);
  if (own_.size() + foreign_char_count(text, n) > ForeignChars::CAPACITY) {
    // Full: the table starts again with what the lines still in the ring hold.
    ForeignChars fresh;
    // The head slot lies outside size(), so the incoming line is not touched here; it still holds
    // codes of source_. Held lines are recoded in place from own_ to fresh, which is why own_ is
    // replaced only after the loop.
    for (std::uint16_t i = 0; i < size(); ++i) {
      const std::uint16_t slot = static_cast<std::uint16_t>((undelete_tail + i) % UNDELETE_SLOTS);
      std::uint8_t* held = slots_.get(slot);
      if (held && in_own_codes_[slot]) ::bom::carry_foreign_chars(held + 1, record_length(held), own_, &fresh);
    }
    own_ = std::move(fresh);
  }
  ::bom::carry_foreign_chars(text, n, *source_, &own_);
}

// The ring must not be empty: the tail would pass the head and size() would become 511.
void UndeleteRing::drop_oldest() {
  heap_.free(slots_.get(undelete_tail));
  slots_.set(undelete_tail, nullptr);
  undelete_tail = static_cast<std::uint16_t>((undelete_tail + 1) % UNDELETE_SLOTS);
}

int UndeleteRing::push_record(std::uint8_t* record) {
  if (!slots_.valid() || record == nullptr) return 0;
  // Must come before the head moves, because the flag is stored under undelete_head.
  to_own_codes(record);
  slots_.set(undelete_head, record);
  undelete_head = static_cast<std::uint16_t>((undelete_head + 1) % UNDELETE_SLOTS);
  // With head 511 and tail 0, the head wraps to 0 and meets the tail; dropping slot 0 moves the
  // tail to 1 and leaves 511 lines.
  if (undelete_head == undelete_tail) drop_oldest();
  return 1;
}

int UndeleteRing::push_undelete(const std::uint8_t* text) {
  if (!slots_.valid()) return 0;
  std::size_t length = std::strlen(reinterpret_cast<const char*>(text));
  if (length > static_cast<std::size_t>(LINE_COLUMNS)) return 0;
  std::uint8_t* record = new_line_record(heap_, text, length);
  while (record == nullptr && !empty()) {
    drop_oldest();
    record = new_line_record(heap_, text, length);
  }
  if (record == nullptr) return 0;
  return push_record(record);
}

std::uint8_t* UndeleteRing::take_newest() {
  if (empty()) return nullptr;
  // Adding UNDELETE_SLOTS first keeps the remainder from going negative: head 0 steps back to 511.
  undelete_head = static_cast<std::uint16_t>((undelete_head + UNDELETE_SLOTS - 1) % UNDELETE_SLOTS);
  std::uint8_t* record = slots_.get(undelete_head);
  slots_.set(undelete_head, nullptr);
  last_stand_ins_ = 0;
  if (record != nullptr && in_own_codes_[undelete_head]) {
    ForeignChars* target = target_ ? target_() : nullptr;
    last_stand_ins_ = ::bom::carry_foreign_chars(record + 1, record_length(record), own_, target);
  }
  return record;
}

// The record stays the ring's and is not recoded for the caller, so its foreign characters may be
// codes of own_.
const std::uint8_t* UndeleteRing::peek(std::uint16_t i) const {
  if (i >= size()) return nullptr;
  return slots_.get((undelete_head + UNDELETE_SLOTS - 1 - i) % UNDELETE_SLOTS);
}

}  // namespace bom
