#include "edit/main/mouse_commands.h"

#include "edit/blocks/block_commands.h"
#include "edit/editor/editor.h"
#include "edit/menus/menu_bar.h"
#include "edit/typing/mouse_pointing.h"

namespace bom {

namespace {

void end_mouse_marking(Editor& ed) {
  if (!ed.mouse_marking) return;
  ed.mouse_marking = false;
  ed.text.block.block_marking = 0;
}

void press(Editor& ed, const BomMouseEvent& event) {
  end_mouse_marking(ed);
  if (event.y == 0) {
    open_menu_bar_at(ed, menu_bar_entry_at(event.x));
    return;
  }
  if (in_document(ed.screen.geo, event.y))
    move_onto(ed.text, ed.screen.geo, text_at(ed.text, ed.screen.geo, event.x, event.y));
}

void drag(Editor& ed, const BomMouseEvent& event) {
  if (!ed.mouse_marking) {
    // From the cell pressed, as a Shift selection starts at the cursor.
    start_shift_selection(ed.text);
    ed.mouse_marking = true;
  }
  move_onto(ed.text, ed.screen.geo, text_at(ed.text, ed.screen.geo, event.x, event.y));
}

}  // namespace

void run_mouse_event(Editor& ed, const BomMouseEvent& event) {
  switch (event.action) {
    case MOUSE_PRESS:
      if (event.button == MOUSE_LEFT) press(ed, event);
      break;
    case MOUSE_DRAG:
      // A drag that began outside the document (on the bar, on the status
      // line) marks nothing.
      if (event.button == MOUSE_LEFT && (ed.mouse_marking || in_document(ed.screen.geo, event.y))) drag(ed, event);
      break;
    case MOUSE_RELEASE:
      if (event.button == MOUSE_LEFT) end_mouse_marking(ed);
      break;
    case MOUSE_WHEEL_UP:
    case MOUSE_WHEEL_DOWN: scroll_wheel(ed.text, ed.screen.geo, event.action); break;
    default:
      break;
  }
}

}  // namespace bom
