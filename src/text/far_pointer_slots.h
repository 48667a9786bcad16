#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "pc/far_heap.h"

namespace bom {

// An array of far pointers that lives in a far-heap block (a line table, the
// undelete ring). The slots are read and written bytewise, so the block needs
// no particular object type. Indices outside the array read as null and are
// not written: a bad index never touches memory outside the block.
class FarPointerSlots {
 public:
  FarPointerSlots() = default;

  // A block of count slots, all null; an empty array when the heap is full.
  static FarPointerSlots allocate(FarHeap& heap, std::size_t count) {
    FarPointerSlots slots;
    if (count == 0) return slots;
    // Zero bytes are null pointers; a fresh block of the arena is zero already.
    std::uint8_t* block = heap.allocate_zeroed(count * sizeof(std::uint8_t*));
    if (block == nullptr) return slots;
    slots.base_ = block;
    slots.count_ = count;
    return slots;
  }

  bool valid() const { return base_ != nullptr; }
  std::size_t count() const { return count_; }
  std::uint8_t* address() const { return base_; }

  std::uint8_t* get(std::size_t i) const {
    if (i >= count_) return nullptr;
    std::uint8_t* p;
    std::memcpy(&p, base_ + i * sizeof p, sizeof p);
    return p;
  }

  void set(std::size_t i, std::uint8_t* p) {
    if (i >= count_) return;
    std::memcpy(base_ + i * sizeof p, &p, sizeof p);
  }

  // Slots first..last - 1 turned so that slot middle comes first, as
  // std::rotate does; a range outside the array changes nothing.
  void rotate(std::size_t first, std::size_t middle, std::size_t last) {
    if (first > middle || middle > last || last > count_) return;
    reverse(first, middle);
    reverse(middle, last);
    reverse(first, last);
  }

  void clear() {
    for (std::size_t i = 0; i < count_; ++i) set(i, nullptr);
  }

 private:
  void reverse(std::size_t first, std::size_t last) {
    while (first + 1 < last) {
      --last;
      std::uint8_t* low = get(first);
      set(first, get(last));
      set(last, low);
      ++first;
    }
  }

  std::uint8_t* base_ = nullptr;
  std::size_t count_ = 0;
};

// The line table of a work area: max_lines + 1 slots, slot 0 unused, slots
// 1..line_count each owning one line record.
using LineTable = FarPointerSlots;

}  // namespace bom
