#pragma once
#include <bitset>
#include <cstdint>
#include <functional>

#include "chars/foreign_chars.h"
#include "pc/far_heap.h"
#include "text/far_pointer_slots.h"

namespace bom {

inline constexpr std::uint16_t UNDELETE_SLOTS = 512;

// The ring of deleted lines shared by all work areas: 512 far pointers in the
// far heap, each filled slot owning a line record. head = tail means empty;
// one slot always stays unused, so the ring keeps the newest 511 lines.
class UndeleteRing {
 public:
  explicit UndeleteRing(FarHeap& heap) : heap_(heap) {}
  UndeleteRing(const UndeleteRing&) = delete;
  UndeleteRing& operator=(const UndeleteRing&) = delete;

  // The slot array, once at start-up; 0 when the heap is full.
  int allocate();
  // All slots to null and the ring empty (when the main loop starts). Records
  // still held are given back to the heap.
  void clear();

  // Copies a NUL-terminated text (at most 254 bytes) into a new record at the
  // head; the oldest line goes when the ring is full. The allocation is not
  // guarded: when the heap cannot hold the copy, the oldest lines are given
  // up one by one to make room. 0 (ring unchanged) when even an empty ring
  // leaves no room, when the text is too long or the ring was never
  // allocated; the caller must then keep the text it meant to delete.
  int push_undelete(const std::uint8_t* text);

  // Takes ownership of an existing record (used when the current line is
  // deleted, so that no copy has to be allocated). 0 when the ring was never
  // allocated; the record then stays the caller's.
  int push_record(std::uint8_t* record);

  // Hands the newest record to the caller and removes it from the ring; null
  // when the ring is empty.
  std::uint8_t* take_newest();

  bool empty() const { return undelete_head == undelete_tail; }
  std::uint16_t size() const {
    return static_cast<std::uint16_t>((undelete_head + UNDELETE_SLOTS - undelete_tail) % UNDELETE_SLOTS);
  }
  // The record i places back from the newest (0 = newest), null past the oldest.
  const std::uint8_t* peek(std::uint16_t i) const;

  // A UTF-8 document's foreign characters go with the lines it gives the
  // ring, whichever document takes them back: a line pushed has them
  // turned into codes of the ring's own table (from `source`, the active
  // document's), a line taken into codes of `target()` (the active
  // document's table, or null when it cannot hold them: the stand-in).
  void carry_foreign_chars(const ForeignChars* source, std::function<ForeignChars*()> target);
  // Stand-ins the last take_newest put in.
  std::size_t last_stand_ins() const { return last_stand_ins_; }

  std::uint16_t undelete_head = 0;  // next slot to fill
  std::uint16_t undelete_tail = 0;  // oldest entry

 private:
  void drop_oldest();
  // Gives a line about to fill the head slot the ring's own codes.
  void to_own_codes(std::uint8_t* record);

  FarHeap& heap_;
  FarPointerSlots slots_;
  const ForeignChars* source_ = nullptr;
  std::function<ForeignChars*()> target_;
  ForeignChars own_;
  // The slots whose lines came from a document with foreign characters, and
  // so hold codes of own_ (the others hold their bytes as they were).
  std::bitset<UNDELETE_SLOTS> in_own_codes_;
  std::size_t last_stand_ins_ = 0;
};

}  // namespace bom
