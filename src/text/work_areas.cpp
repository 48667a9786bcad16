/*
 * Moves the state of a work area between the shared fields of Text and the area's record, and sets
 * up the records at the start. Saving and loading mirror each other, except that the capacity and
 * line table are only loaded. A switch therefore has to save the leaving area before it loads the
 * next, or the shared state is overwritten. The compaction at the end works on whichever line
 * table it is given.
 */
#include "text/work_areas.h"

#include <cstring>

#include "config/settings.h"
#include "pc/pc.h"
#include "text/cursor_state.h"
#include "text/line_record.h"
#include "text/text.h"

namespace bom {

void init_work_areas(Pc& pc, const Settings& settings, Text& text, const ScreenGeometry& geo) {
  // The loop below fills only the records, so the active area's shared code is set here.
  text.doc_files.file_code = new_document_code(settings.file_code);
  for (int i = 0; i < WORK_AREAS; ++i) {
    WorkArea& area = text.work_areas[i];
    // The reset also wipes the capacity and the line table, so both are assigned after it.
    area = WorkArea{};
    area.max_lines = settings.area_max_lines[i];
    area.file_code = new_document_code(settings.file_code);
    area.line_table = text.area_tables[i];
    area.cursor.cursor_x = static_cast<std::uint16_t>(geo.win_left);
    area.cursor.cursor_y = static_cast<std::uint16_t>(geo.win_top);
    area.cursor.cursor_char_x = static_cast<std::uint16_t>(geo.win_left);
    // The table is fresh from LineTable::allocate, every slot null: clearing
    // it again would write each of its pages.
    // Not guarded: start-up left room for this.
    area.line_table.set(1, new_line_record(pc.far_heap(), nullptr, 0));
  }
}

void save_area_state(Text& text, int i) {
  WorkArea& area = text.work_areas[i];
  area.cur_line = text.store.cur_line;
  area.line_count = text.store.line_count;
  area.cursor = text.cursor;
  area.block = text.block;
  area.doc = text.doc;
  area.partial = text.doc_files.partial;
  area.file_code = text.doc_files.file_code;
  area.foreign_chars = text.doc_files.foreign_chars;
}

void load_area_state(Text& text, int i) {
  const WorkArea& area = text.work_areas[i];
  text.store.max_lines = area.max_lines;
  text.store.line_table = area.line_table;
  text.store.cur_line = area.cur_line;
  text.store.line_count = area.line_count;
  text.cursor = area.cursor;
  text.block = area.block;
  text.doc = area.doc;
  text.doc_files.partial = area.partial;
  text.doc_files.file_code = area.file_code;
  text.doc_files.foreign_chars = area.foreign_chars;
}

bool any_area_modified(const Text& text) {
  if (text.doc.modified) return true;
  // The active area's record is skipped because its flag may be out of date since the last save.
  for (int i = 0; i < WORK_AREAS; ++i)
    if (i != text.cur_area && text.work_areas[i].doc.modified) return true;
  return false;
}

void reallocate_line_records(FarHeap& heap, LineTable& table, std::uint16_t count, std::uint8_t* scratch,
                             void (*progress)(void* context, std::uint16_t line), void* context) {
  // The index is wider than count: a 16-bit one would wrap to 0 after 65535 and never end the
  // loop.
  for (std::uint32_t i = 1; i <= count; ++i) {
    if (progress) progress(context, static_cast<std::uint16_t>(i));
    std::uint8_t* record = table.get(i);
    if (record == nullptr) continue;
    // Two bytes more than the text: the one before it and the NUL after it. A line of 10 bytes
    // takes 12, and one of 254 fills the 256-byte scratch buffer.
    const std::size_t size = record_length(record) + 2;
    std::memcpy(scratch, record, size);
    heap.free(record);
    // The block just freed (merged with any free neighbours) holds the
    // record again, so this cannot fail; first fit may find a lower hole.
    std::uint8_t* moved = heap.allocate(size);
    std::memcpy(moved, scratch, size);
    // The record may now lie elsewhere, so pointers to it fetched before the call are stale.
    table.set(i, moved);
  }
}

}  // namespace bom
