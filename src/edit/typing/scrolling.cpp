#include "edit/typing/scrolling.h"

#include "edit/editor/editor.h"
#include "text/block_marking.h"
#include "text/cursor_motion.h"

namespace bom {

namespace {

// The cursor stays on its row and takes the line that scrolls under it.
int take_line_under_cursor(Editor& ed, int line_step) {
  LineStore& store = ed.text.store;
  if (store.store_edit_line() != 1) return 0;
  ed.text.cursor.view_top = static_cast<std::uint16_t>(ed.text.cursor.view_top + line_step);
  store.cur_line = static_cast<std::uint16_t>(store.cur_line + line_step);
  store.load_edit_line();
  settle_cursor_column(ed.text, ed.screen.geo);
  if (ed.text.block.block_marking == 1) track_block(ed.text);
  return 1;
}

}  // namespace

void scroll_up(Editor& ed) {
  CursorState& cur = ed.text.cursor;
  if (cur.view_top == 1) return;
  if (cur.cursor_y < ed.screen.geo.win_bottom) {
    --cur.view_top;
    ++cur.cursor_y;
  } else if (take_line_under_cursor(ed, -1) != 1) {
    return;
  }
  ed.text.redraw_all = true;
}

void scroll_down(Editor& ed) {
  CursorState& cur = ed.text.cursor;
  const bool top_row = cur.cursor_y <= ed.screen.geo.win_top;
  if (top_row && ed.text.store.cur_line == ed.text.store.line_count) return;
  if (!top_row) {
    ++cur.view_top;
    --cur.cursor_y;
  } else if (take_line_under_cursor(ed, 1) != 1) {
    return;
  }
  ed.text.redraw_all = true;
}

}  // namespace bom
