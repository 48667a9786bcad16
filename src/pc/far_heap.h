#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <array>
#include <memory>
#include <set>

namespace bom {

// The far heap of the virtual PC: one arena of fixed size, mapped once. Its
// pages cost nothing until a block is written: the heap itself writes only
// block headers.
//
// Blocks are handed out as DOS handed out memory: every block starts with a
// one-paragraph (16-byte) header and its size is rounded up to whole
// paragraphs, so a request of n bytes costs 16 + round_up(n, 16) bytes of the
// arena. Allocation is first fit in address order; freed blocks coalesce with
// free neighbours. Addresses are plain pointers into the arena, 16-byte
// aligned.
//
// The free blocks are kept in lists by size (one list per size up to
// LARGE_PARAGRAPHS, one for all larger), each in address order, so the first
// fit is the lowest of the lists' first fitting blocks: found without
// walking past the small holes a document's freed lines leave.
class FarHeap {
 public:
  static constexpr std::size_t PARAGRAPH = 16;

  // Enough for three work areas of 65000 + 16000 + 16000 full-length lines,
  // their line tables and the long-lived buffers of start-up.
  static constexpr std::size_t DEFAULT_ARENA_BYTES = 32u * 1024u * 1024u;

  // The arena size is rounded down to whole paragraphs; an arena smaller than
  // two paragraphs has no room for any block.
  explicit FarHeap(std::size_t arena_bytes = DEFAULT_ARENA_BYTES);
  FarHeap(const FarHeap&) = delete;
  FarHeap& operator=(const FarHeap&) = delete;

  // A block of at least n bytes, or null when n is 0 or no free block is big
  // enough.
  std::uint8_t* allocate(std::size_t n);
  // The same with every usable byte zero. Only the part of the block that
  // was handed out before is cleared: the rest of the arena was never
  // written and reads as zeros already.
  std::uint8_t* allocate_zeroed(std::size_t n);

  // Gives a block back. Null is ignored. A pointer the block headers show is
  // not a live block of this heap (a second free, a pointer into a block or
  // outside the arena) is refused with false and nothing changes.
  bool free(std::uint8_t* block);

  // Resizes a block: shrinks in place, grows in place when the block after it
  // is free and big enough, else moves the contents to a new block. Null
  // allocates; n = 0 frees and returns null. On failure returns null and the
  // old block stays as it was.
  std::uint8_t* reallocate(std::uint8_t* block, std::size_t n);

  // Bytes a caller may use in a live block (its paragraphs minus the header);
  // 0 for anything that is not a live block.
  std::size_t usable_size(const std::uint8_t* block) const;

  // Free far heap: the bytes of all free blocks minus their headers, i.e. what
  // could be handed out if every free block were taken whole.
  std::size_t free_bytes() const { return free_paragraphs_ * PARAGRAPH; }
  // Gives the host's memory at once to the next `bytes` of the arena past
  // what any block has used, for a load about to fill them: one call instead
  // of a page fault for each page. The heap's blocks and figures stay as
  // they are.
  void touch_ahead(std::size_t bytes);

  // The largest single request that would succeed now.
  std::size_t largest_free_block() const;

  std::size_t arena_bytes() const { return total_paragraphs_ * PARAGRAPH; }

  // Blocks handed out since the heap was made (by allocate, and by
  // reallocate when it moves a block): what a benchmark counts to show
  // that an operation allocated nothing.
  std::size_t allocation_count() const { return allocations_; }

  // A word the owner of a live block keeps in the block's header: 0 when
  // the block is handed out, kept when it is resized or moved by
  // reallocate, gone with the block when it is freed. 0 for anything that
  // is not a live block, which is never marked.
  std::uint32_t owner_mark(const std::uint8_t* block) const;
  void set_owner_mark(const std::uint8_t* block, std::uint32_t mark);

  // True when the pointer lies inside the arena (not necessarily a block).
  bool contains(const std::uint8_t* p) const;

