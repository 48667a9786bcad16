#pragma once
// The three work areas (마당 1, 2 and 3 for the user, 0..2 here). The active
// area lives in the editor's shared variables (store, cursor, block, doc);
// each WorkArea record keeps an inactive area's copy of them. Switching
// saves the leaving area into its record and loads the entering one.
#include <array>
#include <cstdint>

#include "edit/block_state.h"
#include "frame/editor_state.h"
#include "text/far_pointer_slots.h"

namespace bom {

class Editor;

inline constexpr int WORK_AREAS = 3;

struct WorkArea {
  // Fixed for the run: the capacity from the configuration and the table
  // allocated at start-up. While the area is active, these two are the only
  // fields of the record that are current.
  std::uint16_t max_lines = 0;
  LineTable line_table;

  std::uint16_t cur_line = 1;
  std::uint16_t line_count = 1;
  std::uint16_t cursor_x = 1;
  std::uint16_t cursor_y = 3;
  std::uint16_t cursor_char_x = 1;
  std::uint16_t view_col = 1;
  std::uint16_t view_top = 1;
  std::uint16_t modified = 0;
  BlockState block;
  std::array<char, DOC_NAME_BYTES> doc_name{};
  std::uint16_t doc_named = 0;
};

// Once, when the main loop starts: every area an empty unnamed document of
// one empty line, the cursor at the top left of the window.
void init_work_areas(Editor& ed);

// Copies the shared variables of the active area into record i.
void save_area_state(Editor& ed, int i);
// Makes area i active from its record: its lines, cursor, view, block, flag
// and name become the shared variables; the edit line is loaded, the
// cursor re-placed where it stood and the status line redrawn.
void restore_area_state(Editor& ed, int i);
// The caller has stored the edit line and does not switch when that failed.
void switch_area(Editor& ed, int i);
// Area 1 -> 2 -> 3 -> 1.
void next_area(Editor& ed);
// Makes area 1 active when the main loop starts, keeping the command-line
// document name for the first load.
void activate_first_area(Editor& ed);

// Alt+S: the line counts and the free memory of the active area.
void show_area_status(Editor& ed);
// Alt+R: every line record of the active area allocated anew, which gathers
// the free memory left between them.
void compact_area(Editor& ed);

// 1 when any area has unsaved changes (the active one by its shared flag).
bool any_area_modified(const Editor& ed);

}  // namespace bom
