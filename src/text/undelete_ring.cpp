/*
 * Keeps deleted line records in a circular array whose head and tail both wrap modulo
 * UNDELETE_SLOTS. Pushing writes at the head and taking steps the head back, so the newest line
 * returns first, while room is made at the tail. A push stores nothing until allocate has
 * succeeded.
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
}

// The ring must not be empty here: the tail would pass the head and size() would report 511.
void UndeleteRing::drop_oldest() {
  heap_.free(slots_.get(undelete_tail));
  slots_.set(undelete_tail, nullptr);
  undelete_tail = static_cast<std::uint16_t>((undelete_tail + 1) % UNDELETE_SLOTS);
}

int UndeleteRing::push_record(std::uint8_t* record) {
  if (!slots_.valid() || record == nullptr) return 0;
  slots_.set(undelete_head, record);
  undelete_head = static_cast<std::uint16_t>((undelete_head + 1) % UNDELETE_SLOTS);
  // With the tail at 0 and the head moving from 511 to 0, slot 0 is freed and the tail becomes 1.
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
  // Adding UNDELETE_SLOTS first keeps the value from going negative: head 0 steps back to 511.
  undelete_head = static_cast<std::uint16_t>((undelete_head + UNDELETE_SLOTS - 1) % UNDELETE_SLOTS);
  std::uint8_t* record = slots_.get(undelete_head);
  slots_.set(undelete_head, nullptr);
  return record;
}

const std::uint8_t* UndeleteRing::peek(std::uint16_t i) const {
  if (i >= size()) return nullptr;
  return slots_.get((undelete_head + UNDELETE_SLOTS - 1 - i) % UNDELETE_SLOTS);
}

}  // namespace bom
