/*
 * Hands out blocks from one mapped arena in which blocks lie end to end, each header giving its
 * own size and that of the block below, so both neighbours can be reached. Free blocks are also
 * recorded outside the arena, in sets by size with a bit mask of the small sets in use. Headers,
 * sets and counts must change together: a free block is taken off its list under its old size, its
 * header is rewritten, and the remainder is listed under its new size. Two free blocks never lie
 * side by side, because release merges them at once.
 */
#include "pc/far_heap.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <new>

namespace bom {

namespace {
// A surplus of one paragraph would only be a bare header: it stays in the block.
constexpr std::uint32_t MIN_SPLIT_PARAGRAPHS = 2;
}  // namespace

FarHeap::FarHeap(std::size_t arena_bytes) {
  std::size_t paragraphs = arena_bytes / PARAGRAPH;
  // Paragraph indexes and sizes are 32-bit throughout, so a larger arena is cut to what they can
  // express.
  paragraphs = std::min<std::size_t>(paragraphs, std::numeric_limits<std::uint32_t>::max());
  // The smallest useful block is a header and one paragraph. Below that the heap counts as empty,
  // though one paragraph is still mapped, because mmap refuses a length of zero.
  if (paragraphs < 2) paragraphs = 0;
  total_paragraphs_ = static_cast<std::uint32_t>(paragraphs);
  // Anonymous pages read as zeros and are only given memory when written.
  const std::size_t bytes = std::max<std::size_t>(paragraphs, 1) * PARAGRAPH;
  void* arena = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (arena == MAP_FAILED) throw std::bad_alloc();
  arena_ = std::unique_ptr<std::uint8_t[], ArenaRelease>(static_cast<std::uint8_t*>(arena), ArenaRelease{bytes});
  if (total_paragraphs_ == 0) return;
  // The whole arena starts as one free block. With 64 bytes that is 4 paragraphs, of which 3 are
  // usable after the header.
  write_header(0, {total_paragraphs_, 0, MAGIC_FREE, 0});
  put_free(0, total_paragraphs_);
  free_paragraphs_ = total_paragraphs_ - 1;
}

void FarHeap::touch_ahead(std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
  const std::size_t page = 4096;
  const std::size_t arena_bytes = std::size_t{total_paragraphs_} * PARAGRAPH;
  // madvise needs a page-aligned start, so the high-water mark is rounded down and the length up.
  // A mark of 300 paragraphs is byte 4800, so from is 4096; 5000 bytes round up to 8192, so to is
  // 12288, arena permitting. Populating pages does not change their contents, so untouched memory
  // still reads as zeros.
  const std::size_t from = std::size_t{high_water_} * PARAGRAPH / page * page;
  const std::size_t to = std::min(arena_bytes / page * page, from + (bytes + page - 1) / page * page);
  // A kernel without it says so; the pages then come one fault at a time.
  if (to > from) madvise(arena_.get() + from, to - from, MADV_POPULATE_WRITE);
#else
  (void)bytes;
#endif
}

void FarHeap::ArenaRelease::operator()(std::uint8_t* arena) const { munmap(arena, bytes); }

// Returns a copy, so a change counts only once write_header has put it back. memcpy lets the raw
// bytes be read as a Header without breaking the aliasing rules.
FarHeap::Header FarHeap::read_header(std::uint32_t para) const {
  Header h;
  std::memcpy(&h, arena_.get() + std::size_t{para} * PARAGRAPH, sizeof h);
  return h;
}

void FarHeap::write_header(std::uint32_t para, const Header& h) {
  std::memcpy(arena_.get() + std::size_t{para} * PARAGRAPH, &h, sizeof h);
}

// Counts the header too: 1 and 16 bytes both need 2 paragraphs, 17 bytes need 3. A size beyond the
// limit gives the largest count instead of wrapping round to a small one that would seem to fit.
std::uint32_t FarHeap::paragraphs_for(std::size_t n) {
  constexpr std::size_t limit = (std::size_t{std::numeric_limits<std::uint32_t>::max()} - 1) * PARAGRAPH;
  if (n > limit) return std::numeric_limits<std::uint32_t>::max();
  return static_cast<std::uint32_t>(1 + (n + PARAGRAPH - 1) / PARAGRAPH);
}

bool FarHeap::contains(const std::uint8_t* p) const {
  const std::uint8_t* base = arena_.get();
  return p >= base && p < base + std::size_t{total_paragraphs_} * PARAGRAPH;
}

std::int64_t FarHeap::live_block_paragraph(const std::uint8_t* block) const {
  if (block == nullptr || !contains(block)) return -1;
  std::size_t offset = static_cast<std::size_t>(block - arena_.get());
  // Payloads start on a paragraph boundary, the first at offset 16 behind the header of paragraph
  // 0. A payload at offset 48 therefore has its header in paragraph 2.
  if (offset % PARAGRAPH != 0 || offset < PARAGRAPH) return -1;
  auto para = static_cast<std::uint32_t>(offset / PARAGRAPH - 1);
  Header h = read_header(para);
  // The size is compared with the space left rather than added to para, so a wild value cannot
  // overflow.
  if (h.magic != MAGIC_USED || h.paragraphs == 0 || h.paragraphs > end_paragraph() - para) return -1;
  return para;
}

// Needed whenever a block's size changes: release finds the block below by subtracting
// prev_paragraphs, and a stale value would lead it into the middle of a block.
void FarHeap::link_next(std::uint32_t para, std::uint32_t paragraphs) {
  std::uint32_t next = para + paragraphs;
  if (next >= end_paragraph()) return;
  Header h = read_header(next);
  h.prev_paragraphs = paragraphs;
  write_header(next, h);
}

// One look in each direction is enough, as free blocks are never adjacent. With free blocks of 4
// and 5 paragraphs around a used one of 3, the result is one free block of 12; the usable count
// goes from 3 + 4 = 7 to 11.
void FarHeap::release(std::uint32_t para) {
  Header h = read_header(para);
  std::uint32_t start = para;
  std::uint32_t size = h.paragraphs;
  std::uint32_t prev_of_start = h.prev_paragraphs;

  std::uint32_t next = para + h.paragraphs;
  if (next < end_paragraph()) {
    Header n = read_header(next);
    if (n.magic == MAGIC_FREE) {
      take_free(next, n.paragraphs);
      free_paragraphs_ -= n.paragraphs - 1;
      size += n.paragraphs;
      // A header swallowed by a merge is cleared, because memory above the high-water mark must be
      // zero except for the headers of free blocks.
      write_header(next, {0, 0, 0, 0});
    }
  }
  if (h.prev_paragraphs != 0) {
    std::uint32_t prev = para - h.prev_paragraphs;
    Header p = read_header(prev);
    if (p.magic == MAGIC_FREE) {
      take_free(prev, p.paragraphs);
      free_paragraphs_ -= p.paragraphs - 1;
      size += p.paragraphs;
      start = prev;
      prev_of_start = p.prev_paragraphs;
      // The block's own header now lies inside a larger free block. Left as it was, it would still
      // read as used and a second free of the same pointer would be accepted.
      write_header(para, {0, 0, 0, 0});
    }
  }
  write_header(start, {size, prev_of_start, MAGIC_FREE, 0});
  link_next(start, size);
  put_free(start, size);
  free_paragraphs_ += size - 1;
}

// keep must be smaller than the block. The tail is first written as a used block so that release
// can treat it like any other, merging it with a free block behind it and updating the counts.
void FarHeap::split_used(std::uint32_t para, std::uint32_t keep) {
  Header h = read_header(para);
  std::uint32_t rest = h.paragraphs - keep;
  h.paragraphs = keep;
  write_header(para, h);
  std::uint32_t tail = para + keep;
  write_header(tail, {rest, keep, MAGIC_USED, 0});
  link_next(tail, rest);
  release(tail);
}

std::uint32_t FarHeap::first_fit(std::uint32_t need) const {
  // Stays at end_paragraph() when nothing fits, which callers test for.
  std::uint32_t best = end_paragraph();
  // Only the lists that hold a block are looked at.
  std::uint64_t sizes = need < LARGE_PARAGRAPHS ? small_lists_in_use_ >> need << need : 0;
  // The shifts have cleared the bits below need: with lists 3, 5 and 9 in use and a need of 5,
  // only 5 and 9 remain. Each round takes the lowest bit and then drops it, and the first entry of
  // a list is its lowest address.
  for (; sizes != 0; sizes &= sizes - 1) {
    best = std::min(best, *free_lists_[static_cast<unsigned>(std::countr_zero(sizes))].begin());
  }
  // This list mixes sizes, so each header must be read. It is in address order, so the search can
  // stop once it reaches a small block already found lower down.
  for (std::uint32_t para : free_lists_[LARGE_PARAGRAPHS]) {
    if (para >= best) break;
    if (read_header(para).paragraphs >= need) return para;
  }
  return best;
}

// The size must be the one the block is listed under, so this comes before its header changes.
// free_paragraphs_ is not touched here; callers adjust it themselves.
FarHeap::FreeNode FarHeap::take_free(std::uint32_t para, std::uint32_t paragraphs) {
  std::set<std::uint32_t>& list = free_list(paragraphs);
  FreeNode node = list.extract(para);
  if (node) --free_block_count_;
  if (list.empty() && paragraphs < LARGE_PARAGRAPHS) small_lists_in_use_ &= ~(std::uint64_t{1} << paragraphs);
  return node;
}

// The node must already hold the new header paragraph, since the set orders it by that value on
// insertion.
void FarHeap::put_free(FreeNode node, std::uint32_t paragraphs) {
  free_list(paragraphs).insert(std::move(node));
  ++free_block_count_;
  if (paragraphs < LARGE_PARAGRAPHS) small_lists_in_use_ |= std::uint64_t{1} << paragraphs;
}

void FarHeap::put_free(std::uint32_t para, std::uint32_t paragraphs) {
  free_list(paragraphs).insert(para);
  ++free_block_count_;
  if (paragraphs < LARGE_PARAGRAPHS) small_lists_in_use_ |= std::uint64_t{1} << paragraphs;
}

std::uint8_t* FarHeap::allocate(std::size_t n) {
  if (n == 0) return nullptr;
  const std::uint32_t need = paragraphs_for(n);
  const std::uint32_t para = first_fit(need);
  if (para >= end_paragraph()) return nullptr;
  Header h = read_header(para);
  auto node = take_free(para, h.paragraphs);
  // For 20 bytes need is 3; a free block of 10 is cut into 3 used and 7 free. The usable count
  // falls from 9 to 6, by need and not need - 1, because the tail gives up a paragraph for its own
  // header. With a surplus of 1, the caller gets the whole block.
  if (h.paragraphs - need >= MIN_SPLIT_PARAGRAPHS) {
    // The blocks on both sides of a free block are used, so its tail merges
    // with nothing.
    const std::uint32_t tail = para + need;
    const std::uint32_t rest = h.paragraphs - need;
    write_header(para, {need, h.prev_paragraphs, MAGIC_USED, 0});
    write_header(tail, {rest, need, MAGIC_FREE, 0});
    link_next(tail, rest);
    // A set's key may be changed only while its node is outside the set, as it is here after
    // take_free.
    node.value() = tail;
    put_free(std::move(node), rest);
    free_paragraphs_ -= need;
    mark_used(para, need);
    ++allocations_;
    return payload(para);
  }
  free_paragraphs_ -= h.paragraphs - 1;
  h.magic = MAGIC_USED;
  h.owner_mark = 0;
  write_header(para, h);
  mark_used(para, h.paragraphs);
  ++allocations_;
  return payload(para);
}

std::uint8_t* FarHeap::allocate_zeroed(std::size_t n) {
  // Read before allocate, which may raise the mark above the new block and so hide which part was
  // clean.
  const std::uint32_t written_below = high_water_;
  std::uint8_t* block = allocate(n);
  if (block == nullptr) return nullptr;
  const auto first = static_cast<std::uint32_t>((block - arena_.get()) / PARAGRAPH);
  const std::uint32_t end = first - 1 + read_header(first - 1).paragraphs;
  // If the payload covers paragraphs 10 to 19 and the old mark was 14, only 10 to 13 are cleared,
  // which is 64 bytes. A block wholly above the mark needs no clearing.
  if (first < written_below) std::memset(block, 0, (std::size_t{std::min(end, written_below)} - first) * PARAGRAPH);
  return block;
}

bool FarHeap::free(std::uint8_t* block) {
  if (block == nullptr) return true;
  std::int64_t para = live_block_paragraph(block);
  if (para < 0) return false;
  release(static_cast<std::uint32_t>(para));
  return true;
}

std::uint8_t* FarHeap::reallocate(std::uint8_t* block, std::size_t n) {
  if (block == nullptr) return allocate(n);
  std::int64_t found = live_block_paragraph(block);
  // Null is returned for a pointer that is not a live block too, and the heap is unchanged.
  if (found < 0) return nullptr;
  auto para = static_cast<std::uint32_t>(found);
  if (n == 0) {
    release(para);
    return nullptr;
  }
  std::uint32_t need = paragraphs_for(n);
  Header h = read_header(para);
  // The block stays where it is even when it shrinks; a surplus of one paragraph is kept, as in
  // allocate.
  if (need <= h.paragraphs) {
    if (h.paragraphs - need >= MIN_SPLIT_PARAGRAPHS) split_used(para, need);
    return block;
  }
  std::uint32_t next = para + h.paragraphs;
  if (next < end_paragraph()) {
    Header nh = read_header(next);
    // The sum is formed in size_t so that two 32-bit sizes cannot wrap.
    if (nh.magic == MAGIC_FREE && std::size_t{h.paragraphs} + nh.paragraphs >= need) {
      take_free(next, nh.paragraphs);
      free_paragraphs_ -= nh.paragraphs - 1;
      write_header(next, {0, 0, 0, 0});
      h.paragraphs += nh.paragraphs;
      write_header(para, h);
      link_next(para, h.paragraphs);
      // The whole neighbour is absorbed first and the excess given back: a block of 3 with 10 free
      // behind it and a need of 5 becomes 13, then 5 used and 8 free.
      if (h.paragraphs - need >= MIN_SPLIT_PARAGRAPHS) split_used(para, need);
      // The header is read again because split_used may have shortened the block; using the size
      // before the split would raise the mark over memory never handed out.
      mark_used(para, read_header(para).paragraphs);
      return block;
    }
  }
  // The old block is released only after the copy, so a failure here leaves it intact. Both blocks
  // exist for a moment, so the arena must have room for the new one beside the old.
  std::uint8_t* moved = allocate(n);
  if (moved == nullptr) return nullptr;
  std::memcpy(moved, block, (std::size_t{h.paragraphs} - 1) * PARAGRAPH);
  // allocate starts every block with mark 0, so the owner's word has to be carried over by hand.
  set_owner_mark(moved, h.owner_mark);
  release(para);
  return moved;
}

std::uint32_t FarHeap::owner_mark(const std::uint8_t* block) const {
  const std::int64_t para = live_block_paragraph(block);
  return para < 0 ? 0 : read_header(static_cast<std::uint32_t>(para)).owner_mark;
}

void FarHeap::set_owner_mark(const std::uint8_t* block, std::uint32_t mark) {
  const std::int64_t para = live_block_paragraph(block);
  if (para < 0) return;
  // The whole header is read and written back so that size, back link and state stay as they are.
  Header h = read_header(static_cast<std::uint32_t>(para));
  h.owner_mark = mark;
  write_header(static_cast<std::uint32_t>(para), h);
}

std::size_t FarHeap::usable_size(const std::uint8_t* block) const {
  std::int64_t para = live_block_paragraph(block);
  if (para < 0) return 0;
  return (std::size_t{read_header(static_cast<std::uint32_t>(para)).paragraphs} - 1) * PARAGRAPH;
}

std::size_t FarHeap::largest_free_block() const {
  std::size_t best = 0;
  // The list is in address order, not by size, so every entry has to be looked at.
  for (std::uint32_t para : free_lists_[LARGE_PARAGRAPHS]) {
    best = std::max<std::size_t>(best, read_header(para).paragraphs - 1);
  }
  // No large block: the size of the largest small list that holds one.
  if (best == 0 && small_lists_in_use_ != 0) best = std::bit_width(small_lists_in_use_) - 2;
  // The highest bit s gives a bit width of s + 1, and taking off 2 leaves s - 1, the block without
  // its header. A largest small block of 9 paragraphs thus gives 8, or 128 bytes.
  return best * PARAGRAPH;
}

FarHeap::Accounting FarHeap::walk() const {
  Accounting a;
  std::uint32_t para = 0, prev = 0, free_count = 0;
  bool prev_free = false;
  while (para < end_paragraph()) {
    const Header h = read_header(para);
    const bool is_free = h.magic == MAGIC_FREE;
    // A size of zero would keep the loop on one spot for ever, and one past the end would read
    // outside the arena. At the first mismatch the walk stops, so the byte totals then cover only
    // the blocks before it.
    if ((!is_free && h.magic != MAGIC_USED) || h.paragraphs == 0 || h.paragraphs > end_paragraph() - para ||
        h.prev_paragraphs != prev || (is_free && prev_free) || (is_free && free_list(h.paragraphs).count(para) == 0)) {
      a.chain_whole = false;
      return a;
    }
    const std::size_t body = (std::size_t{h.paragraphs} - 1) * PARAGRAPH;
    (is_free ? a.free_bytes : a.used_bytes) += body;
    a.header_bytes += PARAGRAPH;
    free_count += is_free ? 1 : 0;
    prev_free = is_free;
    prev = h.paragraphs;
    para += h.paragraphs;
  }
  // The walk proves that each free block is listed; comparing the totals also catches list entries
  // that belong to no block in the chain.
  std::size_t listed = 0;
  for (const std::set<std::uint32_t>& list : free_lists_) listed += list.size();
  if (free_count != free_block_count_ || listed != free_block_count_ || a.free_bytes != free_bytes()) a.chain_whole = false;
  return a;
}

}  // namespace bom
