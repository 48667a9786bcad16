/*
 * Empties the active work area and, for a new document, gives it one blank line and no name. The
 * clearing step stands apart because a load also starts with it and then fills the area from a
 * file. Starting a new document first settles unsaved text, and only then clears.
 */
#include "files/document_new.h"

#include <cstdint>

#include "chars/korean_literal.h"
#include "config/settings.h"
#include "files/disk_change.h"
#include "files/document_save.h"
#include "files/files.h"
#include "input/input.h"
#include "pc/pc.h"
#include "screen/screen.h"
#include "text/change_recording.h"
#include "text/cursor_state.h"
#include "text/text.h"
#include "ui/messages.h"
#include "ui/status_line.h"
#include "ui/ui.h"
#include "ui/yes_no.h"

namespace bom {

namespace {

constexpr auto SAVE_CURRENT = "작업중이던 문서를 저장할까요?"_j;
constexpr auto NEW_DOCUMENT = "새로운 문서 작업을 시작합니다."_j;

}  // namespace

void clear_document(Pc& pc, const Settings& settings, Text& text, const ScreenGeometry& geo, Files& files) {
  LineStore& store = text.store;
  for (std::uint32_t i = 1; i <= store.line_count; ++i) {
    // Both calls need the pointer held in the slot, so the slot is nulled last.
    store.forget_as_read(store.line_table.get(i));
    pc.far_heap().free(store.line_table.get(i));
    store.line_table.set(i, nullptr);
  }
  store.cur_line = 1;
  store.line_count = 0;
  CursorState& c = text.cursor;
  const auto left = static_cast<std::uint16_t>(geo.win_left);
  const auto top = static_cast<std::uint16_t>(geo.win_top);
  c.cursor_x = c.cursor_char_x = c.last_cursor_x = c.prev_cursor_x = left;
  c.cursor_y = c.last_cursor_y = c.prev_cursor_y = top;
  c.view_col = c.last_view_col = c.prev_view_col = 1;
  c.view_top = c.last_view_top = c.prev_view_top = 1;
  // With this at 0, a failed read that falls back to new_document gets no save question.
  text.doc.modified = 0;
  text.doc_files.partial = 0;
  text.doc_files.file_code = new_document_code(settings.file_code);
  text.doc_files.foreign_chars.clear();
  // An unnamed rescue loaded here is no longer this area's text.
  std::erase_if(text.doc_files.loaded_unnamed_rescues, [&](const auto& r) { return r.area == text.cur_area; });
  forget_disk_state(text, files);
  text.block = BlockState{};
  text.redraw_all = true;
}

int new_document(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, Files& files,
                 std::uint8_t* io_buffer) {
  if (text.doc.modified) {
    int answer = 1;
    if (!ask_yes_no(text, screen, input, ui, SAVE_CURRENT.view(), answer)) return 0;
    // A cancelled question or failed save returns before anything is cleared; answering no (0)
    // drops the text.
    if (answer == 1 && !save_document(pc, settings, text, screen, input, ui, files, io_buffer)) return 0;
  }
  clear_document(pc, settings, text, screen.geo, files);
  LineStore& store = text.store;
  store.line_count = 1;
  // A slot left null (no memory even for this) reads as the empty line.
  store.set_line_text(1, std::string_view{});
  text.doc.doc_named = 0;
  // Callers that want a name set it after this call, as resolve_named_load does.
  text.doc.doc_name.fill(0);
  draw_status(settings, text, screen, input);
  show_message(text, screen, input, ui, NEW_DOCUMENT.view());
  text.redraw_all = true;
  store.load_edit_line();
  restart_change_log(text);
  return 1;
}

}  // namespace bom
