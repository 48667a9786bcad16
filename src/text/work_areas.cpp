#include "text/work_areas.h"

#include <cstring>

#include "text/line_record.h"
#include "text/text_context.h"

namespace bom {

void init_work_areas(TextContext& ed) {
  ed.doc_files.file_code = new_document_code(ed.settings().file_code);
  for (int i = 0; i < WORK_AREAS; ++i) {
    WorkArea& area = ed.work_areas[i];
    area = WorkArea{};
    area.max_lines = ed.settings().area_max_lines[i];
    area.file_code = new_document_code(ed.settings().file_code);
    area.line_table = ed.area_tables[i];
    area.cursor.cursor_x = static_cast<std::uint16_t>(ed.geo.win_left);
    area.cursor.cursor_y = static_cast<std::uint16_t>(ed.geo.win_top);
    area.cursor.cursor_char_x = static_cast<std::uint16_t>(ed.geo.win_left);
    // The table is fresh from LineTable::allocate, every slot null: clearing
    // it again would write each of its pages.
    // Not guarded: start-up left room for this.
    area.line_table.set(1, new_line_record(ed.pc.far_heap(), nullptr, 0));
  }
}

void save_area_state(TextContext& ed, int i) {
  WorkArea& area = ed.work_areas[i];
  area.cur_line = ed.store.cur_line;
  area.line_count = ed.store.line_count;
  area.cursor = ed.cursor;
  area.block = ed.block;
  area.doc = ed.doc;
  area.partial = ed.doc_files.partial;
  area.file_code = ed.doc_files.file_code;
  area.foreign_chars = ed.doc_files.foreign_chars;
}

void load_area_state(TextContext& ed, int i) {
  const WorkArea& area = ed.work_areas[i];
  ed.store.max_lines = area.max_lines;
  ed.store.line_table = area.line_table;
  ed.store.cur_line = area.cur_line;
  ed.store.line_count = area.line_count;
  ed.cursor = area.cursor;
  ed.block = area.block;
  ed.doc = area.doc;
  ed.doc_files.partial = area.partial;
  ed.doc_files.file_code = area.file_code;
  ed.doc_files.foreign_chars = area.foreign_chars;
}

bool any_area_modified(const TextContext& ed) {
  if (ed.doc.modified) return true;
  for (int i = 0; i < WORK_AREAS; ++i)
    if (i != ed.cur_area && ed.work_areas[i].doc.modified) return true;
  return false;
}

void reallocate_line_records(FarHeap& heap, LineTable& table, std::uint16_t count, std::uint8_t* scratch,
                             void (*progress)(void* context, std::uint16_t line), void* context) {
  for (std::uint32_t i = 1; i <= count; ++i) {
    if (progress) progress(context, static_cast<std::uint16_t>(i));
    std::uint8_t* record = table.get(i);
    if (record == nullptr) continue;
    const std::size_t size = record_length(record) + 2;
    std::memcpy(scratch, record, size);
    heap.free(record);
    // The block just freed (merged with any free neighbours) holds the
    // record again, so this cannot fail; first fit may find a lower hole.
    std::uint8_t* moved = heap.allocate(size);
    std::memcpy(moved, scratch, size);
    table.set(i, moved);
  }
}

}  // namespace bom
