#include "text/block_marking.h"

#include <algorithm>
#include <utility>

#include "text/block_text.h"
#include "text/text.h"

namespace bom {

namespace {

struct Position {
  std::uint16_t line;
  std::uint16_t col;
};

// The kind of a column of line i: the edit line's for the cursor line, else the record's.
ByteKind kind_on(const Text& text, std::uint16_t line, int col) {
  if (line == text.store.cur_line)
    return col >= 1 && col <= LINE_COLUMNS ? text.store.edit_line.kind[col] : kSingleByte;
  return TextKinds(text.store.line_text(line)).at(col);
}

// The character before a position: its lead byte's column, or the end of
// the line above for a position in column 1.
Position before(const Text& text, Position p) {
  if (p.col <= 1) return {static_cast<std::uint16_t>(p.line - 1), BLOCK_END_OF_LINE};
  const int back = kind_on(text, p.line, p.col - 1) == kSecondByte ? 2 : 1;
  return {p.line, static_cast<std::uint16_t>(p.col - back)};
}

// A shift selection holds the characters from the earlier of anchor and
// cursor up to, not including, the later one; none when they meet.
void track_shift_selection(Text& text, Position anchor, Position cursor) {
  BlockState& b = text.block;
  const bool forward = anchor.line < cursor.line || (anchor.line == cursor.line && anchor.col <= cursor.col);
  const Position first = forward ? anchor : cursor;
  const Position last = before(text, forward ? cursor : anchor);
  b.block_start_line = first.line;
  b.block_start_col = first.col;
  b.block_end_line = last.line;
  b.block_end_col = last.col;
  const bool empty = anchor.line == cursor.line && anchor.col == cursor.col;
  b.block_shown = empty || last.line < first.line || (last.line == first.line && last.col < first.col) ? 0 : 1;
}

}  // namespace

void track_block(Text& text) {
  BlockState& b = text.block;
  const std::uint16_t c = text.cursor.column();
  const std::uint16_t line = text.store.cur_line;
  const std::uint16_t anchor_line = b.mark_anchor_line;
  const std::uint16_t anchor_col = b.mark_anchor_col;
  text.redraw_all = true;
  if (b.block_kind == BLOCK_CHAR && b.mark_before_cursor) {
    track_shift_selection(text, {anchor_line, anchor_col}, {line, c});
    return;
  }

  b.block_start_line = std::min(anchor_line, line);
  b.block_end_line = std::max(anchor_line, line);
  if (b.block_kind == BLOCK_COLUMN || (b.block_kind == BLOCK_CHAR && line == anchor_line)) {
    b.block_start_col = std::min(anchor_col, c);
    b.block_end_col = std::max(anchor_col, c);
  } else if (b.block_kind == BLOCK_CHAR) {
    // In reading order: whichever of anchor and cursor comes first starts the block.
    b.block_start_col = anchor_line < line ? anchor_col : c;
    b.block_end_col = anchor_line < line ? c : anchor_col;
  }
}

void keep_char_block_on_leads(Text& text) {
  BlockState& b = text.block;
  if (b.block_kind != BLOCK_CHAR) return;
  for (auto [line, col] : {std::pair{b.block_start_line, &b.block_start_col}, std::pair{b.block_end_line, &b.block_end_col}}) {
    if (line == 0 || line > text.store.line_count || *col < 2) continue;
    if (kind_on(text, line, *col) == kSecondByte) --*col;
  }
}

}  // namespace bom
