#include "pc/far_heap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace bom {
namespace {

// A paragraph is 16 bytes, so a request of n bytes takes n / 16 rounded up, plus one paragraph for
// its header.
constexpr std::size_t P = FarHeap::PARAGRAPH;

TEST(FarHeap, FreshArenaOffersAllButOneHeader) {
  FarHeap heap(64 * P + 7);  // the odd bytes are not part of the arena
  EXPECT_EQ(heap.arena_bytes(), 64 * P);
  EXPECT_EQ(heap.free_bytes(), 63 * P);
  EXPECT_EQ(heap.largest_free_block(), 63 * P);
}

// The walk adds up to the arena through allocations, a move and frees, and
// sees a header that was overwritten.
TEST(FarHeap, WalkAddsUpToTheArenaAndSeesABrokenHeader) {
  FarHeap heap(256 * P);
  std::vector<std::uint8_t*> blocks;
  for (std::size_t n : {1u, 40u, 300u, 17u, 900u}) blocks.push_back(heap.allocate(n));
  heap.free(blocks[1]);
  heap.free(blocks[3]);
  // The block has 19 paragraphs and gains only three from the freed neighbour above it, while 1200
  // bytes need 75. It has to move, which leaves a merged hole for the walk to cross.
  blocks[2] = heap.reallocate(blocks[2], 1200);
  const FarHeap::Accounting a = heap.walk();
  EXPECT_TRUE(a.chain_whole);
  EXPECT_EQ(a.free_bytes, heap.free_bytes());
  EXPECT_EQ(a.free_bytes + a.used_bytes + a.header_bytes, heap.arena_bytes());
  std::memset(blocks[0] - P, 0x55, 4);  // a write below its block
  EXPECT_FALSE(heap.walk().chain_whole);
}

TEST(FarHeap, EachBlockCostsAHeaderAndWholeParagraphs) {
  struct Case {
    std::size_t request;
    std::size_t cost;
  };
  // The arena's first header serves the new block, and the cost includes the header made for the
  // free rest. For 17 bytes that is two paragraphs of data and one header, 3 * P.
  for (Case c : {Case{1, 2 * P}, Case{16, 2 * P}, Case{17, 3 * P}, Case{256, 17 * P}, Case{2, 2 * P}}) {
    FarHeap heap(100 * P);
    std::uint8_t* p = heap.allocate(c.request);
    ASSERT_NE(p, nullptr) << c.request;
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % P, 0u);
    EXPECT_EQ(heap.free_bytes(), 99 * P - c.cost) << c.request;
    EXPECT_GE(heap.usable_size(p), c.request);
    EXPECT_TRUE(heap.free(p));
    EXPECT_EQ(heap.free_bytes(), 99 * P) << "coalesced back into one block";
    EXPECT_EQ(heap.largest_free_block(), 99 * P);
  }
}

TEST(FarHeap, RefusesWhatDoesNotFitAndZeroBytes) {
  FarHeap heap(10 * P);
  EXPECT_EQ(heap.allocate(0), nullptr);
  // Ten paragraphs hold one header and nine of data, so this request is one paragraph too big and
  // the next one fits exactly.
  EXPECT_EQ(heap.allocate(10 * P), nullptr);
  std::uint8_t* all = heap.allocate(9 * P);
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(heap.free_bytes(), 0u);
  EXPECT_EQ(heap.allocate(1), nullptr);
  EXPECT_EQ(heap.allocate(static_cast<std::size_t>(-1)), nullptr);
}

TEST(FarHeap, TinyArenaHasNoBlocks) {
  // The 19 bytes round down to a single paragraph, which leaves no room for data after a header.
  FarHeap heap(P + 3);
  EXPECT_EQ(heap.free_bytes(), 0u);
  EXPECT_EQ(heap.allocate(1), nullptr);
}

TEST(FarHeap, FirstFitReusesTheLowestHole) {
  FarHeap heap(100 * P);
  std::uint8_t* a = heap.allocate(P);
  std::uint8_t* b = heap.allocate(P);
  std::uint8_t* c = heap.allocate(P);
  ASSERT_TRUE(a && b && c);
  EXPECT_LT(a, b);
  EXPECT_LT(b, c);
  heap.free(a);
  heap.free(c);  // merges with the free rest of the arena
  EXPECT_EQ(heap.allocate(P), a);
}

