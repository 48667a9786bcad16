#pragma once
// The text part of the editor: the line store and the work areas (the active
// one in store, cursor, block and doc, the others in their records). A
// function that takes it may change the documents and nothing else.
#include <array>
#include <cstdint>

#include "pc/far_heap.h"
#include "text/block_state.h"
#include "text/cursor_state.h"
#include "text/document_state.h"
#include "text/line_store.h"
#include "text/work_areas.h"

namespace bom {

class Text {
 public:
  // services: what the store calls when memory runs out or it has to say so.
  Text(FarHeap& heap, LineStoreServices& services) : store(heap, block, redraw_all, services) {}
  Text(const Text&) = delete;
  Text& operator=(const Text&) = delete;

  CursorState cursor;
  DocState doc;
  BlockState block;
  bool redraw_all = true;
  std::uint16_t cur_area = 0;  // the active work area, 0..2
  // The inactive areas' state; the active one's lives in store, cursor,
  // block, doc and doc_files.partial.
  std::array<WorkArea, WORK_AREAS> work_areas;
  DocumentFiles doc_files;
  LineStore store;
  std::array<LineTable, 3> area_tables;  // the line tables of work areas 1..3
};

}  // namespace bom
