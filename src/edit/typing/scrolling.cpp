/*
 * Scrolls the view by one row. While the cursor has a row to move to, view_top and cursor_y change
 * in opposite directions and the current line stays loaded; on the edge row take_line_under_cursor
 * changes the current line instead.
 */
#include "edit/typing/scrolling.h"

#include "edit/editor/editor.h"
#include "text/block_marking.h"
#include "text/cursor_motion.h"

namespace bom {

namespace {

// The cursor stays on its row and takes the line that scrolls under it.
int take_line_under_cursor(Text& text, const ScreenGeometry& geo, int line_step) {
  LineStore& store = text.store;
  // The edited line is stored before cur_line changes; if that fails, view and line both stay as
  // they were.
  if (store.store_edit_line() != 1) return 0;
  text.cursor.view_top = static_cast<std::uint16_t>(text.cursor.view_top + line_step);
  store.cur_line = static_cast<std::uint16_t>(store.cur_line + line_step);
  store.load_edit_line();
  settle_cursor_column(text, geo);
  if (text.block.block_marking == 1) track_block(text);
  return 1;
}

}  // namespace

void scroll_up(Text& text, const ScreenGeometry& geo) {
  CursorState& cur = text.cursor;
  if (cur.view_top == 1) return;
  if (cur.cursor_y < geo.win_bottom) {
    --cur.view_top;
    ++cur.cursor_y;
  } else if (take_line_under_cursor(text, geo, -1) != 1) {
    return;
  }
  text.redraw_all = true;
}

void scroll_down(Text& text, const ScreenGeometry& geo) {
  CursorState& cur = text.cursor;
  const bool top_row = cur.cursor_y <= geo.win_top;
  // Scrolling ends only when the last line is on the top row.
  if (top_row && text.store.cur_line == text.store.line_count) return;
  if (!top_row) {
    ++cur.view_top;
    --cur.cursor_y;
  } else if (take_line_under_cursor(text, geo, 1) != 1) {
    return;
  }
  text.redraw_all = true;
}

}  // namespace bom