TEST(FarHeap, FreeCoalescesBothNeighbours) {
  FarHeap heap(100 * P);
  std::uint8_t* a = heap.allocate(P);
  std::uint8_t* b = heap.allocate(P);
  std::uint8_t* c = heap.allocate(P);
  // Keeps c from merging with the free tail, so that the six paragraphs of a, b and c can be
  // measured alone.
  std::uint8_t* guard = heap.allocate(P);
  ASSERT_TRUE(a && b && c && guard);
  heap.free(a);
  heap.free(c);
  // Four blocks of two paragraphs leave 92 of the 100, and the tail's own header takes one more.
  EXPECT_EQ(heap.largest_free_block(), 91 * P);  // the tail after guard
  heap.free(b);
  // a, b and c are one free block of six paragraphs: five usable.
  EXPECT_EQ(heap.allocate(5 * P), a);
}

TEST(FarHeap, DoubleFreeAndForeignPointersAreRefused) {
  FarHeap heap(100 * P);
  std::uint8_t* a = heap.allocate(40);
  std::uint8_t* b = heap.allocate(40);
  ASSERT_TRUE(a && b);
  std::size_t before = heap.free_bytes();
  EXPECT_FALSE(heap.free(a + 1));
  int local = 0;
  EXPECT_FALSE(heap.free(reinterpret_cast<std::uint8_t*>(&local)));
  EXPECT_TRUE(heap.free(a));
  EXPECT_FALSE(heap.free(a));
  // Freeing null succeeds and changes nothing, as the count below confirms.
  EXPECT_TRUE(heap.free(nullptr));
  EXPECT_EQ(heap.free_bytes(), before + 3 * P);  // a hole of four paragraphs, one of them its header
  EXPECT_EQ(heap.usable_size(a), 0u);
}

TEST(FarHeap, ReallocateShrinksInPlaceAndGivesTheTailBack) {
  FarHeap heap(100 * P);
  std::uint8_t* a = heap.allocate(10 * P);
  // With b in use right behind a, the tail cut off a cannot join the free rest and needs a header
  // of its own.
  std::uint8_t* b = heap.allocate(P);
  ASSERT_TRUE(a && b);
  std::memset(a, 'x', 10 * P);
  std::size_t before = heap.free_bytes();
  EXPECT_EQ(heap.reallocate(a, 3 * P), a);
  EXPECT_EQ(heap.free_bytes(), before + 6 * P);  // 7 paragraphs freed, one becomes a header
  EXPECT_EQ(a[3 * P - 1], 'x');
  // Shrinking by a single paragraph keeps the block as it is.
  EXPECT_EQ(heap.reallocate(a, 2 * P), a);
  // The one paragraph left over could hold a header but no data, so it is not split off.
  EXPECT_EQ(heap.usable_size(a), 3 * P);
}

TEST(FarHeap, ReallocateGrowsInPlaceIntoAFreeNeighbour) {
  FarHeap heap(100 * P);
  std::uint8_t* a = heap.allocate(2 * P);
  std::uint8_t* b = heap.allocate(4 * P);
  std::uint8_t* c = heap.allocate(P);
  ASSERT_TRUE(a && b && c);
  a[0] = 'k';
  // The hole gives a its four paragraphs and its header, so a can reach 2 + 5 = 7. Six are asked
  // for, and the seventh is too small to become a block.
  heap.free(b);
  EXPECT_EQ(heap.reallocate(a, 6 * P), a);
  EXPECT_EQ(a[0], 'k');
  EXPECT_EQ(heap.usable_size(a), 7 * P);  // the spare paragraph stays in the block
}

