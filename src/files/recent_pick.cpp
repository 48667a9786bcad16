#include "files/recent_pick.h"

#include <string>

#include "chars/korean_literal.h"
#include "files/disk_change.h"
#include "files/display_name.h"
#include "files/document_load.h"
#include "files/document_save.h"
#include "files/files_context.h"
#include "files/paths.h"
#include "files/recent_list.h"
#include "files/saved_row.h"
#include "files/work_area_switch.h"
#include "input/key_codes.h"
#include "screen/drawing.h"
#include "screen/reverse_stack.h"
#include "ui/window_stack.h"
#include "ui/yes_no.h"

namespace bom {

namespace {

constexpr auto PICK_HINT = "다시 불러 내실 과거 작업 문서를 고르세요."_j;
constexpr auto ASK_SAVE = "작업중이던 문서를 저장할까요?"_j;
constexpr const char* EMPTY_ENTRY = " Load File";

constexpr int WINDOW_LEFT = 1, WINDOW_TOP = 4, WINDOW_RIGHT = 16, WINDOW_BOTTOM = 20;
constexpr int TEXT_COL = 2, FIRST_ROW = 5, HIGHLIGHT_LAST_COL = 15;
constexpr std::size_t NAME_COLUMNS = HIGHLIGHT_LAST_COL - TEXT_COL;  // after the leading blank
constexpr int LAST_ENTRY = RECENT_ENTRIES - 1;
constexpr int PAGE_ENTRIES = 8;

// The name and extension of a path, without drive and directory.
std::string_view file_part(std::string_view path) {
  const std::size_t cut = path.find_last_of("\\:");
  return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

void draw_entry(FilesContext& ed, int i) {
  const int row = FIRST_ROW + i;
  ed.crt().drv_clear_area(TEXT_COL, row, HIGHLIGHT_LAST_COL, row);
  const RecentEntry entry = read_recent_entry(ed.recent_buffer, i);
  const std::string text = entry.path.empty() ? EMPTY_ENTRY : " " + display_name(file_part(entry.path), NAME_COLUMNS);
  draw_text(ed, TEXT_COL, row, text);
}

void invert_entry(FilesContext& ed, int i) {
  const int row = FIRST_ROW + i;
  ed.crt().drv_invert_area(TEXT_COL, row, HIGHLIGHT_LAST_COL, row);
}

}  // namespace

int PickWindow::choose() {
  FilesContext& ed = ed_;
  Keyboard& kb = ed.keyboard;
  int& current = current_;
  for (;;) {
    const Key key = kb.get_command_key();
    if (kb.check_hot_key(key)) return -1;
    int next = current;
    switch (key.code) {
      case KEY_DOWN:
      case KEY_CTRL_X:
      case KEY_SPACE: next = current == LAST_ENTRY ? 0 : current + 1; break;
      case KEY_UP:
      case KEY_CTRL_E: next = current == 0 ? LAST_ENTRY : current - 1; break;
      case KEY_PGDN:
      case KEY_CTRL_C: next = std::min(current + PAGE_ENTRIES, LAST_ENTRY); break;
      case KEY_PGUP:
      case KEY_CTRL_R: next = std::max(current - PAGE_ENTRIES, 0); break;
      case KEY_HOME: next = 0; break;
      case KEY_END: next = LAST_ENTRY; break;
      case KEY_CTRL_Y:
        remove_recent_entry(ed.recent_buffer, current);
        for (int i = 0; i < RECENT_ENTRIES; ++i) draw_entry(ed, i);
        invert_entry(ed, current);
        continue;
      case KEY_ENTER: return current;
      default: return -1;
    }
    if (next != current) {
      invert_entry(ed, current);
      invert_entry(ed, next);
      current = next;
    }
  }
}

PickWindow::PickWindow(FilesContext& ed) : ed_(ed), bottom_row_(ed.crt(), ed.crt().last_row()) {
  CrtDriver& crt = ed.crt();
  crt.drv_clear_area(0, crt.last_row(), crt.last_col(), crt.last_row());
  draw_text(ed, 0, crt.last_row(), PICK_HINT.view());
  push_reverse(ed);
  open_window(ed, WINDOW_LEFT, WINDOW_TOP, WINDOW_RIGHT, WINDOW_BOTTOM);
  for (int i = 0; i < RECENT_ENTRIES; ++i) draw_entry(ed, i);
  invert_entry(ed, current_);
}

PickWindow::~PickWindow() {
  close_window(ed_);
  pop_reverse(ed_);
}

int pick_recent_document(FilesContext& ed) {
  if (!ed.recent_buffer) return 0;
  int chosen = -1;
  {
    PickWindow window(ed);
    chosen = window.choose();
  }
  if (chosen < 0) return 0;
  const RecentEntry entry = read_recent_entry(ed.recent_buffer, chosen);
  if (!entry.path.empty()) {
    // Asked before anything of this area changes.
    int go_to = -1;
    if (!confirm_second_load(ed, entry.path, go_to)) return 0;
    if (go_to >= 0) {
      switch_area(ed, go_to);
      return 1;
    }
    if (ed.doc.modified) {
      int answer = 1;
      if (!ask_yes_no(ed, ASK_SAVE.view(), answer)) return 0;
      if (answer && !save_document(ed)) return 0;
      ed.doc.modified = 0;
    }
    ed.doc_files.load_from_pick = 1;
    if (ed.doc.doc_named) remember_position(ed);
    set_name_text(ed.doc.doc_name, entry.path);
    ed.doc.doc_named = 1;
  }
  return load_document(ed);
}

}  // namespace bom
