// The far heap's choice of block: the lowest free block that fits, whatever
// size list it is kept on, and the same bookkeeping as a plain walk in
// address order would give.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <map>
#include <random>
#include <vector>

#include "pc/far_heap.h"

namespace bom {
namespace {

constexpr std::size_t P = FarHeap::PARAGRAPH;

// Paragraphs a request of n bytes takes, header included.
std::uint32_t cost(std::size_t n) { return static_cast<std::uint32_t>(1 + (n + P - 1) / P); }

// First fit as a walk over every block in address order: what the heap's
// lists must agree with, address for address.
class PlainFirstFit {
 public:
  explicit PlainFirstFit(std::uint32_t paragraphs) { blocks_[0] = {paragraphs, true}; }

  std::int64_t allocate(std::size_t n) {
    const std::uint32_t need = cost(n);
    for (auto& [at, b] : blocks_) {
      if (!b.free || b.size < need) continue;
      take(at, need);
      return at;
    }
    return -1;
  }

  void free(std::uint32_t at) {
    blocks_[at].free = true;
    merge(at);
  }

  std::int64_t reallocate(std::uint32_t at, std::size_t n) {
    const std::uint32_t need = cost(n);
    Block& b = blocks_[at];
    if (need <= b.size) {
      split(at, need);
      return at;
    }
    auto next = blocks_.find(at + b.size);
    if (next != blocks_.end() && next->second.free && b.size + next->second.size >= need) {
      b.size += next->second.size;
      blocks_.erase(next);
      split(at, need);
      return at;
    }
    const std::int64_t moved = allocate(n);
    if (moved >= 0) free(at);
    return moved;
  }

  std::size_t free_bytes() const {
    std::size_t bytes = 0;
    for (const auto& [at, b] : blocks_) bytes += b.free ? (b.size - 1) * P : 0;
    return bytes;
  }

