#include "edit/mouse_commands.h"

#include <algorithm>

#include "chars/byte_kind.h"
#include "edit/block_commands.h"
#include "edit/editor.h"
#include "edit/menu_bar.h"
#include "edit/scrolling.h"
#include "text/cursor_motion.h"

namespace bom {

namespace {

constexpr int WHEEL_ROWS = 3;

// The line and column shown in a cell of the document area; a cell above
// or below the window stands for the line just beyond that edge, so that a
// drag there scrolls.
struct TextPosition {
  int column;
  int line;
};
TextPosition text_at(const Editor& ed, int x, int y) {
  const ScreenGeometry& g = ed.geo;
  const int row = std::clamp(y + 1, g.win_top - 1, g.win_bottom + 1);  // window rows are 1-based
  const int line = ed.cursor.view_top + row - g.win_top;
  const int column = ed.cursor.view_col + std::clamp(x, 0, g.win_width - 1);
  return {std::clamp(column, 1, static_cast<int>(LINE_COLUMNS)), std::max(line, 1)};
}

// The cursor onto a character, on its lead byte when the cell shows the
// second half of a pair.
void move_onto(Editor& ed, TextPosition at) {
  move_cursor_to(ed, static_cast<std::uint16_t>(at.column), static_cast<std::uint16_t>(at.line));
  // The column under cursor_x itself (cursor_char_x already shows the lead).
  const int column = ed.cursor.view_col + ed.cursor.cursor_x - 1;
  if (column > 1 && column <= LINE_COLUMNS && ed.store.edit_line.kind[column] == kSecondByte)
    move_cursor_to(ed, static_cast<std::uint16_t>(column - 1), ed.store.cur_line);
}

bool in_document(const Editor& ed, int y) { return y >= ed.geo.win_top - 1 && y <= ed.geo.win_bottom; }

void end_mouse_marking(Editor& ed) {
  if (!ed.mouse_marking) return;
  ed.mouse_marking = false;
  ed.block.block_marking = 0;
}

void press(Editor& ed, const BomMouseEvent& event) {
  end_mouse_marking(ed);
  if (event.y == 0) {
    open_menu_bar_at(ed, menu_bar_entry_at(event.x));
    return;
  }
  if (in_document(ed, event.y)) move_onto(ed, text_at(ed, event.x, event.y));
}

void drag(Editor& ed, const BomMouseEvent& event) {
  if (!ed.mouse_marking) {
    // From the cell pressed, as a Shift selection starts at the cursor.
    start_shift_selection(ed);
    ed.mouse_marking = true;
  }
  move_onto(ed, text_at(ed, event.x, event.y));
}

void scroll_wheel(Editor& ed, std::uint8_t action) {
  for (int i = 0; i < WHEEL_ROWS; ++i) {
    if (action == MOUSE_WHEEL_UP) scroll_up(ed);
    else scroll_down(ed);
  }
}

}  // namespace

void run_mouse_event(Editor& ed) {
  const BomMouseEvent event = ed.keyboard.mouse;
  switch (event.action) {
    case MOUSE_PRESS:
      if (event.button == MOUSE_LEFT) press(ed, event);
      break;
    case MOUSE_DRAG:
      // A drag that began outside the document (on the bar, on the status
      // line) marks nothing.
      if (event.button == MOUSE_LEFT && (ed.mouse_marking || in_document(ed, event.y))) drag(ed, event);
      break;
    case MOUSE_RELEASE:
      if (event.button == MOUSE_LEFT) end_mouse_marking(ed);
      break;
    case MOUSE_WHEEL_UP:
    case MOUSE_WHEEL_DOWN:
      scroll_wheel(ed, event.action);
      break;
    default:
      break;
  }
}

void point_with_mouse(Editor& ed) {
  const BomMouseEvent event = ed.keyboard.mouse;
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
