/*
 * Removes the marked block from the document and puts its text on the undelete ring. cut_block
 * checks the block and picks the routine for its kind. Character and column cuts collect the
 * removed text, commit the shortened lines through a BlockRegion, and only then push that text, so
 * a failed commit leaves the ring alone. A line cut instead moves the records themselves out of
 * the line table. A finished cut clears the marks and sets the cursor again.
 */
#include "edit/blocks/block_cut.h"

#include "edit/blocks/block_common.h"
#include "edit/editor/editor.h"
#include "text/block_text.h"
#include "text/line_pairs.h"
#include "text/line_record.h"

namespace bom {

namespace {

// The line's first n columns and then the rest; padded only when a rest follows.
std::string joined(std::string_view line, int n, std::string_view rest) {
  if (rest.empty()) return std::string(head_bytes(line, n));
  return head_columns(line, n) + std::string(rest);
}

}  // namespace

int cut_char_block(Pc& pc, Text& text, Screen& screen, Input& input, Ui& ui) {
  BlockState& b = text.block;
  LineStore& store = text.store;
  const std::uint16_t L = store.cur_line;
  const int c = text.cursor.column();
  const std::uint16_t bs = b.block_start_line;
  const std::uint16_t be = b.block_end_line;
  const std::string_view start = store.line_text(bs);
  const std::string_view end = store.line_text(be);
  const int sc = char_block_start(start, b.block_start_col);
  const int e = char_block_end_byte(end, b.block_end_col);
  std::vector<std::string> pushed;
  std::uint16_t to_line = L;
  int to_col = c;

  if (bs == be) {
    // A block that starts past the line's end removes nothing, yet its marks are still cleared
    // below.
    if (start.size() >= static_cast<std::size_t>(sc)) {
      BlockRegion region(pc, text, bs, bs);
      const bool reaches_end = start.size() >= b.block_end_col;
      pushed.push_back(reaches_end ? std::string(start.substr(sc - 1, e - sc + 1)) : std::string(from_column(start, sc)));
      region.edit(0) = joined(start, sc - 1, reaches_end ? from_column(start, e + 1) : std::string_view{});
      if (region.commit() != RegionFault::kNone) return 0;
      // With columns 5 to 9 cut, a cursor at column 12 moves to 7, and one at 7 goes to 5.
      if (L == bs && c > e) to_col = c - (e - sc + 1);
      else if (L == bs && c >= sc) to_col = sc;
    }
  } else {
    const bool to_line_end = b.block_end_col >= BLOCK_END_OF_LINE;
    const std::string_view rest = to_line_end ? std::string_view{} : from_column(end, e + 1);
    BlockRegion region(pc, text, bs, be);
    // Joining puts text from the end line right behind the start part; if that part ends in a lone
    // byte, the flag marks the case for the check.
    region.after_lone_byte = !rest.empty() && ends_in_lone_byte(head_bytes(start, sc - 1));
    region.edit(0) = joined(start, sc - 1, rest);
    region.lines.resize(1);
    if (region.check() != RegionFault::kNone) {
      report_fault(text, screen, input, ui, region.check(), {});
      return 0;
    }
    // The views start and end point into the stored lines, so their text is copied out before the
    // commit replaces those lines.
    pushed.push_back(std::string(from_column(start, sc)));
    for (std::uint32_t i = bs + 1u; i < be; ++i) pushed.push_back(std::string(store.line_text(static_cast<std::uint16_t>(i))));
    pushed.push_back(std::string(head_bytes(end, e)));
    if (region.commit() != RegionFault::kNone) return 0;
    const std::uint16_t removed = static_cast<std::uint16_t>(be - bs);
    if (L > be) {
      to_line = static_cast<std::uint16_t>(L - removed);
    } else if (L == be && c > e) {
      to_line = bs;
      // The rest of the end line now begins at column sc: with sc = 5 and e = 3, a cursor at
      // column 6 lands on 5 + 6 - 3 - 1 = 7.
      to_col = sc + c - e - 1;
    } else if ((L > bs && L < be) || (L == bs && c >= sc) || L == be) {
      to_line = bs;
      to_col = sc;
    }
  }
  push_undelete_texts(text, pushed);
  clear_block(b, text.redraw_all);
  end_block_command(text, screen.geo, static_cast<std::uint16_t>(to_col), to_line);
  return 1;
}

int cut_line_block(Pc& pc, Text& text, const ScreenGeometry& geo) {
  BlockState& b = text.block;
  LineStore& store = text.store;
  FarHeap& heap = pc.far_heap();
  const std::uint16_t L = store.cur_line;
  const std::uint16_t bs = b.block_start_line;
  const std::uint16_t be = b.block_end_line;
  const std::uint16_t n = block_lines(text);
  // A document cut down to nothing keeps one empty line: its record first.
  std::uint8_t* empty = nullptr;
  if (n == store.line_count) {
    empty = new_line_record(heap, nullptr, 0);
    // No line has been touched yet, so running out of memory here leaves the document whole.
    if (empty == nullptr) {
      text.store.memory_exhausted();
      return 0;
    }
  }
  // The records themselves go to the ring, oldest first; nothing is copied.
  for (std::uint32_t i = bs; i <= be; ++i) {
    std::uint8_t* record = store.line_table.get(i);
    // A result of 1 means the ring has taken the record over; otherwise it is freed here. Either
    // way the table no longer owns it, and the loops below overwrite or clear its slot.
    if (store.undelete_ring.push_record(record) != 1) heap.free(record);
  }
  for (std::uint32_t i = be + 1u; i <= store.line_count; ++i) store.line_table.set(i - n, store.line_table.get(i));
  for (std::uint32_t i = store.line_count - n + 1u; i <= store.line_count; ++i) store.line_table.set(i, nullptr);
  store.line_count = static_cast<std::uint16_t>(store.line_count - n);
  if (store.line_count == 0) {
    store.line_table.set(1, empty);
    store.line_count = 1;
  }
  std::uint16_t to_line = L;
  if (L > be) to_line = static_cast<std::uint16_t>(L - n);
  else if (L >= bs) to_line = std::min(bs, store.line_count);
  clear_block(b, text.redraw_all);
  end_block_command(text, geo, text.cursor.column(), to_line);
  return 1;
}

int cut_column_block(Pc& pc, Text& text, const ScreenGeometry& geo) {
  BlockState& b = text.block;
  const std::uint16_t bs = b.block_start_line;
  const std::uint16_t be = b.block_end_line;
  BlockRegion region(pc, text, bs, be);
  std::vector<std::string> pushed;
  for (std::size_t row = 0; row < region.lines.size(); ++row) {
    const std::string line = region.lines[row].text;
    // Lines that end before the block's left column stay as they are and push nothing.
    if (line.size() < b.block_start_col) continue;
    const ColumnSpan span = column_span_of(line, b.block_start_col, b.block_end_col);
    if (line.size() >= b.block_end_col) {
      pushed.push_back(line.substr(span.left - 1, span.right - span.left + 1));
      region.edit(row) = joined(line, span.left - 1, from_column(line, span.right + 1));
    } else {
      pushed.push_back(std::string(from_column(line, span.left)));
      region.edit(row) = std::string(head_bytes(line, span.left - 1));
    }
  }
  if (region.commit() != RegionFault::kNone) return 0;
  push_undelete_texts(text, pushed);
  clear_block(b, text.redraw_all);
  end_block_command(text, geo, text.cursor.column(), text.store.cur_line);
  return 1;
}

int cut_block(Editor& ed) {
  if (!block_command_ready(ed.text)) return 0;
  switch (ed.text.block.block_kind) {
    case BLOCK_LINE: return cut_line_block(ed.pc, ed.text, ed.screen.geo);
    case BLOCK_COLUMN: return cut_column_block(ed.pc, ed.text, ed.screen.geo);
    default: return cut_char_block(ed.pc, ed.text, ed.screen, ed.input, ed.ui);
  }
}

}  // namespace bom