 private:
  struct Block {
    std::uint32_t size;
    bool free;
  };
  void take(std::uint32_t at, std::uint32_t need) {
    blocks_[at].free = false;
    split(at, need);
  }
  // A used block keeps need paragraphs; a surplus of two or more is freed.
  void split(std::uint32_t at, std::uint32_t need) {
    Block& b = blocks_[at];
    if (b.size - need < 2) return;
    blocks_[at + need] = {b.size - need, true};
    b.size = need;
    merge(at + need);
  }
  void merge(std::uint32_t at) {
    auto it = blocks_.find(at);
    auto next = std::next(it);
    if (next != blocks_.end() && next->second.free) {
      it->second.size += next->second.size;
      blocks_.erase(next);
    }
    if (it != blocks_.begin()) {
      auto prev = std::prev(it);
      if (prev->second.free) {
        prev->second.size += it->second.size;
        blocks_.erase(it);
      }
    }
  }
  std::map<std::uint32_t, Block> blocks_;
};

// Holes of the given sizes (in paragraphs, header included) from the start
// of the arena, each followed by a used block of one data paragraph; the
// rest of the arena stays free. The holes' addresses.
std::vector<std::uint8_t*> make_holes(FarHeap& heap, const std::vector<std::uint32_t>& sizes) {
  std::vector<std::uint8_t*> holes, keep;
  for (std::uint32_t size : sizes) {
    holes.push_back(heap.allocate((size - 1) * P));
    keep.push_back(heap.allocate(1));
  }
  for (std::uint8_t* h : holes) heap.free(h);
  return holes;
}

TEST(FarHeapFit, TheLowestHoleThatFitsIsTaken) {
  struct Case {
    const char* what;
    std::vector<std::uint32_t> holes;  // paragraphs each, header included
    std::size_t request;               // bytes
    int expected;                      // index of the hole taken, -1 for the free rest above them
  };
  const Case cases[] = {
      {"an exact fit above a larger hole", {9, 3}, 2 * P, 0},
      {"a larger hole above an exact fit", {3, 9}, 2 * P, 0},
      {"too small holes are passed over", {2, 3, 4, 5}, 4 * P, 3},
      {"a large hole below small ones that fit", {100, 4, 4}, 3 * P, 0},
      {"a line record past many small holes into a large one", {2, 2, 2, 2, 70, 5}, 4 * P, 4},
      {"a large request passes large holes too small", {80, 70, 200, 300}, 150 * P, 2},
      {"a large request above every hole", {80, 90}, 500 * P, -1},
      {"no hole fits a request one paragraph over", {3, 3, 3}, 2 * P + 1, -1},
  };
  for (const Case& c : cases) {
    FarHeap heap(4096 * P);
    const std::vector<std::uint8_t*> holes = make_holes(heap, c.holes);
    const std::uint8_t* above = holes.back() + (c.holes.back() - 1 + 2) * P;  // past the last used block
    std::uint8_t* got = heap.allocate(c.request);
    EXPECT_EQ(got, c.expected < 0 ? above + P : holes[static_cast<std::size_t>(c.expected)]) << c.what;
    EXPECT_TRUE(heap.walk().chain_whole) << c.what;
  }
}

TEST(FarHeapFit, TheLargestFreeBlockAmongSmallHolesAndLargeOnes) {
  struct Case {
    const char* what;
    std::vector<std::uint32_t> holes;
    std::size_t arena_paragraphs;
    std::size_t largest;  // bytes
  };
  // Each hole is followed by a two-paragraph used block, and the arena
  // ends with the last of them.
  const Case cases[] = {
      {"only small holes", {3, 7, 5}, 3 + 2 + 7 + 2 + 5 + 2, 6 * P},
      {"a large hole beside small ones", {3, 90, 5}, 3 + 2 + 90 + 2 + 5 + 2, 89 * P},
      {"large holes only", {70, 300, 65}, 70 + 2 + 300 + 2 + 65 + 2, 299 * P},
  };
  for (const Case& c : cases) {
    FarHeap heap(c.arena_paragraphs * P);
    make_holes(heap, c.holes);
    EXPECT_EQ(heap.largest_free_block(), c.largest) << c.what;
    EXPECT_TRUE(heap.walk().chain_whole) << c.what;
  }
}

// Random line-like traffic, including lines that grow as a replace-all makes
// them: every address and every free figure is that of the plain walk, and
// no byte of the arena is lost.
TEST(FarHeapFit, AgreesWithAPlainFirstFitWalk) {
  for (unsigned seed : {1u, 2u, 3u}) {
    constexpr std::uint32_t ARENA = 40000;
    FarHeap heap(ARENA * P);
    PlainFirstFit plain(ARENA);
    std::mt19937 random(seed);
    std::vector<std::uint8_t*> live;
    const std::uint8_t* base = heap.allocate(1) - P;
    heap.free(const_cast<std::uint8_t*>(base + P));
    auto at = [&](const std::uint8_t* p) { return static_cast<std::int64_t>((p - base) / P - 1); };
    for (int step = 0; step < 6000; ++step) {
      const unsigned what = random() % 10;
      // Mostly line records, now and then a block larger than any line.
      const std::size_t n = random() % 20 == 0 ? 1000 + random() % 3000 : 1 + random() % 256;
      if (what < 5 || live.empty()) {
        std::uint8_t* p = heap.allocate(n);
        const std::int64_t expected = plain.allocate(n);
        ASSERT_EQ(p == nullptr ? -1 : at(p), expected) << "seed " << seed << " step " << step;
        if (p != nullptr) live.push_back(p);
      } else {
        const std::size_t k = random() % live.size();
        if (what < 8) {
          ASSERT_TRUE(heap.free(live[k]));
          plain.free(static_cast<std::uint32_t>(at(live[k])));
          live[k] = live.back();
          live.pop_back();
        } else {
          const std::size_t grown = heap.usable_size(live[k]) + 1 + random() % 40;
          const std::int64_t expected = plain.reallocate(static_cast<std::uint32_t>(at(live[k])), grown);
          std::uint8_t* p = heap.reallocate(live[k], grown);
          ASSERT_EQ(p == nullptr ? -1 : at(p), expected) << "seed " << seed << " step " << step;
          if (p != nullptr) live[k] = p;
        }
      }
      ASSERT_EQ(heap.free_bytes(), plain.free_bytes()) << "seed " << seed << " step " << step;
    }
    const FarHeap::Accounting a = heap.walk();
    EXPECT_TRUE(a.chain_whole);
    EXPECT_EQ(a.free_bytes + a.used_bytes + a.header_bytes, heap.arena_bytes());
    for (std::uint8_t* p : live) EXPECT_TRUE(heap.free(p));
    EXPECT_EQ(heap.free_bytes(), heap.arena_bytes() - P) << "everything given back is one block again";
    EXPECT_EQ(heap.largest_free_block(), heap.arena_bytes() - P);
  }
}

}  // namespace
}  // namespace bom
