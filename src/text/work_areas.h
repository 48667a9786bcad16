#pragma once
// The three work areas (마당 1, 2 and 3 for the user, 0..2 here). The active
// area lives in the text part's own fields (store, cursor, block, doc);
// each WorkArea record keeps an inactive area's copy of them. Switching
// saves the leaving area into its record and loads the entering one.
//
// This is the state alone; switching (which re-places the cursor and draws
// the status line), the status window, compaction and the memory-exhaustion
// exit are in files/work_area_switch.h, files/area_status.h and
// edit/memory_exhausted.h, which may reach the screen and the dialogs.
#include <array>
#include <cstdint>

#include "pc/far_heap.h"
#include "text/block_state.h"
#include "text/cursor_state.h"
#include "text/document_state.h"
#include "text/far_pointer_slots.h"

namespace bom {

class Pc;
struct Settings;
class Text;
struct ScreenGeometry;

inline constexpr int WORK_AREAS = 3;

struct WorkArea {
  // Fixed for the run: the capacity from the configuration and the table
  // allocated at start-up. While the area is active, these two are the only
  // fields of the record that are current.
  std::uint16_t max_lines = 0;
  LineTable line_table;

  std::uint16_t cur_line = 1;
  std::uint16_t line_count = 1;
  CursorState cursor;  // the view and cursor; the sampled positions are not kept
  BlockState block;
  DocState doc;
  std::uint16_t partial = 0;  // the document is the first part of its file
  DocumentCode file_code;     // the code its file is in
  ForeignChars foreign_chars;  // its characters without a Johab code
};

// Once, when the main loop starts: every area an empty unnamed document of
// one empty line, the cursor at the top left of the window. The line tables
// are the fresh ones start-up allocated (all null).
void init_work_areas(Pc& pc, const Settings& settings, Text& text, const ScreenGeometry& geo);

// Copies the shared variables of the active area into record i.
void save_area_state(Text& text, int i);
// The other way: record i's lines, cursor, view, block, flag and name into
// the shared variables (nothing else; switching does the rest, see
// files/work_area_switch.h).
void load_area_state(Text& text, int i);

// True when any area has unsaved changes (the active one by its shared flag).
bool any_area_modified(const Text& text);

// Allocates every record of lines 1..count anew, one by one, through the
// scratch buffer (256 bytes), so that first fit moves them down into the
// holes that deletions left. progress(i) is called for each line.
void reallocate_line_records(FarHeap& heap, LineTable& table, std::uint16_t count, std::uint8_t* scratch,
                             void (*progress)(void* context, std::uint16_t line), void* context);

}  // namespace bom
