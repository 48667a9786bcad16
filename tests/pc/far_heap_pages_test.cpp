// The far heap's arena costs memory only where blocks are written.
#include <sys/mman.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "pc/far_heap.h"

namespace bom {
namespace {

// Resident pages of the arena, found from its first block (first fit puts
// it right after the arena's first header).
std::size_t resident_pages(const FarHeap& heap, const std::uint8_t* first_block) {
  const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  auto* base = const_cast<std::uint8_t*>(first_block - FarHeap::PARAGRAPH);
  const std::size_t pages = (heap.arena_bytes() + page - 1) / page;
  std::vector<unsigned char> in_core(pages);
  if (mincore(base, heap.arena_bytes(), in_core.data()) != 0) return pages;
  std::size_t resident = 0;
  for (unsigned char c : in_core) resident += c & 1;
  return resident;
}

TEST(FarHeapPages, AFreshHeapWritesOnlyTheHeadersItNeeds) {
  FarHeap heap(FarHeap::DEFAULT_ARENA_BYTES);
  std::uint8_t* a = heap.allocate(1000);
  std::uint8_t* b = heap.allocate(30000);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  // The first header, the header after each block: a few pages.
  EXPECT_LE(resident_pages(heap, a), 4u);

  std::memset(b, 0x55, 30000);
  EXPECT_GE(resident_pages(heap, a), 30000u / static_cast<std::size_t>(sysconf(_SC_PAGESIZE)));
}

// A load touches the pages it is about to fill in one go: they are then
// resident and still zero, the heap's figures unchanged; past the arena's
// end nothing is touched.
TEST(FarHeapPages, TouchingAheadGivesThePagesAndChangesNoFigure) {
  FarHeap heap(1 << 20);
  std::uint8_t* first = heap.allocate(16);
  ASSERT_NE(first, nullptr);
  const std::size_t free_before = heap.free_bytes();
  heap.touch_ahead(256 * 1024);
  EXPECT_GE(resident_pages(heap, first), 256u * 1024 / static_cast<std::size_t>(sysconf(_SC_PAGESIZE)));
  EXPECT_EQ(heap.free_bytes(), free_before);
  heap.touch_ahead(std::size_t{1} << 40);
  std::uint8_t* rest = heap.allocate(heap.largest_free_block());
  ASSERT_NE(rest, nullptr);
  const std::vector<std::uint8_t> zeros(heap.usable_size(rest), 0);
  EXPECT_EQ(std::memcmp(rest, zeros.data(), zeros.size()), 0);
}

TEST(FarHeapPages, TheArenaReadsAsZeros) {
  FarHeap heap(1 << 20);
  std::uint8_t* block = heap.allocate((1 << 20) - 64);
  ASSERT_NE(block, nullptr);
  const std::vector<std::uint8_t> zeros(heap.usable_size(block), 0);
  EXPECT_EQ(std::memcmp(block, zeros.data(), zeros.size()), 0);
}

TEST(FarHeapPages, AZeroedBlockFromTheFreshArenaIsNotWritten) {
  FarHeap heap(FarHeap::DEFAULT_ARENA_BYTES);
  std::uint8_t* first = heap.allocate(16);
  std::uint8_t* table = heap.allocate_zeroed(1000000);  // a line table's size
  ASSERT_NE(first, nullptr);
  ASSERT_NE(table, nullptr);
  EXPECT_LE(resident_pages(heap, first), 4u);
  const std::vector<std::uint8_t> zeros(heap.usable_size(table), 0);
  EXPECT_EQ(std::memcmp(table, zeros.data(), zeros.size()), 0);
}

// Blocks written, freed and handed out again as zeroed blocks: wholly
// inside the written part, across its end, and around it.
TEST(FarHeapPages, AZeroedBlockOverWrittenMemoryIsCleared) {
  const std::vector<std::pair<std::size_t, std::size_t>> cases = {
      {1000, 500}, {1000, 3000}, {64, 64}, {5000, 100000}};
  for (const auto& [written, asked] : cases) {
    SCOPED_TRACE(std::to_string(written) + " written, " + std::to_string(asked) + " asked");
    FarHeap heap(1 << 20);
    std::uint8_t* old = heap.allocate(written);
    ASSERT_NE(old, nullptr);
    std::memset(old, 0xAB, heap.usable_size(old));
    std::uint8_t* keep = heap.allocate(16);  // the next block is used: nothing merges past it
    ASSERT_TRUE(heap.free(old));
    if (asked > written) {
      ASSERT_TRUE(heap.free(keep));
    }
    std::uint8_t* block = heap.allocate_zeroed(asked);
    ASSERT_EQ(block, old);  // first fit: the same place
    const std::vector<std::uint8_t> zeros(heap.usable_size(block), 0);
    EXPECT_EQ(std::memcmp(block, zeros.data(), zeros.size()), 0);
  }
}

// A block grown in place over its free neighbour counts as written, so a
// zeroed block later handed out there is cleared.
TEST(FarHeapPages, GrowingInPlaceMarksTheGrownPartWritten) {
  FarHeap heap(1 << 20);
  std::uint8_t* block = heap.allocate(100);
  ASSERT_NE(block, nullptr);
  ASSERT_EQ(heap.reallocate(block, 5000), block);
  std::memset(block, 0xCD, heap.usable_size(block));
  ASSERT_TRUE(heap.free(block));
  std::uint8_t* again = heap.allocate_zeroed(5000);
  ASSERT_EQ(again, block);
  const std::vector<std::uint8_t> zeros(heap.usable_size(again), 0);
  EXPECT_EQ(std::memcmp(again, zeros.data(), zeros.size()), 0);
}

}  // namespace
}  // namespace bom
