/*
 * Stores the active area's state in its record, then loads another's into the shared variables and
 * asks for a full redraw.
 */
#include "files/work_area_switch.h"

#include "files/files_context.h"
#include "text/cursor_motion.h"
#include "text/work_areas.h"
#include "ui/status_line.h"

namespace bom {

void restore_area_state(FilesContext& ed, int i) {
  load_area_state(ed, i);
  ed.store.load_edit_line();
  CursorState& c = ed.cursor;
  if (ed.crt_driver) {
    // Placing the cursor where it stands recomputes cursor_char_x and, while
    // marking, the block.
    const int column = c.view_col + c.cursor_x - ed.geo.win_left;
    // With view_col 20, cursor_x 6 and win_left 1, column is 25.
    move_cursor_to(ed, static_cast<std::uint16_t>(column), ed.store.cur_line);
  }
  ed.redraw_all = true;
  c.last_cursor_x = c.prev_cursor_x = c.cursor_x;
  c.last_cursor_y = c.prev_cursor_y = c.cursor_y;
  c.last_view_col = c.prev_view_col = c.view_col;
  c.last_view_top = c.prev_view_top = c.view_top;
  // Set before draw_status, which shows the area number.
  ed.cur_area = static_cast<std::uint16_t>(i);
  if (ed.crt_driver) draw_status(ed);
}

void switch_area(FilesContext& ed, int i) {
  if (i < 0 || i >= WORK_AREAS) return;
  // Must come before the restore, which overwrites the shared variables.
  save_area_state(ed, ed.cur_area);
  restore_area_state(ed, i);
}

void next_area(FilesContext& ed) { switch_area(ed, (ed.cur_area + 1) % WORK_AREAS); }

void activate_first_area(FilesContext& ed) {
  // Copied out first, since the restore replaces both with area 0's record.
  const auto doc_name = ed.doc.doc_name;
  const auto doc_named = ed.doc.doc_named;
  restore_area_state(ed, 0);
  ed.doc.doc_name = doc_name;
  ed.doc.doc_named = doc_named;
}

}  // namespace bom
