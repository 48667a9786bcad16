#pragma once
// Where the active work area's cursor and view stand, in the cells of the
// document window whose geometry is here too.
#include <cstdint>

namespace bom {

// The document window (1-based cells) and the screen centre.
struct ScreenGeometry {
  int win_left = 1;
  int win_right = 80;
  int win_top = 3;
  int win_bottom = 27;
  int win_height = 25;
  int win_width = 80;
  int center_col = 40;  // half of last_col
  int center_row = 14;  // half of last_row

  // From the driver's last_col and last_row, as start-up sets them.
  void set_from_screen(int last_col, int last_row) {
    win_left = 1;
    win_right = last_col;
    win_top = 3;
    win_bottom = last_row - 2;
    win_height = win_bottom - win_top + 1;
    win_width = win_right - win_left + 1;
    center_col = last_col / 2;
    center_row = last_row / 2;
  }
};

// Cursor and view of the active work area. The cursor column in the line is
// view_col + cursor_char_x - 1.
struct CursorState {
  std::uint16_t view_top = 1;
  std::uint16_t view_col = 1;
  std::uint16_t cursor_x = 1;
  std::uint16_t cursor_y = 3;
  std::uint16_t cursor_char_x = 1;

  // The position sampled at the last command and the one before it (^QP).
  std::uint16_t last_view_top = 1, last_view_col = 1, last_cursor_y = 3, last_cursor_x = 1;
  std::uint16_t prev_view_top = 1, prev_view_col = 1, prev_cursor_y = 3, prev_cursor_x = 1;

  std::uint16_t column() const { return static_cast<std::uint16_t>(view_col + cursor_char_x - 1); }
};

}  // namespace bom
