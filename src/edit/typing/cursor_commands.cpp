/*
 * Turns each cursor key into a target column and line, both counted from 1. Nothing here writes
 * the cursor or the text: move_cursor_to makes the move. Most targets are not checked against the
 * document's first and last line, so it has to cope with line numbers outside them.
 */
#include "edit/typing/cursor_commands.h"

#include <algorithm>

#include "edit/editor/editor.h"
#include "text/cursor_motion.h"
#include "text/line_access.h"

namespace bom {

namespace {

int x_of(const Text& text, const ScreenGeometry& geo) { return column_under_cursor(text, geo); }
int line_of(const Text& text) { return text.store.cur_line; }

}  // namespace

int first_nonblank_col(const EditLine& line) {
  int col = 1;
  while (col <= LINE_COLUMNS && is_blank_column(line, col)) ++col;
  return col;
}

void char_left(Text& text, const ScreenGeometry& geo) {
  const int x = x_of(text, geo);
  // A second byte at column 6 has its lead byte at 5, so one step left would stay on the same
  // character; the target is 4.
  const int step = kind_at(text.store.edit_line, x) == kSecondByte ? 2 : 1;
  move_cursor_to(text, geo, u16(x - step), u16(line_of(text)));
}

void char_right(Text& text, const ScreenGeometry& geo) {
  const int x = x_of(text, geo);
  const int step = kind_at(text.store.edit_line, x) == kLeadByte ? 2 : 1;
  move_cursor_to(text, geo, u16(x + step), u16(line_of(text)));
}

void line_up(Text& text, const ScreenGeometry& geo) {
  move_cursor_to(text, geo, u16(x_of(text, geo)), u16(line_of(text) - 1));
}
void line_down(Text& text, const ScreenGeometry& geo) {
  move_cursor_to(text, geo, u16(x_of(text, geo)), u16(line_of(text) + 1));
}
void page_up(Text& text, const ScreenGeometry& geo) {
  move_cursor_to(text, geo, u16(x_of(text, geo)), u16(line_of(text) - geo.win_height));
}
void page_down(Text& text, const ScreenGeometry& geo) {
  move_cursor_to(text, geo, u16(x_of(text, geo)), u16(line_of(text) + geo.win_height));
}
void line_start(Editor& ed) { move_cursor_to(ed.text, ed.screen.geo, 1, u16(line_of(ed.text))); }

void line_end(Text& text, const ScreenGeometry& geo) {
  const int length = edit_line_length(text.store.edit_line);
  // Text ending at column 10 gives 11; a line filled to 254 gives 254, its last column.
  const int column = length == 0 ? 1 : std::min(length + 1, LINE_COLUMNS);
  move_cursor_to(text, geo, u16(column), u16(line_of(text)));
}

void window_top(Text& text, const ScreenGeometry& geo) {
  move_cursor_to(text, geo, u16(x_of(text, geo)), u16(line_of(text) + geo.win_top - text.cursor.cursor_y));
}

void window_bottom(Text& text, const ScreenGeometry& geo_part) {
  const ScreenGeometry& geo = geo_part;
  int line = line_of(text) + geo.win_bottom - text.cursor.cursor_y;
  // The document ends inside the window: its last line.
  if (text.cursor.view_top + geo.win_bottom - geo.win_top > text.store.line_count) line = text.store.line_count;
  move_cursor_to(text, geo_part, u16(x_of(text, geo_part)), u16(line));
}

void doc_start(Text& text, const ScreenGeometry& geo) { move_cursor_to(text, geo, 1, 1); }

void doc_end(Text& text, const ScreenGeometry& geo) {
  const std::uint16_t last = text.store.line_count;
  move_cursor_to(text, geo, u16(line_length(text, last) + 1), last);
}

void goto_prev_position(Text& text, const ScreenGeometry& geo) {
  const CursorState& cur = text.cursor;
  move_cursor_to(text, geo, u16(cur.prev_view_col + cur.prev_cursor_x - geo.win_left),
                 u16(cur.prev_view_top + cur.prev_cursor_y - geo.win_top));
}

}  // namespace bom
