/*
 * Moves the editor between work areas by swapping the state held in the shared Text object.
 * switch_area must save under the old cur_area before restore_area_state overwrites that state and
 * changes cur_area. next_area goes through switch_area, while activate_first_area restores
 * directly and saves nothing.
 */
#include "files/work_area_switch.h"

#include "config/settings.h"
#include "input/input.h"
#include "screen/screen.h"
#include "text/cursor_motion.h"
#include "text/text.h"
#include "text/work_areas.h"
#include "ui/status_line.h"

namespace bom {

void restore_area_state(const Settings& settings, Text& text, Screen& screen, Input& input, int i) {
  load_area_state(text, i);
  text.store.load_edit_line();
  CursorState& c = text.cursor;
  if (screen.crt_driver) {
    // Placing the cursor where it stands recomputes cursor_char_x and, while
    // marking, the block.
    const int column = c.view_col + c.cursor_x - screen.geo.win_left;
    // With win_left 1, view_col 10 and cursor_x 5 the column is 14.
    move_cursor_to(text, screen.geo, static_cast<std::uint16_t>(column), text.store.cur_line);
  }
  text.redraw_all = true;
  // The last and prev copies still describe the area just left; made equal to the current values,
  // they show no movement.
  c.last_cursor_x = c.prev_cursor_x = c.cursor_x;
  c.last_cursor_y = c.prev_cursor_y = c.cursor_y;
  c.last_view_col = c.prev_view_col = c.view_col;
  c.last_view_top = c.prev_view_top = c.view_top;
  text.cur_area = static_cast<std::uint16_t>(i);
  if (screen.crt_driver) draw_status(settings, text, screen, input);
}

void switch_area(const Settings& settings, Text& text, Screen& screen, Input& input, int i) {
  if (i < 0 || i >= WORK_AREAS) return;
  save_area_state(text, text.cur_area);
  restore_area_state(settings, text, screen, input, i);
}

void next_area(const Settings& settings, Text& text, Screen& screen, Input& input) {
  switch_area(settings, text, screen, input, (text.cur_area + 1) % WORK_AREAS);
}

void activate_first_area(const Settings& settings, Text& text, Screen& screen, Input& input) {
  // The restore replaces doc with the one from the area's record, so the name is copied out first
  // and put back after.
  const auto doc_name = text.doc.doc_name;
  const auto doc_named = text.doc.doc_named;
  restore_area_state(settings, text, screen, input, 0);
  text.doc.doc_name = doc_name;
  text.doc.doc_named = doc_named;
}

}  // namespace bom
