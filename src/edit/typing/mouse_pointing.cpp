/*
 * Turns mouse events over the document into cursor moves and scrolling. point_with_mouse sorts the
 * events: a left press or drag passes through text_at, which makes a line and column of the cell,
 * and then move_onto, while the wheel goes to scroll_wheel. text_at reads the view's current top
 * line and column, so a cell has to be translated before anything scrolls.
 */
#include "edit/typing/mouse_pointing.h"

#include <algorithm>

#include "chars/byte_kind.h"
#include "edit/editor/editor.h"
#include "edit/typing/scrolling.h"
#include "text/cursor_motion.h"

namespace bom {

constexpr int WHEEL_ROWS = 3;

TextPosition text_at(const Text& text, const ScreenGeometry& geo, int x, int y) {
  const ScreenGeometry& g = geo;
  const int row = std::clamp(y + 1, g.win_top - 1, g.win_bottom + 1);  // window rows are 1-based
  const int line = text.cursor.view_top + row - g.win_top;
  const int column = text.cursor.view_col + std::clamp(x, 0, g.win_width - 1);
  return {std::clamp(column, 1, static_cast<int>(LINE_COLUMNS)), std::max(line, 1)};
}

void move_onto(Text& text, const ScreenGeometry& geo, TextPosition at) {
  move_cursor_to(text, geo, static_cast<std::uint16_t>(at.column), static_cast<std::uint16_t>(at.line));
  // The column under cursor_x itself (cursor_char_x already shows the lead).
  const int column = text.cursor.view_col + text.cursor.cursor_x - 1;
  // Tested after the move, since edit_line holds the current line only; column > 1 keeps the step
  // left within the line.
  if (column > 1 && column <= LINE_COLUMNS && text.store.edit_line.kind[column] == kSecondByte)
    move_cursor_to(text, geo, static_cast<std::uint16_t>(column - 1), text.store.cur_line);
}

bool in_document(const ScreenGeometry& geo, int y) { return y >= geo.win_top - 1 && y <= geo.win_bottom; }

void scroll_wheel(Text& text, const ScreenGeometry& geo, std::uint8_t action) {
  for (int i = 0; i < WHEEL_ROWS; ++i) {
    if (action == MOUSE_WHEEL_UP) scroll_up(text, geo);
    else scroll_down(text, geo);
  }
}

void point_with_mouse(Text& text, const ScreenGeometry& geo, const BomMouseEvent& event) {
  switch (event.action) {
    case MOUSE_PRESS:
    case MOUSE_DRAG:
      if (event.button == MOUSE_LEFT && in_document(geo, event.y))
        move_onto(text, geo, text_at(text, geo, event.x, event.y));
      break;
    case MOUSE_WHEEL_UP:
    case MOUSE_WHEEL_DOWN: scroll_wheel(text, geo, event.action); break;
    default:
      break;
  }
}

}  // namespace bom
