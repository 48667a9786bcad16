/*
 * Moves or removes whole lines by rearranging the record pointers in the line table. Moving
 * rotates the slots between the block and its target, then makes the block and cursor follow;
 * removing saves and frees the records, then closes the gap.
 */
#include "edit/layout/move_lines.h"

#include <algorithm>

#include "edit/editor/editor.h"
#include "text/cursor_motion.h"
#include "text/line_record.h"

namespace bom {

namespace {

// Reverses slots [first, last) in place; testing first + 1 before lowering last leaves empty and
// one-slot ranges alone.
void reverse_slots(LineTable& table, std::size_t first, std::size_t last) {
  while (first + 1 < last) {
    --last;
    std::uint8_t* a = table.get(first);
    table.set(first, table.get(last));
    table.set(last, a);
    ++first;
  }
}

// Slots [first, last) so that the one at middle comes first, in linear time.
void rotate_slots(LineTable& table, std::size_t first, std::size_t middle, std::size_t last) {
  // A B C D E with middle at D becomes C B A D E, then C B A E D, then D E A B C: both parts keep
  // their inner order.
  reverse_slots(table, first, middle);
  reverse_slots(table, middle, last);
  reverse_slots(table, first, last);
}

}  // namespace

void move_lines_above(Text& text, const ScreenGeometry& geo, std::uint16_t above) {
  BlockState& b = text.block;
  LineStore& store = text.store;
  const std::uint16_t start = b.block_start_line, end = b.block_end_line;
  if (start == 0 || end < start || end > store.line_count) return;
  if (start <= above && above <= end + 1) return;
  const std::uint16_t n = static_cast<std::uint16_t>(end - start + 1);
  if (above < start) {
    rotate_slots(store.line_table, above, start, end + 1u);
    b.block_start_line = above;
  } else {
    rotate_slots(store.line_table, start, end + 1u, above);
    b.block_start_line = static_cast<std::uint16_t>(above - n);
  }
  b.block_end_line = static_cast<std::uint16_t>(b.block_start_line + n - 1);
  b.block_marking = 0;
  text.redraw_all = true;
  const std::uint16_t column = text.cursor.column();
  store.cur_line = b.block_start_line;
  store.load_edit_line();
  place_cursor(text, geo, column, b.block_start_line);
}

void cut_lines_to_undelete(Pc& pc, Text& text, std::uint16_t first, std::uint16_t last) {
  LineStore& store = text.store;
  FarHeap& heap = pc.far_heap();
  last = std::min(last, store.line_count);
  if (first == 0 || last < first) return;
  for (std::uint16_t i = first; i <= last; ++i) {
    std::uint8_t* record = store.line_table.get(i);
    // The text is pushed first because it is read from the record freed next.
    store.push_undelete(record_text(record));
    heap.free(record);
  }
  const std::uint16_t n = static_cast<std::uint16_t>(last - first + 1);
  // 32-bit counters, since last + 1 or the final ++i could wrap in 16 bits.
  for (std::uint32_t i = last + 1u; i <= store.line_count; ++i) {
    store.line_table.set(i - n, store.line_table.get(i));
  }
  // The slots left at the end still hold pointers that were moved down; clearing them keeps one
  // slot per record.
  for (std::uint32_t i = store.line_count - n + 1u; i <= store.line_count; ++i) store.line_table.set(i, nullptr);
  store.line_count = static_cast<std::uint16_t>(store.line_count - n);
  if (store.line_count == 0) {
    store.line_count = 1;
    store.set_line_text(1, std::string_view{});
  }
}

}  // namespace bom
