/*
 * Inserts a second copy of the marked block at the cursor. copy_block checks the block and picks
 * the routine for its kind; each routine tests the line limit and the free memory, collects the
 * source text, and puts it into a BlockRegion whose commit makes the change. The block marks move
 * to the copy only after a successful commit, so a refused copy leaves them on the source.
 */
#include "edit/blocks/block_copy.h"

#include <algorithm>

#include "edit/blocks/block_column_pieces.h"
#include "edit/blocks/block_common.h"
#include "edit/editor/editor.h"
#include "text/block_text.h"
#include "ui/messages.h"

namespace bom {

namespace {

std::size_t lines_estimate(const Text& text) {
  std::size_t sum = 0;
  for (std::uint32_t i = text.block.block_start_line; i <= text.block.block_end_line; ++i)
    sum += record_estimate(text.store.line_text(static_cast<std::uint16_t>(i)).size());
  return sum;
}

}  // namespace

int copy_char_block(Pc& pc, Text& text, Screen& screen, Input& input, Ui& ui) {
  BlockState& b = text.block;
  LineStore& store = text.store;
  const std::uint16_t L = store.cur_line;
  const std::uint16_t c = text.cursor.column();
  const std::uint16_t n = block_lines(text);
  // A piece of n lines has n entries, or n + 1 when it runs to the end of the line, and the test
  // allows for the larger. A one-line block skips it and relies on the commit.
  if (n > 1 && store.line_count + n + 1 > store.max_lines) {
    show_message(text, screen, input, ui, DOCUMENT_TOO_LONG.view());
    return 0;
  }
  if (!memory_for_copy(pc, text, lines_estimate(text))) return 0;
  // Taken before the commit, while the marks still point at the source text; the new end column
  // needs it.
  const int start_col = char_block_start(store.line_text(b.block_start_line), b.block_start_col);
  TextPiece piece = char_block_piece(active_block_source(text), false);
  BlockRegion region(pc, text, L, L);
  insert_piece(region, 0, c, std::move(piece));
  const RegionFault fault = region.commit();
  if (fault != RegionFault::kNone) {
    // Only a single line to the end of the line can meet the table's end here.
    report_fault(text, screen, input, ui, fault, TOO_MANY_LINES);
    return 0;
  }
  const bool to_line_end = b.block_end_col >= BLOCK_END_OF_LINE;
  // Inside one line the end shifts with the start: source columns 5 to 9 copied to column 20 end
  // at 20 + 9 - 5 = 24. Over several lines the last one still begins at column 1, so its end
  // column holds.
  const std::uint16_t end_col =
      n == 1 && !to_line_end ? static_cast<std::uint16_t>(c + b.block_end_col - start_col) : b.block_end_col;
  b.block_start_line = L;
  b.block_start_col = c;
  b.block_end_line = static_cast<std::uint16_t>(L + n - 1);
  b.block_end_col = end_col;
  end_block_command(text, screen.geo, c, L);
  return 1;
}

int copy_line_block(Pc& pc, Text& text, Screen& screen, Input& input, Ui& ui) {
  BlockState& b = text.block;
  LineStore& store = text.store;
  const std::uint16_t L = store.cur_line;
  const std::uint16_t n = block_lines(text);
  if (b.block_start_line <= L && L < b.block_end_line) return 0;
  if (store.line_count + n > store.max_lines) {
    show_message(text, screen, input, ui, DOCUMENT_TOO_LONG.view());
    return 0;
  }
  if (!memory_for_copy(pc, text, lines_estimate(text))) return 0;
  // The range from L + 1 to L is empty: no line is replaced, and the pushed lines go in after the
  // cursor line.
  BlockRegion region(pc, text, static_cast<std::uint16_t>(L + 1), L);
  for (std::uint32_t i = b.block_start_line; i <= b.block_end_line; ++i)
    region.lines.push_back({std::string(store.line_text(static_cast<std::uint16_t>(i))), 0});
  const RegionFault fault = region.commit();
  if (fault != RegionFault::kNone) {
    report_fault(text, screen, input, ui, fault, DOCUMENT_TOO_LONG.view());
    return 0;
  }
  b.block_start_line = static_cast<std::uint16_t>(L + 1);
  b.block_end_line = static_cast<std::uint16_t>(L + n);
  end_block_command(text, screen.geo, text.cursor.column(), L);
  return 1;
}

int copy_column_block(Pc& pc, Text& text, Screen& screen, Input& input, Ui& ui) {
  BlockState& b = text.block;
  LineStore& store = text.store;
  const std::uint16_t L = store.cur_line;
  const std::uint16_t c = text.cursor.column();
  const std::uint16_t n = block_lines(text);
  if (store.line_count + 2u * n > store.max_lines) {
    show_message(text, screen, input, ui, DOCUMENT_TOO_LONG.view());
    return 0;
  }
  // Reversed columns count as width 0, since a negative difference would turn into a huge size.
  const std::size_t width = b.block_end_col >= b.block_start_col ? b.block_end_col - b.block_start_col : 0;
  if (!memory_for_copy(pc, text, 2 * n * record_estimate(width))) return 0;
  ColumnPieces pieces = cut_column_pieces(active_block_source(text));
  // Near the document's end fewer than n lines exist to receive the pieces: with 100 lines, the
  // cursor on 99 and n = 3, the region covers 99 to 100.
  const std::uint16_t last = static_cast<std::uint16_t>(std::min<int>(L + n - 1, store.line_count));
  BlockRegion region(pc, text, L, last);
  insert_column_pieces(region, 0, c, pieces);
  const RegionFault fault = region.commit();
  if (fault != RegionFault::kNone) {
    report_fault(text, screen, input, ui, fault, DOCUMENT_TOO_LONG.view());
    return 0;
  }
  b.block_start_line = L;
  b.block_end_line = static_cast<std::uint16_t>(L + n - 1);
  b.block_start_col = c;
  b.block_end_col = static_cast<std::uint16_t>(c + pieces.end_col - pieces.start_col);
  end_block_command(text, screen.geo, c, L);
  return 1;
}

int copy_block(Editor& ed) {
  if (!block_command_ready(ed.text)) return 0;
  switch (ed.text.block.block_kind) {
    case BLOCK_LINE: return copy_line_block(ed.pc, ed.text, ed.screen, ed.input, ed.ui);
    case BLOCK_COLUMN: return copy_column_block(ed.pc, ed.text, ed.screen, ed.input, ed.ui);
    default: return copy_char_block(ed.pc, ed.text, ed.screen, ed.input, ed.ui);
  }
}

}  // namespace bom
