#include "edit/blocks/block_move.h"

#include <algorithm>

#include "edit/blocks/block_column_pieces.h"
#include "edit/blocks/block_common.h"
#include "edit/editor/editor.h"
#include "text/block_text.h"
#include "ui/messages.h"

namespace bom {

namespace {

// Where the cursor's character stands once the block is taken out, as a row
// of the region and a column.
struct Destination {
  std::size_t row;
  int col;
};

}  // namespace

int move_char_block(Pc& pc, Text& text, Screen& screen, Input& input, Ui& ui) {
  BlockState& b = text.block;
  LineStore& store = text.store;
  const std::uint16_t L = store.cur_line;
  const int c = text.cursor.column();
  const std::uint16_t bs = b.block_start_line;
  const std::uint16_t be = b.block_end_line;
  const std::uint16_t n = block_lines(text);
  const std::string_view start_text = store.line_text(bs);
  const int start_col = char_block_start(start_text, b.block_start_col);
  const int e = char_block_end_byte(store.line_text(be), b.block_end_col);
  const bool to_line_end = b.block_end_col >= BLOCK_END_OF_LINE;
  const bool single = n == 1;

  // Inside the block or just behind it the text would not move.
  if (single) {
    if (L == bs && start_col <= c && c <= e + 1) return 0;
  } else {
    if ((L > bs && L < be) || (L == bs && c >= start_col) || (L == be && c <= e + 1)) return 0;
    if (store.line_count + n - 1 > store.max_lines) {
      show_message(text, screen, input, ui, WORK_AREA_SHORT.view());
      return 0;
    }
  }

  // A multi-line block to the end of its line takes the line break with it:
  // the line after it joins the start line's head.
  const bool joins_next = !single && to_line_end && be < store.line_count;
  const std::uint16_t last_source = joins_next ? static_cast<std::uint16_t>(be + 1) : be;
  const std::uint16_t lo = std::min(L, bs);
  const std::uint16_t hi = std::max(L, last_source);
  BlockRegion region(pc, text, lo, hi);
  TextPiece piece = char_block_piece(active_block_source(text), true);

  // Take the block out.
  const std::size_t rs = region.row_of(bs);
  std::size_t removed_rows = 0;
  if (single) {
    const std::string_view rest = to_line_end ? std::string_view{} : from_column(start_text, e + 1);
    std::string line = rest.empty() ? std::string(head_bytes(start_text, start_col - 1))
                                    : head_columns(start_text, start_col - 1) + std::string(rest);
    region.edit(rs) = std::move(line);
  } else {
    const std::string_view rest = joins_next ? store.line_text(static_cast<std::uint16_t>(be + 1))
                                  : to_line_end ? std::string_view{}
                                                : from_column(store.line_text(be), e + 1);
    std::string line = rest.empty() ? std::string(head_bytes(start_text, start_col - 1))
                                    : head_columns(start_text, start_col - 1) + std::string(rest);
    region.edit(rs) = std::move(line);
    removed_rows = static_cast<std::size_t>(last_source - bs);
    region.lines.erase(region.lines.begin() + static_cast<std::ptrdiff_t>(rs) + 1,
                       region.lines.begin() + static_cast<std::ptrdiff_t>(rs + 1 + removed_rows));
  }

  // The character that stood at the cursor, after the removal.
  Destination to{region.row_of(L), c};
  if (L < bs || (L == bs && c < start_col)) {
    // Before the block: nothing moved there.
  } else if (single && L == bs) {
    to.col = c - (e - start_col + 1);
  } else if (!single && L == be) {
    to = {rs, start_col + c - e - 1};
  } else if (joins_next && L == be + 1) {
    to = {rs, start_col - 1 + c};
  } else {
    to.row -= removed_rows;
  }
  insert_piece(region, to.row, to.col, std::move(piece));

  if (const RegionFault fault = region.check(); fault != RegionFault::kNone) {
    // A single-line move that does not fit is refused without a word.
    if (!single || fault == RegionFault::kAfterLoneByte)
      report_fault(text, screen, input, ui, fault, WORK_AREA_SHORT.view());
    return 0;
  }
  if (region.commit() != RegionFault::kNone) return 0;
  const auto new_line = static_cast<std::uint16_t>(lo + to.row);
  b.block_start_line = new_line;
  b.block_start_col = static_cast<std::uint16_t>(to.col);
  b.block_end_line = static_cast<std::uint16_t>(new_line + n - 1);
  b.block_end_col = single && !to_line_end ? static_cast<std::uint16_t>(to.col + b.block_end_col - start_col)
                                           : b.block_end_col;
  end_block_command(text, screen.geo, b.block_start_col, b.block_start_line);
  return 1;
}

void rotate_line_pointers(Text& text, std::uint16_t first, std::uint16_t count, std::uint16_t after) {
  // The block and the lines it passes swap places, in place: each pointer
  // moves once, so the cost is the lines moved and no buffer is needed.
  if (after < first) {
    text.store.line_table.rotate(after + 1u, first, first + std::size_t{count});
  } else {
    text.store.line_table.rotate(first, first + std::size_t{count}, after + 1u);
  }
}

int move_line_block(Text& text, const ScreenGeometry& geo) {
  BlockState& b = text.block;
  const std::uint16_t L = text.store.cur_line;
  const std::uint16_t n = block_lines(text);
  if (b.block_start_line - 1 <= L && L <= b.block_end_line) return 0;
  const std::uint16_t col = text.cursor.column();
  rotate_line_pointers(text, b.block_start_line, n, L);
  std::uint16_t cursor_line = L;
  if (L < b.block_start_line) {
    b.block_start_line = static_cast<std::uint16_t>(L + 1);
  } else {
    b.block_start_line = static_cast<std::uint16_t>(L - n + 1);
    cursor_line = static_cast<std::uint16_t>(L - n);
  }
  b.block_end_line = static_cast<std::uint16_t>(b.block_start_line + n - 1);
  end_block_command(text, geo, col, cursor_line);
  return 1;
}

int move_column_block(Pc& pc, Text& text, Screen& screen, Input& input, Ui& ui) {
  BlockState& b = text.block;
  LineStore& store = text.store;
  const std::uint16_t L = store.cur_line;
  const int c = text.cursor.column();
  const std::uint16_t n = block_lines(text);
  const int w = b.block_end_col - b.block_start_col + 1;
  if (store.line_count + n > store.max_lines ||
      pc.far_heap().free_bytes() <= static_cast<std::size_t>(n) * (w + 12) + 1024) {
    show_message(text, screen, input, ui, WORK_AREA_SHORT.view());
    return 0;
  }
  for (std::uint32_t j = 0; j < n; ++j) {
    const std::uint32_t line = L + j;
    const int length = line <= store.line_count ? static_cast<int>(store.line_text(static_cast<std::uint16_t>(line)).size()) : 0;
    if (std::max(length, c - 1) + w + 3 > LINE_COLUMNS) {
      show_message(text, screen, input, ui, LINE_TOO_LONG.view());
      return 0;
    }
  }
  ColumnPieces pieces = cut_column_pieces(active_block_source(text));
  const std::uint16_t last_target = static_cast<std::uint16_t>(L + n - 1);
  const std::uint16_t lo = std::min(L, b.block_start_line);
  const std::uint16_t hi = std::min<std::uint16_t>(std::max(last_target, b.block_end_line), store.line_count);
  BlockRegion region(pc, text, lo, hi);
  // Out of the block lines: each line loses its own span (the block's
  // columns, widened only where that line has a pair cut by an edge); a
  // character beside the block that only another line's pair widened the
  // piece over stays where it is, a blank standing for it in the piece.
  for (std::uint32_t i = b.block_start_line; i <= b.block_end_line; ++i) {
    const std::size_t row = region.row_of(static_cast<std::uint16_t>(i));
    const std::string line = region.lines[row].text;
    const ColumnSpan span = column_span_of(line, b.block_start_col, b.block_end_col);
    std::string rest(from_column(line, span.right + 1));
    region.edit(row) = rest.empty() ? std::string(head_bytes(line, span.left - 1))
                                    : head_columns(line, span.left - 1) + rest;
  }
  insert_column_pieces(region, region.row_of(L), c, pieces);
  const RegionFault fault = region.commit();
  if (fault != RegionFault::kNone) {
    report_fault(text, screen, input, ui, fault, WORK_AREA_SHORT.view());
    return 0;
  }
  b.block_start_line = L;
  b.block_end_line = last_target;
  b.block_start_col = static_cast<std::uint16_t>(c);
  b.block_end_col = static_cast<std::uint16_t>(c + pieces.end_col - pieces.start_col);
  end_block_command(text, screen.geo, static_cast<std::uint16_t>(c), L);
  return 1;
}

int move_block(Editor& ed) {
  if (!block_command_ready(ed.text)) return 0;
  switch (ed.text.block.block_kind) {
    case BLOCK_LINE: return move_line_block(ed.text, ed.screen.geo);
    case BLOCK_COLUMN: return move_column_block(ed.pc, ed.text, ed.screen, ed.input, ed.ui);
    default: return move_char_block(ed.pc, ed.text, ed.screen, ed.input, ed.ui);
  }
}

}  // namespace bom
