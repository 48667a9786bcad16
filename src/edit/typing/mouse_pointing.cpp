#include "edit/typing/mouse_pointing.h"

#include <algorithm>

#include "chars/byte_kind.h"
#include "edit/editor/editor.h"
#include "edit/typing/scrolling.h"
#include "text/cursor_motion.h"

namespace bom {

constexpr int WHEEL_ROWS = 3;

TextPosition text_at(const Editor& ed, int x, int y) {
  const ScreenGeometry& g = ed.screen.geo;
  const int row = std::clamp(y + 1, g.win_top - 1, g.win_bottom + 1);  // window rows are 1-based
  const int line = ed.text.cursor.view_top + row - g.win_top;
  const int column = ed.text.cursor.view_col + std::clamp(x, 0, g.win_width - 1);
  return {std::clamp(column, 1, static_cast<int>(LINE_COLUMNS)), std::max(line, 1)};
}

void move_onto(Editor& ed, TextPosition at) {
  move_cursor_to(ed.text, ed.screen.geo, static_cast<std::uint16_t>(at.column), static_cast<std::uint16_t>(at.line));
  // The column under cursor_x itself (cursor_char_x already shows the lead).
  const int column = ed.text.cursor.view_col + ed.text.cursor.cursor_x - 1;
  if (column > 1 && column <= LINE_COLUMNS && ed.text.store.edit_line.kind[column] == kSecondByte)
    move_cursor_to(ed.text, ed.screen.geo, static_cast<std::uint16_t>(column - 1), ed.text.store.cur_line);
}

bool in_document(const Editor& ed, int y) { return y >= ed.screen.geo.win_top - 1 && y <= ed.screen.geo.win_bottom; }

void scroll_wheel(Editor& ed, std::uint8_t action) {
  for (int i = 0; i < WHEEL_ROWS; ++i) {
    if (action == MOUSE_WHEEL_UP) scroll_up(ed);
    else scroll_down(ed);
  }
}

void point_with_mouse(Editor& ed) {
  const BomMouseEvent event = ed.input.keyboard.mouse;
  switch (event.action) {
    case MOUSE_PRESS:
    case MOUSE_DRAG:
      if (event.button == MOUSE_LEFT && in_document(ed, event.y)) move_onto(ed, text_at(ed, event.x, event.y));
      break;
    case MOUSE_WHEEL_UP:
    case MOUSE_WHEEL_DOWN:
      scroll_wheel(ed, event.action);
      break;
    default:
      break;
  }
}

}  // namespace bom
