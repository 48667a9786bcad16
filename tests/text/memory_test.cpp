/*
 * Runs the store on a 16 KB heap that is nearly full or badly broken up, and checks that an
 * operation either completes or leaves the lines and the heap as they were. Two shortages are set
 * up: too few free bytes, which memory_guard notices and puts to the user, and enough bytes in
 * pieces too small to use, which shows only when an allocation fails. The fixture is built first,
 * since its own lines need memory, and the heap is filled afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store_fixture.h"

namespace bom {
namespace {

using Lines = std::vector<std::string>;
constexpr std::size_t P = FarHeap::PARAGRAPH;
constexpr std::size_t SMALL_ARENA = 16 * 1024;

// Takes one block out of the heap so that exactly target bytes stay free.
std::uint8_t* leave_free(FarHeap& heap, std::size_t target) {
  // A block costs one paragraph more than the size asked for, so that paragraph is left out of the
  // request.
  std::size_t take = heap.free_bytes() - target - P;
  std::uint8_t* hog = heap.allocate(take);
  EXPECT_NE(hog, nullptr);
  EXPECT_EQ(heap.free_bytes(), target);
  return hog;
}

// Fills the heap with two-paragraph blocks and frees every other one: lots
// of free memory, none of it in a piece bigger than 16 bytes.
void fragment(FarHeap& heap) {
  std::vector<std::uint8_t*> blocks;
  while (std::uint8_t* p = heap.allocate(P)) blocks.push_back(p);
  // The blocks between the freed ones stay in use, so the holes cannot join into bigger pieces.
  for (std::size_t k = 0; k < blocks.size(); k += 2) heap.free(blocks[k]);
  ASSERT_EQ(heap.largest_free_block(), P);
  // The total must stay above the guard's limit, so that the guard passes and the allocation
  // itself is what fails.
  ASSERT_GT(heap.free_bytes(), MEMORY_GUARD_BYTES);
}

TEST(MemoryGuard, PassesAbove1023FreeBytesWithoutAsking) {
  StoreFixture f({"a"}, 20, SMALL_ARENA);
  leave_free(f.heap, 1024);
  EXPECT_EQ(f.store.memory_guard(), 1);
  EXPECT_EQ(f.services.exhausted_calls, 0);
}

TEST(MemoryGuard, AtOrBelow1023ItAsksAndReturnsTheAnswer) {
  for (int answer : {0, 1}) {
    StoreFixture f({"a"}, 20, SMALL_ARENA);
    // The tests go in steps of 16 bytes, so 1008 is the nearest amount below the 1024 that still
    // passes.
    leave_free(f.heap, 1008);
    f.services.exhausted_answer = answer;
    EXPECT_EQ(f.store.memory_guard(), answer);
    EXPECT_EQ(f.services.exhausted_calls, 1);
  }
}

TEST(MemoryGuard, ARefusedGuardLeavesTheStoreUnchanged) {
  StoreFixture f({"one", "two", "three"}, 20, SMALL_ARENA);
  // With 512 bytes free the guard asks, and the answer 0 set below refuses each operation.
  leave_free(f.heap, 512);
  f.services.exhausted_answer = 0;
  f.type_into_edit_line("ONE");
  std::size_t free_before = f.heap.free_bytes();

  EXPECT_EQ(f.store.store_edit_line(), 0);
  EXPECT_EQ(f.store.insert_empty_line(1), 0);
  EXPECT_EQ(f.store.split_line(1, 2), 0);
  EXPECT_EQ(f.store.delete_line(1), 0) << "the edit line could not be stored first";
  EXPECT_EQ(f.store.set_line_text(2, "x"), 0);
  EXPECT_EQ(f.store.refit_line(2), 0);

  EXPECT_EQ(f.lines(), (Lines{"one", "two", "three"}));
  EXPECT_EQ(f.edit_text(), "ONE") << "the unsaved edit is still in the edit line";
  EXPECT_TRUE(f.store.undelete_ring.empty());
  EXPECT_EQ(f.heap.free_bytes(), free_before);
  EXPECT_TRUE(f.services.messages.empty());
}

TEST(MemoryGuard, WhenTheUserGoesOnTheOperationCompletes) {
  StoreFixture f({"one", "two"}, 20, SMALL_ARENA);
  leave_free(f.heap, 512);
  ASSERT_EQ(f.store.insert_empty_line(1), 1);
  EXPECT_EQ(f.lines(), (Lines{"one", "", "two"}));
  EXPECT_EQ(f.services.exhausted_calls, 2) << "the line and its empty record are both guarded";
}

TEST(FailedAllocation, AfterAPassedGuardNothingIsLost) {
  StoreFixture f({"abc", std::string(200, 'q'), "tail"}, 20, SMALL_ARENA);
  fragment(f.heap);
  std::size_t free_before = f.heap.free_bytes();

  // A line of 100 characters needs a 102-byte record, but no hole holds more than 16 bytes.
  EXPECT_EQ(f.store.set_line_text(1, std::string(100, 'x')), 0);
  EXPECT_EQ(f.services.exhausted_calls, 1) << "the user is told as for a failed guard";

  f.store.cur_line = 2;
  f.store.load_edit_line();
  EXPECT_EQ(f.store.split_line(2, 50), 0);

  EXPECT_EQ(f.lines(), (Lines{"abc", std::string(200, 'q'), "tail"}));
  EXPECT_EQ(f.store.line_count, 3);
  EXPECT_EQ(f.heap.free_bytes(), free_before);
}

TEST(FailedAllocation, DeletingTheCurrentLineNeedsNoNewMemory) {
  StoreFixture f({"one", "two", "three"}, 20, SMALL_ARENA);
  // Asking for single bytes until the heap refuses leaves not even the smallest block free.
  while (f.heap.allocate(1)) {
  }
  f.store.cur_line = 2;
  f.store.load_edit_line();
  ASSERT_EQ(f.store.delete_line(2), 1);
  EXPECT_EQ(f.lines(), (Lines{"one", "three"}));
  ASSERT_EQ(f.store.undelete_ring.size(), 1);
  EXPECT_EQ(f.store.line_text(2), "three");
}

TEST(FailedAllocation, PushUndeleteGivesUpTheOldestToMakeRoom) {
  StoreFixture f({"x"}, 20, SMALL_ARENA);
  const auto* text = reinterpret_cast<const std::uint8_t*>("a deleted piece of text");
  ASSERT_EQ(f.store.push_undelete(text), 1);
  ASSERT_EQ(f.store.push_undelete(reinterpret_cast<const std::uint8_t*>("newer")), 1);
  while (f.heap.allocate(1)) {
  }
  // The oldest entry holds this same text, so the block it gives up is large enough for the new
  // record.
  ASSERT_EQ(f.store.push_undelete(text), 1);
  EXPECT_EQ(f.store.undelete_ring.size(), 2) << "the oldest went to make room";

  StoreFixture g({"x"}, 20, SMALL_ARENA);
  while (g.heap.allocate(1)) {
  }
  // With an empty ring there is nothing to give up, so the push fails.
  EXPECT_EQ(g.store.push_undelete(text), 0);
  EXPECT_TRUE(g.store.undelete_ring.empty());
}

}  // namespace
}  // namespace bom
