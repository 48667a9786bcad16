#include "text/cursor_motion.h"

#include "text/block_marking.h"
#include "text/line_access.h"
#include "text/text_context.h"

namespace bom {

namespace {

// Column arguments above these came from arithmetic that went below 1.
constexpr std::uint16_t NEGATIVE_COLUMN_MOVE = 6000;
constexpr std::uint16_t NEGATIVE_COLUMN_PLACE = 1000;
// Line arguments above max_lines + this came from arithmetic that went below 1.
constexpr int NEGATIVE_LINE_MARGIN = 100;

bool is_second(const TextContext& ed, int col) { return kind_at(ed.store.edit_line, col) == kSecondByte; }
bool is_lead(const TextContext& ed, int col) { return kind_at(ed.store.edit_line, col) == kLeadByte; }

std::uint16_t clamp_line(const TextContext& ed, std::uint16_t line) {
  if (line == 0 || line > ed.store.max_lines + NEGATIVE_LINE_MARGIN) return 1;
  if (line > ed.store.line_count) return ed.store.line_count;
  return line;
}

// Sets view_top and cursor_y for the new current line; a line below the
// window goes to the cursor's row (moving) or to the bottom row (placing).
void show_line(TextContext& ed, std::uint16_t line, bool below_on_bottom_row) {
  CursorState& cur = ed.cursor;
  const ScreenGeometry& geo = ed.geo;
  if (line < cur.view_top) {
    ed.redraw_all = true;
    if (cur.cursor_y - geo.win_top + 1 > line) {
      // The cursor row cannot stay: the document starts on the top row.
      cur.view_top = 1;
      cur.cursor_y = u16(line - 1 + geo.win_top);
    } else {
      cur.view_top = u16(line - cur.cursor_y + geo.win_top);
    }
  } else if (line > cur.view_top + geo.win_height - 1) {
    ed.redraw_all = true;
    if (below_on_bottom_row) cur.cursor_y = u16(geo.win_bottom);
    cur.view_top = u16(line - cur.cursor_y + geo.win_top);
  } else {
    cur.cursor_y = u16(line - cur.view_top + geo.win_top);
  }
}

// The vertical part; returns 0 when the edit line cannot be stored.
int move_to_line(TextContext& ed, std::uint16_t line, bool placing) {
  LineStore& store = ed.store;
  // Clamped before the comparison: a move that ends on the current line (Up
  // on line 1, PgDn on the last) neither stores nor reloads it, so the line
  // kept for restore_line is still the one the cursor found.
  line = clamp_line(ed, line);
  const bool changes = line != store.cur_line;
  if (!changes && !placing) return 1;
  if (changes && store.store_edit_line() != 1) return 0;
  store.cur_line = line;
  show_line(ed, line, placing);
  if (changes) store.load_edit_line();
  return 1;
}

// The horizontal part: scrolls so that the column's character is shown
// whole, and the window's left edge never starts on a second byte.
void move_to_column(TextContext& ed, std::uint16_t column, std::uint16_t negative_above) {
  CursorState& cur = ed.cursor;
  const ScreenGeometry& geo = ed.geo;
  if (column == 0 || column > negative_above) column = 1;
  else if (column > LINE_COLUMNS) column = LINE_COLUMNS;

  const int width = geo.win_width;
  int view = cur.view_col;
  if (column < view) {
    // Left of the window: the column (or its pair) opens the window.
    if (is_second(ed, column)) {
      view = column - 1;
      cur.cursor_x = u16(geo.win_left + 1);
    } else {
      view = column;
      cur.cursor_x = u16(geo.win_left);
    }
    ed.redraw_all = true;
  } else if (column == view) {
    if (is_second(ed, column)) {
      --view;
      ed.redraw_all = true;
    }
    cur.cursor_x = u16(column - view + geo.win_left);
  } else if (column < view + width - 1) {
    cur.cursor_x = u16(column - view + geo.win_left);
  } else if (column == view + width - 1) {
    if (is_lead(ed, column)) {
      // A lead byte in the last column: one more column shows its second byte.
      // Should the new left edge fall on a second byte, the whole pair goes.
      ++view;
      if (is_second(ed, view)) ++view;
      cur.cursor_x = u16(column - view + geo.win_left);
      ed.redraw_all = true;
    } else {
      cur.cursor_x = u16(geo.win_right);
    }
  } else {
    // Right of the window: the column's character ends in the last column.
    cur.cursor_x = u16(is_lead(ed, column) ? geo.win_right - 1 : geo.win_right);
    view = column - cur.cursor_x + geo.win_left;
    if (is_second(ed, view)) {
      ++view;
      --cur.cursor_x;
    }
    ed.redraw_all = true;
  }
  cur.view_col = u16(view);
}

void finish_move(TextContext& ed) {
  set_cursor_char_x(ed);
  if (ed.block.block_marking == 1) track_block(ed);
}

}  // namespace

std::uint16_t column_under_cursor(const TextContext& ed) {
  return u16(ed.cursor.view_col + ed.cursor.cursor_x - ed.geo.win_left);
}

void set_cursor_char_x(TextContext& ed) {
  CursorState& cur = ed.cursor;
  cur.cursor_char_x = is_second(ed, column_under_cursor(ed)) ? u16(cur.cursor_x - 1) : cur.cursor_x;
}

int move_cursor_to(TextContext& ed, std::uint16_t column, std::uint16_t line) {
  if (move_to_line(ed, line, false) != 1) return 0;
  // The column is placed even when it is the one under cursor_x: on a new
  // line, or after an edit pushed a pair under the cursor, the same screen
  // column may cut a pair at a window edge. For a column inside the window
  // that is not at an edge, placing it changes nothing.
  move_to_column(ed, column, NEGATIVE_COLUMN_MOVE);
  finish_move(ed);
  return 1;
}

int place_cursor(TextContext& ed, std::uint16_t column, std::uint16_t line) {
  if (move_to_line(ed, line, true) != 1) return 0;
  move_to_column(ed, column, NEGATIVE_COLUMN_PLACE);
  finish_move(ed);
  return 1;
}

void settle_cursor_column(TextContext& ed) { settle_cursor_on(ed, column_under_cursor(ed)); }

void settle_cursor_on(TextContext& ed, std::uint16_t column) {
  move_to_column(ed, column, NEGATIVE_COLUMN_MOVE);
  set_cursor_char_x(ed);
}

}  // namespace bom
