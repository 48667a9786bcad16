// The setup program's line capacities must fit the virtual PC's default far
// heap with every line full, after the buffers the editor allocates at start.
#include <gtest/gtest.h>

#include "pc/far_heap.h"
#include "config/setup_defaults.h"
#include "text/far_pointer_slots.h"
#include "text/undelete_ring.h"

namespace bom {
namespace {

TEST(DefaultCapacity, ThreeFullWorkAreasFitTheDefaultFarHeap) {
  FarHeap heap;
  for (std::size_t bytes : {30000, 500, 12800}) ASSERT_NE(heap.allocate(bytes), nullptr);
  UndeleteRing ring(heap);
  ASSERT_EQ(ring.allocate(), 1);
  for (std::uint16_t lines : DEFAULT_AREA_LINES) {
    ASSERT_TRUE(FarPointerSlots::allocate(heap, lines + 1u).valid());
  }
  for (std::size_t bytes : {16318, 1530}) ASSERT_NE(heap.allocate(bytes), nullptr);
  ASSERT_GE(heap.free_bytes(), 5120u);

  std::size_t lines = 0;
  for (std::uint16_t area_lines : DEFAULT_AREA_LINES) lines += area_lines;
  for (std::size_t n = 0; n < lines; ++n) ASSERT_NE(heap.allocate(254 + 2), nullptr) << n;
  // Room is left over for the undelete ring's lines and for editing.
  EXPECT_GT(heap.free_bytes(), 511u * 272u);
  std::printf("free far heap with three full work areas: %zu bytes\n", heap.free_bytes());
}

}  // namespace
}  // namespace bom