  // The arena walked block by block, for checks of the heap's bookkeeping.
  struct Accounting {
    std::size_t free_bytes = 0;    // free blocks' bytes, headers excluded
    std::size_t used_bytes = 0;    // used blocks' bytes, headers excluded
    std::size_t header_bytes = 0;  // every block's header
    bool chain_whole = true;       // sizes, back links, marks and the free list agree
  };
  Accounting walk() const;

 private:
  struct Header {
    std::uint32_t paragraphs;       // size of the block, header included
    std::uint32_t prev_paragraphs;  // size of the block just below, 0 for the first
    std::uint32_t magic;            // MAGIC_USED or MAGIC_FREE
    std::uint32_t owner_mark;       // the owner's word of a used block; 0 in a free one
  };
  static constexpr std::uint32_t MAGIC_USED = 0x4D5A5553;
  static constexpr std::uint32_t MAGIC_FREE = 0x4D5A4652;
  // Free blocks of this many paragraphs or more share one list: larger than
  // any line record, so a line's request takes the list's first block.
  static constexpr std::uint32_t LARGE_PARAGRAPHS = 64;

  Header read_header(std::uint32_t para) const;
  void write_header(std::uint32_t para, const Header& h);
  std::uint32_t end_paragraph() const { return total_paragraphs_; }
  // The paragraph index of a live block's header, or -1.
  std::int64_t live_block_paragraph(const std::uint8_t* block) const;
  std::uint8_t* payload(std::uint32_t para) { return arena_.get() + (std::size_t{para} + 1) * PARAGRAPH; }
  static std::uint32_t paragraphs_for(std::size_t n);
  // Sets the prev_paragraphs field of the block following para (if any).
  void link_next(std::uint32_t para, std::uint32_t paragraphs);
  // Marks a block free, merges it with free neighbours, updates the counts.
  void release(std::uint32_t para);
  // Cuts the tail of a used block at para off as a new free block.
  void split_used(std::uint32_t para, std::uint32_t keep);
  // The list a free block of this size belongs in.
  std::set<std::uint32_t>& free_list(std::uint32_t paragraphs) {
    return free_lists_[std::min(paragraphs, LARGE_PARAGRAPHS)];
  }
  const std::set<std::uint32_t>& free_list(std::uint32_t paragraphs) const {
    return free_lists_[std::min(paragraphs, LARGE_PARAGRAPHS)];
  }
  // A free block taken off its list, and put on the list of its size (the
  // node is reused, so splitting a block allocates nothing on the host).
  using FreeNode = std::set<std::uint32_t>::node_type;
  FreeNode take_free(std::uint32_t para, std::uint32_t paragraphs);
  void put_free(FreeNode node, std::uint32_t paragraphs);
  void put_free(std::uint32_t para, std::uint32_t paragraphs);
  // The header paragraph of the lowest free block of at least need
  // paragraphs, or end_paragraph() when there is none.
  std::uint32_t first_fit(std::uint32_t need) const;

  // Unmaps the arena.
  struct ArenaRelease {
    std::size_t bytes;
    void operator()(std::uint8_t* arena) const;
  };
  std::unique_ptr<std::uint8_t[], ArenaRelease> arena_;
  // Every paragraph from here on that is not a free block's header has never
  // been part of a used block: it is zero.
  std::uint32_t high_water_ = 0;
  void mark_used(std::uint32_t para, std::uint32_t paragraphs) {
    high_water_ = std::max(high_water_, para + paragraphs);
  }
  std::uint32_t total_paragraphs_ = 0;
  std::size_t allocations_ = 0;
  std::size_t free_paragraphs_ = 0;  // usable paragraphs of free blocks (headers excluded)
  std::size_t free_block_count_ = 0;  // blocks on the lists, kept by take_free and put_free
  // Header paragraphs of the free blocks, in address order, by size.
  std::array<std::set<std::uint32_t>, LARGE_PARAGRAPHS + 1> free_lists_;
  // Bit s is set while the list of blocks of s paragraphs is not empty.
  std::uint64_t small_lists_in_use_ = 0;
};

}  // namespace bom
