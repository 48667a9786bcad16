#include "text/cursor_motion.h"

#include "text/block_marking.h"
#include "text/cursor_state.h"
#include "text/line_access.h"
#include "text/text.h"

namespace bom {

namespace {

// Column arguments above these came from arithmetic that went below 1.
constexpr std::uint16_t NEGATIVE_COLUMN_MOVE = 6000;
constexpr std::uint16_t NEGATIVE_COLUMN_PLACE = 1000;
// Line arguments above max_lines + this came from arithmetic that went below 1.
constexpr int NEGATIVE_LINE_MARGIN = 100;

bool is_second(const Text& text, int col) { return kind_at(text.store.edit_line, col) == kSecondByte; }
bool is_lead(const Text& text, int col) { return kind_at(text.store.edit_line, col) == kLeadByte; }

std::uint16_t clamp_line(const Text& text, std::uint16_t line) {
  if (line == 0 || line > text.store.max_lines + NEGATIVE_LINE_MARGIN) return 1;
  if (line > text.store.line_count) return text.store.line_count;
  return line;
}

// Sets view_top and cursor_y for the new current line; a line below the
// window goes to the cursor's row (moving) or to the bottom row (placing).
void show_line(Text& text, const ScreenGeometry& geo_part, std::uint16_t line, bool below_on_bottom_row) {
  CursorState& cur = text.cursor;
  const ScreenGeometry& geo = geo_part;
  if (line < cur.view_top) {
    text.redraw_all = true;
    if (cur.cursor_y - geo.win_top + 1 > line) {
      // The cursor row cannot stay: the document starts on the top row.
      cur.view_top = 1;
      cur.cursor_y = u16(line - 1 + geo.win_top);
    } else {
      cur.view_top = u16(line - cur.cursor_y + geo.win_top);
    }
  } else if (line > cur.view_top + geo.win_height - 1) {
    text.redraw_all = true;
    if (below_on_bottom_row) cur.cursor_y = u16(geo.win_bottom);
    cur.view_top = u16(line - cur.cursor_y + geo.win_top);
  } else {
    cur.cursor_y = u16(line - cur.view_top + geo.win_top);
  }
}

// The vertical part; returns 0 when the edit line cannot be stored.
int move_to_line(Text& text, const ScreenGeometry& geo, std::uint16_t line, bool placing) {
  LineStore& store = text.store;
  // Clamped before the comparison: a move that ends on the current line (Up
  // on line 1, PgDn on the last) neither stores nor reloads it, so the line
  // kept for restore_line is still the one the cursor found.
  line = clamp_line(text, line);
  const bool changes = line != store.cur_line;
  if (!changes && !placing) return 1;
  if (changes && store.store_edit_line() != 1) return 0;
  store.cur_line = line;
  show_line(text, geo, line, placing);
  if (changes) store.load_edit_line();
  return 1;
}

// The horizontal part: scrolls so that the column's character is shown
// whole, and the window's left edge never starts on a second byte.
void move_to_column(Text& text, const ScreenGeometry& geo_part, std::uint16_t column, std::uint16_t negative_above) {
  CursorState& cur = text.cursor;
  const ScreenGeometry& geo = geo_part;
  if (column == 0 || column > negative_above) column = 1;
  else if (column > LINE_COLUMNS) column = LINE_COLUMNS;

  const int width = geo.win_width;
  int view = cur.view_col;
  if (column < view) {
    // Left of the window: the column (or its pair) opens the window.
    if (is_second(text, column)) {
      view = column - 1;
      cur.cursor_x = u16(geo.win_left + 1);
    } else {
      view = column;
      cur.cursor_x = u16(geo.win_left);
    }
    text.redraw_all = true;
  } else if (column == view) {
    if (is_second(text, column)) {
      --view;
      text.redraw_all = true;
    }
    cur.cursor_x = u16(column - view + geo.win_left);
  } else if (column < view + width - 1) {
    cur.cursor_x = u16(column - view + geo.win_left);
  } else if (column == view + width - 1) {
    if (is_lead(text, column)) {
      // A lead byte in the last column: one more column shows its second byte.
      // Should the new left edge fall on a second byte, the whole pair goes.
      ++view;
      if (is_second(text, view)) ++view;
      cur.cursor_x = u16(column - view + geo.win_left);
      text.redraw_all = true;
    } else {
      cur.cursor_x = u16(geo.win_right);
    }
  } else {
    // Right of the window: the column's character ends in the last column.
    cur.cursor_x = u16(is_lead(text, column) ? geo.win_right - 1 : geo.win_right);
    view = column - cur.cursor_x + geo.win_left;
    if (is_second(text, view)) {
      ++view;
      --cur.cursor_x;
    }
    text.redraw_all = true;
  }
  cur.view_col = u16(view);
}

void finish_move(Text& text, const ScreenGeometry& geo) {
  set_cursor_char_x(text, geo);
  if (text.block.block_marking == 1) track_block(text);
}

}  // namespace

std::uint16_t column_under_cursor(const Text& text, const ScreenGeometry& geo) {
  return u16(text.cursor.view_col + text.cursor.cursor_x - geo.win_left);
}

void set_cursor_char_x(Text& text, const ScreenGeometry& geo) {
  CursorState& cur = text.cursor;
  cur.cursor_char_x = is_second(text, column_under_cursor(text, geo)) ? u16(cur.cursor_x - 1) : cur.cursor_x;
}

int move_cursor_to(Text& text, const ScreenGeometry& geo, std::uint16_t column, std::uint16_t line) {
  if (move_to_line(text, geo, line, false) != 1) return 0;
  // The column is placed even when it is the one under cursor_x: on a new
  // line, or after an edit pushed a pair under the cursor, the same screen
  // column may cut a pair at a window edge. For a column inside the window
  // that is not at an edge, placing it changes nothing.
  move_to_column(text, geo, column, NEGATIVE_COLUMN_MOVE);
  finish_move(text, geo);
  return 1;
}

int place_cursor(Text& text, const ScreenGeometry& geo, std::uint16_t column, std::uint16_t line) {
  if (move_to_line(text, geo, line, true) != 1) return 0;
  move_to_column(text, geo, column, NEGATIVE_COLUMN_PLACE);
  finish_move(text, geo);
  return 1;
}

void settle_cursor_column(Text& text, const ScreenGeometry& geo) {
  settle_cursor_on(text, geo, column_under_cursor(text, geo));
}

void settle_cursor_on(Text& text, const ScreenGeometry& geo, std::uint16_t column) {
  move_to_column(text, geo, column, NEGATIVE_COLUMN_MOVE);
  set_cursor_char_x(text, geo);
}

}  // namespace bom
