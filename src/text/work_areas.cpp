#include "text/work_areas.h"

#include <cstdio>
#include <cstring>

#include "edit/cursor_motion.h"
#include "frame/editor.h"
#include "screen/status_line.h"
#include "text/korean_literal.h"
#include "text/line_record.h"
#include "ui/drawing.h"
#include "ui/messages.h"
#include "ui/reverse_stack.h"
#include "ui/window_stack.h"

namespace bom {

namespace {

constexpr auto STATUS_TITLE = "작업영역 상태"_j;
constexpr auto STATUS_MAX_LINES = " 최대 행수          :%8u"_j;
constexpr auto STATUS_LINE_COUNT = " 현재 행수          :%8u"_j;
constexpr auto STATUS_CUR_LINE = " 현재 행            :%8u"_j;
constexpr auto STATUS_CORE_AT_START = " 최대 작업영역 크기 :%8lu"_j;
constexpr auto STATUS_CORE_NOW = " 현재 남은 영역 크기:%8lu"_j;
constexpr auto COMPACTING = "현재 정리중인 행은..."_j;

void draw_formatted(Editor& ed, int col, int row, const char* format, unsigned long value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  draw_text(ed, col, row, text);
}

}  // namespace

void init_work_areas(Editor& ed) {
  for (int i = 0; i < WORK_AREAS; ++i) {
    WorkArea& area = ed.work_areas[i];
    area = WorkArea{};
    area.max_lines = ed.settings().area_max_lines[i];
    area.line_table = ed.area_tables[i];
    area.cursor_x = static_cast<std::uint16_t>(ed.geo.win_left);
    area.cursor_y = static_cast<std::uint16_t>(ed.geo.win_top);
    area.cursor_char_x = static_cast<std::uint16_t>(ed.geo.win_left);
    area.block.block_kind = 0;
    area.line_table.clear();
    // Not guarded: start-up left room for this.
    area.line_table.set(1, new_line_record(ed.pc.far_heap(), nullptr, 0));
  }
}

void save_area_state(Editor& ed, int i) {
  WorkArea& area = ed.work_areas[i];
  area.cur_line = ed.store.cur_line;
  area.line_count = ed.store.line_count;
  area.cursor_x = ed.cursor.cursor_x;
  area.cursor_y = ed.cursor.cursor_y;
  area.cursor_char_x = ed.cursor.cursor_char_x;
  area.view_col = ed.cursor.view_col;
  area.view_top = ed.cursor.view_top;
  area.modified = ed.doc.modified;
  area.block = ed.block;
  area.doc_name = ed.doc.doc_name;
  area.doc_named = ed.doc.doc_named;
}

void restore_area_state(Editor& ed, int i) {
  const WorkArea& area = ed.work_areas[i];
  LineStore& store = ed.store;
  CursorState& c = ed.cursor;
  store.max_lines = area.max_lines;
  store.line_table = area.line_table;
  store.cur_line = area.cur_line;
  store.line_count = area.line_count;
  c.cursor_x = area.cursor_x;
  c.cursor_y = area.cursor_y;
  c.cursor_char_x = area.cursor_char_x;
  c.view_col = area.view_col;
  c.view_top = area.view_top;
  ed.doc.modified = area.modified;
  ed.block = area.block;
  ed.doc.doc_name = area.doc_name;
  ed.doc.doc_named = area.doc_named;
  store.load_edit_line();
  // Re-placing the cursor where it stands recomputes cursor_char_x and,
  // while marking, the block; nothing moves.
  if (ed.crt_driver) {
    const int column = c.view_col + c.cursor_x - ed.geo.win_left;
    move_cursor_to(ed, static_cast<std::uint16_t>(column), store.cur_line);
  }
  ed.redraw_all = true;
  c.last_cursor_x = c.prev_cursor_x = c.cursor_x;
  c.last_cursor_y = c.prev_cursor_y = c.cursor_y;
  c.last_view_col = c.prev_view_col = c.view_col;
  c.last_view_top = c.prev_view_top = c.view_top;
  ed.cur_area = static_cast<std::uint16_t>(i);
  if (ed.crt_driver) draw_status(ed);
}

void switch_area(Editor& ed, int i) {
  if (i < 0 || i >= WORK_AREAS) return;
  save_area_state(ed, ed.cur_area);
  restore_area_state(ed, i);
}

void next_area(Editor& ed) { switch_area(ed, (ed.cur_area + 1) % WORK_AREAS); }

void activate_first_area(Editor& ed) {
  const auto doc_name = ed.doc.doc_name;
  const auto doc_named = ed.doc.doc_named;
  restore_area_state(ed, 0);
  ed.doc.doc_name = doc_name;
  ed.doc.doc_named = doc_named;
}

bool any_area_modified(const Editor& ed) {
  if (ed.doc.modified) return true;
  for (int i = 0; i < WORK_AREAS; ++i)
    if (i != ed.cur_area && ed.work_areas[i].modified) return true;
  return false;
}

void show_area_status(Editor& ed) {
  push_reverse(ed);
  open_window(ed, 3, 7, 35, 15);
  draw_text(ed, 5, 8, STATUS_TITLE.view());
  draw_formatted(ed, 4, 10, STATUS_MAX_LINES.c_str(), ed.store.max_lines);
  draw_formatted(ed, 4, 11, STATUS_LINE_COUNT.c_str(), ed.store.line_count);
  draw_formatted(ed, 4, 12, STATUS_CUR_LINE.c_str(), ed.store.cur_line);
  draw_formatted(ed, 4, 13, STATUS_CORE_AT_START.c_str(), ed.core_at_start);
  draw_formatted(ed, 4, 14, STATUS_CORE_NOW.c_str(), ed.pc.far_heap().free_bytes());
  pop_reverse(ed);
  wait_any_key(ed, false);
  close_window(ed);
}

void compact_area(Editor& ed) {
  FarHeap& heap = ed.pc.far_heap();
  LineStore& store = ed.store;
  push_reverse(ed);
  open_window(ed, 3, 3, 31, 5);
  draw_text(ed, 5, 4, COMPACTING.view());
  std::uint8_t* copy = store.work_line.text.data();
  for (std::uint16_t i = 1; i <= store.line_count && i != 0; ++i) {
    if (i % 3 == 0) draw_formatted(ed, 26, 4, "%5lu", i);
    std::uint8_t* record = store.line_table.get(i);
    if (record == nullptr) continue;
    const std::size_t size = record_length(record) + 2;
    std::memcpy(copy, record, size);
    heap.free(record);
    // The block just freed (merged with any free neighbours) holds the
    // record again, so this cannot fail; first fit may find a lower hole.
    std::uint8_t* moved = heap.allocate(size);
    std::memcpy(moved, copy, size);
    store.line_table.set(i, moved);
  }
  // The work line was only borrowed as a buffer: give it back its form.
  store.load_work_line(store.cur_line);
  pop_reverse(ed);
  close_window(ed);
  show_area_status(ed);
}

}  // namespace bom
