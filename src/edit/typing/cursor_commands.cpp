#include "edit/typing/cursor_commands.h"

#include <algorithm>

#include "edit/editor/editor.h"
#include "text/cursor_motion.h"
#include "text/line_access.h"

namespace bom {

namespace {

int x_of(const Editor& ed) { return column_under_cursor(ed.text, ed.screen.geo); }
int line_of(const Editor& ed) { return ed.text.store.cur_line; }

}  // namespace

int first_nonblank_col(const EditLine& line) {
  int col = 1;
  while (col <= LINE_COLUMNS && is_blank_column(line, col)) ++col;
  return col;
}

void char_left(Editor& ed) {
  const int x = x_of(ed);
  const int step = kind_at(ed.text.store.edit_line, x) == kSecondByte ? 2 : 1;
  move_cursor_to(ed.text, ed.screen.geo, u16(x - step), u16(line_of(ed)));
}

void char_right(Editor& ed) {
  const int x = x_of(ed);
  const int step = kind_at(ed.text.store.edit_line, x) == kLeadByte ? 2 : 1;
  move_cursor_to(ed.text, ed.screen.geo, u16(x + step), u16(line_of(ed)));
}

void line_up(Editor& ed) { move_cursor_to(ed.text, ed.screen.geo, u16(x_of(ed)), u16(line_of(ed) - 1)); }
void line_down(Editor& ed) { move_cursor_to(ed.text, ed.screen.geo, u16(x_of(ed)), u16(line_of(ed) + 1)); }
void page_up(Editor& ed) {
  move_cursor_to(ed.text, ed.screen.geo, u16(x_of(ed)), u16(line_of(ed) - ed.screen.geo.win_height));
}
void page_down(Editor& ed) {
  move_cursor_to(ed.text, ed.screen.geo, u16(x_of(ed)), u16(line_of(ed) + ed.screen.geo.win_height));
}
void line_start(Editor& ed) { move_cursor_to(ed.text, ed.screen.geo, 1, u16(line_of(ed.text))); }

void line_end(Editor& ed) {
  const int length = edit_line_length(ed.text.store.edit_line);
  const int column = length == 0 ? 1 : std::min(length + 1, LINE_COLUMNS);
  move_cursor_to(ed.text, ed.screen.geo, u16(column), u16(line_of(ed)));
}

void window_top(Editor& ed) {
  move_cursor_to(ed.text, ed.screen.geo, u16(x_of(ed)),
                 u16(line_of(ed) + ed.screen.geo.win_top - ed.text.cursor.cursor_y));
}

void window_bottom(Editor& ed) {
  const ScreenGeometry& geo = ed.screen.geo;
  int line = line_of(ed) + geo.win_bottom - ed.text.cursor.cursor_y;
  // The document ends inside the window: its last line.
  if (ed.text.cursor.view_top + geo.win_bottom - geo.win_top > ed.text.store.line_count)
    line = ed.text.store.line_count;
  move_cursor_to(ed.text, ed.screen.geo, u16(x_of(ed)), u16(line));
}

void doc_start(Editor& ed) { move_cursor_to(ed.text, ed.screen.geo, 1, 1); }

void doc_end(Editor& ed) {
  const std::uint16_t last = ed.text.store.line_count;
  move_cursor_to(ed.text, ed.screen.geo, u16(line_length(ed.text, last) + 1), last);
}

void goto_prev_position(Editor& ed) {
  const CursorState& cur = ed.text.cursor;
  move_cursor_to(ed.text, ed.screen.geo, u16(cur.prev_view_col + cur.prev_cursor_x - ed.screen.geo.win_left),
                 u16(cur.prev_view_top + cur.prev_cursor_y - ed.screen.geo.win_top));
}

}  // namespace bom