TEST(FarHeap, ReallocateMovesWhenBlockedAndKeepsTheOldOnFailure) {
  FarHeap heap(40 * P);
  std::uint8_t* a = heap.allocate(2 * P);
  std::uint8_t* b = heap.allocate(P);
  ASSERT_TRUE(a && b);
  std::memcpy(a, "abcdefghijklmnopqrstuvwxyz012345", 2 * P);
  std::uint8_t* moved = heap.reallocate(a, 8 * P);
  ASSERT_NE(moved, nullptr);
  EXPECT_NE(moved, a);
  EXPECT_EQ(std::memcmp(moved, "abcdefghijklmnopqrstuvwxyz012345", 2 * P), 0);
  std::size_t before = heap.free_bytes();
  // A failed reallocate returns null but leaves the old block allocated with its bytes, so the
  // caller must keep the old pointer.
  EXPECT_EQ(heap.reallocate(moved, 60 * P), nullptr);
  EXPECT_EQ(heap.free_bytes(), before);
  EXPECT_EQ(std::memcmp(moved, "abcdefghijklmnopqrstuvwxyz012345", 2 * P), 0);
  std::uint8_t* fresh = heap.reallocate(nullptr, 5);
  ASSERT_NE(fresh, nullptr);
  // The five bytes land in the two-paragraph hole that the move left behind and use it up.
  EXPECT_EQ(heap.free_bytes(), before - 2 * P);
  EXPECT_EQ(heap.reallocate(fresh, 0), nullptr);
  EXPECT_EQ(heap.free_bytes(), before);
}

// The owner's mark lives and dies with its block: a block handed out at a
// freed one's address starts unmarked; resizing and moving keep it.
TEST(FarHeap, TheOwnerMarkGoesWithItsBlock) {
  FarHeap heap(40 * P);
  std::uint8_t* a = heap.allocate(P);
  std::uint8_t* b = heap.allocate(P);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(heap.owner_mark(a), 0u);
  heap.set_owner_mark(a, 7);
  EXPECT_EQ(heap.owner_mark(a), 7u);
  EXPECT_EQ(heap.owner_mark(b), 0u);
  ASSERT_TRUE(heap.free(a));
  EXPECT_EQ(heap.owner_mark(a), 0u);  // no live block there
  std::uint8_t* again = heap.allocate(P);
  ASSERT_EQ(again, a);
  EXPECT_EQ(heap.owner_mark(again), 0u);

  heap.set_owner_mark(again, 7);
  std::uint8_t* moved = heap.reallocate(again, 4 * P);  // b stands in the way
  ASSERT_NE(moved, nullptr);
  ASSERT_NE(moved, again);
  EXPECT_EQ(heap.owner_mark(moved), 7u);
  std::uint8_t* shrunk = heap.reallocate(moved, 1);
  EXPECT_EQ(heap.owner_mark(shrunk), 7u);
  // Pointers that are no live block read 0 and take no mark.
  heap.set_owner_mark(shrunk + 1, 9);
  EXPECT_EQ(heap.owner_mark(shrunk + 1), 0u);
  EXPECT_EQ(heap.owner_mark(nullptr), 0u);
  EXPECT_TRUE(heap.walk().chain_whole);
}

TEST(FarHeap, ManyMixedOperationsReturnToOneBlock) {
  FarHeap heap(4096 * P);
  std::vector<std::uint8_t*> blocks;
  unsigned seed = 7;
  for (int round = 0; round < 2000; ++round) {
    seed = seed * 1103515245u + 12345u;
    std::size_t size = 1 + (seed >> 16) % 300;
    // The low two bits of the seed step through 0, 1, 2, 3 in turn, since multiplier and increment
    // are both 1 modulo 4. Once blocks exist, four rounds make one free, one reallocate and two
    // allocations, so the heap fills up. Requests that fail are simply passed over.
    if (!blocks.empty() && (seed & 3) == 0) {
      std::size_t k = (seed >> 8) % blocks.size();
      ASSERT_TRUE(heap.free(blocks[k]));
      blocks.erase(blocks.begin() + static_cast<long>(k));
    } else if (!blocks.empty() && (seed & 3) == 1) {
      std::size_t k = (seed >> 8) % blocks.size();
      std::uint8_t* r = heap.reallocate(blocks[k], size);
      if (r) blocks[k] = r;
    } else if (std::uint8_t* p = heap.allocate(size)) {
      blocks.push_back(p);
    }
  }
  for (std::uint8_t* p : blocks) ASSERT_TRUE(heap.free(p));
  EXPECT_EQ(heap.free_bytes(), 4095 * P);
  EXPECT_EQ(heap.largest_free_block(), 4095 * P);
}

}  // namespace
}  // namespace bom
