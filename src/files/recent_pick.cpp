/*
 * Shows the recent-documents image as a framed list, lets the user move a highlight over it, and
 * loads the document of the chosen row. The image in files.recent_buffer is the shared state: rows
 * are drawn from it, ^Y edits it, and the chosen entry is read back from it by index. The window
 * object lives only while keys are read, so it is gone before a question is asked or a load
 * begins. An entry with a path makes that path the area's document name before the load, while an
 * empty one goes to the load with the name untouched.
 */
#include "files/recent_pick.h"

#include <cstdint>
#include <string>

#include "chars/korean_literal.h"
#include "config/settings.h"
#include "files/disk_change.h"
#include "files/display_name.h"
#include "files/document_load.h"
#include "files/document_save.h"
#include "files/files.h"
#include "files/paths.h"
#include "files/recent_list.h"
#include "files/saved_row.h"
#include "files/work_area_switch.h"
#include "input/input.h"
#include "input/key_codes.h"
#include "pc/pc.h"
#include "screen/drawing.h"
#include "screen/reverse_stack.h"
#include "screen/screen.h"
#include "text/text.h"
#include "ui/ui.h"
#include "ui/window_stack.h"
#include "ui/yes_no.h"

namespace bom {

namespace {

constexpr auto PICK_HINT = "다시 불러 내실 과거 작업 문서를 고르세요."_j;
constexpr auto ASK_SAVE = "작업중이던 문서를 저장할까요?"_j;
constexpr const char* EMPTY_ENTRY = " Load File";

constexpr int WINDOW_LEFT = 1, WINDOW_TOP = 4, WINDOW_RIGHT = 16, WINDOW_BOTTOM = 20;
constexpr int TEXT_COL = 2, FIRST_ROW = 5, HIGHLIGHT_LAST_COL = 15;
// Columns 2 to 15 make 14 cells; the leading blank takes one, leaving 15 - 2 = 13 for the name.
constexpr std::size_t NAME_COLUMNS = HIGHLIGHT_LAST_COL - TEXT_COL;  // after the leading blank
constexpr int LAST_ENTRY = RECENT_ENTRIES - 1;
constexpr int PAGE_ENTRIES = 8;

// The name and extension of a path, without drive and directory.
std::string_view file_part(std::string_view path) {
  // Cutting at a colon too turns "C:A.TXT" into "A.TXT"; the result is a view into the caller's
  // string.
  const std::size_t cut = path.find_last_of("\\:");
  return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

void draw_entry(Screen& screen, Files& files, int i) {
  const int row = FIRST_ROW + i;
  // Clearing first removes a longer old name and any highlight on the row, so callers invert the
  // current row again afterwards.
  screen.crt().drv_clear_area(TEXT_COL, row, HIGHLIGHT_LAST_COL, row);
  const RecentEntry entry = read_recent_entry(files.recent_buffer, i);
  const std::string text = entry.path.empty() ? EMPTY_ENTRY : " " + display_name(file_part(entry.path), NAME_COLUMNS);
  draw_text(screen, TEXT_COL, row, text);
}

// The same call sets the highlight and takes it away, so each row must be inverted exactly once
// per change.
void invert_entry(Screen& screen, int i) {
  const int row = FIRST_ROW + i;
  screen.crt().drv_invert_area(TEXT_COL, row, HIGHLIGHT_LAST_COL, row);
}

}  // namespace

int PickWindow::choose() {
  Keyboard& kb = input_.keyboard;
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
      // Paging stops at the ends, unlike the single steps, which wrap: from 10, 10 + 8 is held to
      // 14.
      case KEY_CTRL_C: next = std::min(current + PAGE_ENTRIES, LAST_ENTRY); break;
      case KEY_PGUP:
      case KEY_CTRL_R: next = std::max(current - PAGE_ENTRIES, 0); break;
      case KEY_HOME: next = 0; break;
      case KEY_END: next = LAST_ENTRY; break;
      case KEY_CTRL_Y:
        remove_recent_entry(files_.recent_buffer, current);
        // The later entries have moved up, so every row is redrawn; the highlight stays on the
        // same index, now showing the next entry.
        for (int i = 0; i < RECENT_ENTRIES; ++i) draw_entry(screen_, files_, i);
        invert_entry(screen_, current);
        continue;
      case KEY_ENTER: return current;
      default: return -1;
    }
    if (next != current) {
      invert_entry(screen_, current);
      invert_entry(screen_, next);
      current = next;
    }
  }
}

PickWindow::PickWindow(Text& text, Screen& screen, Input& input, Ui& ui, Files& files)
    : text_(text), screen_(screen), input_(input), ui_(ui), files_(files), bottom_row_(screen.crt(), screen.crt().last_row()) {
  CrtDriver& crt = screen.crt();
  crt.drv_clear_area(0, crt.last_row(), crt.last_col(), crt.last_row());
  draw_text(screen, 0, crt.last_row(), PICK_HINT.view());
  push_reverse(screen);
  open_window(screen, input, ui, WINDOW_LEFT, WINDOW_TOP, WINDOW_RIGHT, WINDOW_BOTTOM);
  for (int i = 0; i < RECENT_ENTRIES; ++i) draw_entry(screen, files, i);
  invert_entry(screen, current_);
}

PickWindow::~PickWindow() {
  // Undoes the constructor's steps in reverse; bottom_row_ is destroyed only after this body, when
  // the window is closed.
  close_window(text_, screen_, input_, ui_);
  pop_reverse(screen_);
}

int pick_recent_document(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui,
                         Files& files, std::uint8_t* io_buffer) {
  if (!files.recent_buffer) return 0;
  int chosen = -1;
  {
    PickWindow window(text, screen, input, ui, files);
    chosen = window.choose();
  }
  if (chosen < 0) return 0;
  // A copy, so the path stays valid when the list image changes later.
  const RecentEntry entry = read_recent_entry(files.recent_buffer, chosen);
  if (!entry.path.empty()) {
    // Asked before anything of this area changes.
    int go_to = -1;
    if (!confirm_second_load(pc, text, screen, input, ui, entry.path, go_to)) return 0;
    if (go_to >= 0) {
      switch_area(settings, text, screen, input, go_to);
      return 1;
    }
    if (text.doc.modified) {
      int answer = 1;
      if (!ask_yes_no(text, screen, input, ui, ASK_SAVE.view(), answer)) return 0;
      if (answer && !save_document(pc, settings, text, screen, input, ui, files, io_buffer)) return 0;
      // Reached after a successful save or a No, which gives up the changes.
      text.doc.modified = 0;
    }
    text.doc_files.load_from_pick = 1;
    // Must come before the new name is set, since the position is stored under the present
    // doc_name.
    if (text.doc.doc_named) remember_position(text, files);
    set_name_text(text.doc.doc_name, entry.path);
    text.doc.doc_named = 1;
  }
  return load_document(pc, settings, text, screen, input, ui, files, io_buffer);
}

}  // namespace bom
