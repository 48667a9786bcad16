#include "files/document_new.h"

#include "chars/korean_literal.h"
#include "files/disk_change.h"
#include "files/document_save.h"
#include "files/files_context.h"
#include "text/change_recording.h"
#include "ui/messages.h"
#include "ui/status_line.h"
#include "ui/yes_no.h"

namespace bom {

namespace {

constexpr auto SAVE_CURRENT = "작업중이던 문서를 저장할까요?"_j;
constexpr auto NEW_DOCUMENT = "새로운 문서 작업을 시작합니다."_j;

}  // namespace

void clear_document(FilesContext& ed) {
  LineStore& store = ed.store;
  for (std::uint32_t i = 1; i <= store.line_count; ++i) {
    store.forget_as_read(store.line_table.get(i));
    ed.pc.far_heap().free(store.line_table.get(i));
    store.line_table.set(i, nullptr);
  }
  store.cur_line = 1;
  store.line_count = 0;
  CursorState& c = ed.cursor;
  const auto left = static_cast<std::uint16_t>(ed.geo.win_left);
  const auto top = static_cast<std::uint16_t>(ed.geo.win_top);
  c.cursor_x = c.cursor_char_x = c.last_cursor_x = c.prev_cursor_x = left;
  c.cursor_y = c.last_cursor_y = c.prev_cursor_y = top;
  c.view_col = c.last_view_col = c.prev_view_col = 1;
  c.view_top = c.last_view_top = c.prev_view_top = 1;
  ed.doc.modified = 0;
  ed.doc_files.partial = 0;
  ed.doc_files.file_code = new_document_code(ed.settings().file_code);
  // An unnamed rescue loaded here is no longer this area's text.
  std::erase_if(ed.doc_files.loaded_unnamed_rescues, [&](const auto& r) { return r.area == ed.cur_area; });
  forget_disk_state(ed);
  ed.block = BlockState{};
  ed.redraw_all = true;
}

int new_document(FilesContext& ed) {
  if (ed.doc.modified) {
    int answer = 1;
    if (!ask_yes_no(ed, SAVE_CURRENT.view(), answer)) return 0;
    if (answer == 1 && !save_document(ed)) return 0;
  }
  clear_document(ed);
  LineStore& store = ed.store;
  store.line_count = 1;
  // A slot left null (no memory even for this) reads as the empty line.
  store.set_line_text(1, std::string_view{});
  ed.doc.doc_named = 0;
  ed.doc.doc_name.fill(0);
  draw_status(ed);
  show_message(ed, NEW_DOCUMENT.view());
  ed.redraw_all = true;
  store.load_edit_line();
  restart_change_log(ed);
  return 1;
}

}  // namespace bom
