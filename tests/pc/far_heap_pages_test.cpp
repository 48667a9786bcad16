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

TEST(FarHeapPages, TheArenaReadsAsZeros) {
  FarHeap heap(1 << 20);
  std::uint8_t* block = heap.allocate((1 << 20) - 64);
  ASSERT_NE(block, nullptr);
  const std::vector<std::uint8_t> zeros(heap.usable_size(block), 0);
  EXPECT_EQ(std::memcmp(block, zeros.data(), zeros.size()), 0);
}

}  // namespace
}  // namespace bom
