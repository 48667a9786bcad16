/*
 * Fills an array of ten far pointers, kept in a FarHeap, with the addresses of ten bytes, rotates
 * it and reads it back, so that each pointer tells which slot it came from; a vector turned by
 * std::rotate gives the expected order.
 */
#include "text/far_pointer_slots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace bom {
namespace {

TEST(FarPointerSlots, RotateTurnsARangeAsStdRotateDoes) {
  struct Case {
    std::size_t first, middle, last;
  };
  const Case cases[] = {
      {1, 4, 10},  // a block of three moved below six lines
      {1, 9, 10},  // a block of eight moved below one line
      {0, 5, 10},  // halves swapped
      {3, 3, 8},   // nothing to move
      {3, 8, 8},   // nothing to move
      {2, 3, 4},   // two neighbours swapped
      {7, 7, 7},   // an empty range
  };
  std::vector<std::uint8_t> targets(10);
  for (const Case& c : cases) {
    FarHeap heap(4096);
    FarPointerSlots slots = FarPointerSlots::allocate(heap, targets.size());
    std::vector<std::uint8_t*> expected;
    for (std::size_t i = 0; i < targets.size(); ++i) {
      slots.set(i, &targets[i]);
      expected.push_back(&targets[i]);
    }
    // With {1, 4, 10} the pointers 4..9 land in slots 1..6 and the pointers 1..3 in slots 7..9;
    // slot 0 stays.
    slots.rotate(c.first, c.middle, c.last);
    std::rotate(expected.begin() + c.first, expected.begin() + c.middle, expected.begin() + c.last);
    for (std::size_t i = 0; i < targets.size(); ++i) {
      EXPECT_EQ(slots.get(i), expected[i]) << c.first << " " << c.middle << " " << c.last << " slot " << i;
    }
  }
}

TEST(FarPointerSlots, RotateOutsideTheArrayChangesNothing) {
  struct Case {
    std::size_t first, middle, last;
  };
  // In turn: last lies past the ten slots, middle lies before first, middle lies past last.
  const Case cases[] = {{0, 3, 11}, {5, 4, 8}, {2, 9, 8}};
  std::vector<std::uint8_t> targets(10);
  for (const Case& c : cases) {
    FarHeap heap(4096);
    FarPointerSlots slots = FarPointerSlots::allocate(heap, targets.size());
    for (std::size_t i = 0; i < targets.size(); ++i) slots.set(i, &targets[i]);
    slots.rotate(c.first, c.middle, c.last);
    for (std::size_t i = 0; i < targets.size(); ++i) EXPECT_EQ(slots.get(i), &targets[i]) << c.first << " slot " << i;
  }
}

}  // namespace
}  // namespace bom
