/*
 * Shows a directory table as a scrolling window with one inverted row and turns keys into moves,
 * deletions or an end result. show() comes first: it stores the base path, opens the window if
 * needed and places the view. run() then loops on keys, and chosen() reads the index that run()
 * left in the view. That view, top plus offset, is shared by moving, drawing and deleting. The
 * table must hold at least one entry when run() starts, because run() takes its size minus one.
 */
#include "files/browser_list.h"

#include <algorithm>
#include <cstdio>

#include "chars/korean_literal.h"
#include "files/display_name.h"
#include "input/input.h"
#include "input/key_codes.h"
#include "pc/host_names.h"
#include "pc/pc.h"
#include "screen/drawing.h"
#include "screen/reverse_stack.h"
#include "screen/screen.h"
#include "text/text.h"
#include "ui/messages.h"
#include "ui/ui.h"
#include "ui/window_stack.h"
#include "ui/yes_no.h"

namespace bom {

namespace {

constexpr auto KEY_LINE = " [RETURN] 선택       [DEL/CtrlY] 화일 지움      [ESC] 취소"_j;
constexpr auto ASK_DELETE = " 화일을 지울까요? "_j;

// A file row fills the width exactly: 1 blank, 14 name columns and 7 for the size make 22. A
// directory row needs one column for the blank and one for the backslash, which leaves 20 for the
// name.
constexpr int ROW_COLUMNS = 22;
constexpr std::size_t FILE_NAME_COLUMNS = 14;  // after the leading blank, in 15 columns
constexpr std::size_t DIRECTORY_NAME_COLUMNS = ROW_COLUMNS - 2;
constexpr std::size_t PAGE_ENTRIES = 8;

std::string size_text(std::uint32_t size_kb) {
  char text[16];
  std::snprintf(text, sizeof text, "%5uK ", static_cast<unsigned>(size_kb));
  // 99999 still fits in 7 characters with its "K "; 100000 would make 8 and push the row past its
  // width.
  return std::string(text).size() > 7 ? "?????? " : text;
}

// Columns a display text takes: its bytes (a two-byte character is two).
std::string padded(std::string text, std::size_t columns) {
  if (text.size() < columns) text.append(columns - text.size(), ' ');
  return text;
}

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string list_row_text(const DirEntry& e) {
  // Not padded to the full width: draw_rows clears the row first, so nothing old shows behind a
  // short name.
  if (e.directory) return " " + display_name(e.name, DIRECTORY_NAME_COLUMNS) + "\\";
  return " " + padded(display_name(e.name, FILE_NAME_COLUMNS), FILE_NAME_COLUMNS) + size_text(e.size_kb);
}

ListView scrolled_view(ListView view, std::size_t next, std::size_t rows) {
  // With no rows, rows - 1 below would wrap round to a huge number.
  if (rows == 0) return view;
  if (next >= view.top + rows) {
    // With 21 rows, going from entry 20 to 21 gives top 21 - 20 = 1 and offset 20, a scroll by one
    // line.
    view.top = next - (rows - 1);
    view.offset = rows - 1;
  } else if (next < view.top) {
    // From top 5 and offset 10, a move to entry 3 shows the list from 0 with offset 3. From top 5
    // and offset 2, a move to entry 4 gives top 4 and offset 0.
    if (next < view.offset) {
      view.top = 0;
      view.offset = next;
    } else {
      view.top = next;
      view.offset = 0;
    }
  } else {
    view.offset = next - view.top;
  }
  return view;
}

BrowserList::BrowserList(Pc& pc, Text& text, Screen& screen, Input& input, Ui& ui, DirectoryTable& table)
    : pc_(pc), text_(text), screen_(screen), input_(input), ui_(ui), table_(table) {}

std::size_t BrowserList::rows() const {
  // Worked out as int so that a very small screen gives a negative number, caught below, and not a
  // wrapped size. A last row of 24 gives 21 entries, on rows 2 to 22.
  const int n = screen_.crt().last_row() - 3;  // rows 2 .. last_row - 2
  return n > 0 ? static_cast<std::size_t>(n) : 0;
}

// One column inside the window's left edge, which show() puts at last_col - 25.
int BrowserList::first_col() const { return screen_.crt().last_col() - 24; }

void BrowserList::show(const std::string& base, bool doc_named, std::string_view doc_file_name) {
  base_ = base;
  CrtDriver& crt = screen_.crt();
  if (!open_) {
    const int last_col = crt.last_col(), last_row = crt.last_row();
    crt.drv_clear_area(0, last_row, last_col, last_row);
    center_text(screen_, last_row, KEY_LINE.view());
    // close() undoes this and the window in the opposite order, and once only, so open_ keeps
    // later rounds from repeating them.
    push_reverse(screen_);
    open_window(screen_, input_, ui_, last_col - 25, 1, last_col - 2, last_row - 1);
    open_ = true;
  }

  // The entry after the current document's, so that the next file is at hand.
  std::size_t start = 0;
  if (doc_named && !doc_file_name.empty()) {
    // The table appends a dot to file names without one, so "README." has to match "README":
    // trailing dots are dropped on both sides.
    const auto same = [&](const DirEntry& e) {
      std::string_view a = e.name, b = doc_file_name;
      while (!a.empty() && a.back() == '.') a.remove_suffix(1);
      while (!b.empty() && b.back() == '.') b.remove_suffix(1);
      return equal_ignoring_case(a, b);
    };
    auto it = std::find_if(table_.entries.begin(), table_.entries.end(), same);
    if (it != table_.entries.end()) {
      start = static_cast<std::size_t>(it - table_.entries.begin());
      // When the document is the last entry, the highlight stays on it.
      if (start + 1 < table_.entries.size()) ++start;
    }
  }
  // Starts from a fresh view, so an entry beyond the first page lands on the bottom row: entry 30
  // with 21 rows gives top 10 and offset 20.
  view_ = scrolled_view(ListView{}, start, rows());
  draw_rows();
}

void BrowserList::draw_rows() {
  CrtDriver& crt = screen_.crt();
  const int left = first_col();
  for (std::size_t r = 0; r < rows(); ++r) {
    const int row = static_cast<int>(r) + 2;
    // Rows past the end of the table are cleared too, which removes lines left from a longer list.
    crt.drv_clear_area(left, row, left + ROW_COLUMNS - 1, row);
    const std::size_t i = view_.top + r;
    if (i < table_.entries.size()) draw_text(screen_, left, row, list_row_text(table_.entries[i]));
  }
  invert_highlight();
}

// The same call puts the highlight on and takes it off, so view_ must still point at the inverted
// row when it is to be removed.
void BrowserList::invert_highlight() {
  const int row = static_cast<int>(view_.offset) + 2;
  screen_.crt().drv_invert_area(first_col(), row, first_col() + ROW_COLUMNS - 1, row);
}

void BrowserList::move_to(std::size_t next) {
  const ListView moved = scrolled_view(view_, next, rows());
  if (moved.top != view_.top) {
    view_ = moved;
    draw_rows();
  } else if (moved.offset != view_.offset) {
    // The old row is turned back before view_ changes, since afterwards its position is lost.
    invert_highlight();
    view_ = moved;
    invert_highlight();
  }
}

bool BrowserList::delete_highlighted() {
  const std::size_t i = view_.index();
  if (table_.entries[i].directory) {
    input_.keyboard.beep();
    return true;
  }
  int answer = 1;
  // Leaving the question unanswered keeps the list going, unless a menu has become active; then
  // false makes run() end.
  if (!ask_yes_no(text_, screen_, input_, ui_, ASK_DELETE.view(), answer)) return input_.keyboard.menu_active == 0;
  if (!answer) return true;
  DosStatus status = pc_.files().delete_file(base_ + table_.entries[i].name);
  if (!status.ok()) {
    show_error(text_, screen_, input_, ui_, status.error);
    return input_.keyboard.menu_active == 0;
  }
  // Only files get this far, so directory_count stays right and file_count() drops by one.
  table_.entries.erase(table_.entries.begin() + static_cast<std::ptrdiff_t>(i));
  if (table_.entries.empty()) return false;
  // The highlight stays on its row, or on the entry that is now last.
  ListView kept = view_;
  const std::size_t last = table_.entries.size() - 1;
  if (kept.index() > last) kept = scrolled_view(kept, last, rows());
  // With 21 rows, top 9 and the last of 30 entries deleted, index 28 is highlighted but 9 + 21
  // exceeds 29. The top becomes 8 and the offset 20, so the same entry stays highlighted and no
  // row is empty.
  if (kept.top > 0 && kept.top + rows() > table_.entries.size()) {
    // Fill the window again from the end of the list.
    const std::size_t index = kept.index();
    kept.top = table_.entries.size() > rows() ? table_.entries.size() - rows() : 0;
    kept.offset = index - kept.top;
  }
  view_ = kept;
  draw_rows();
  return true;
}

ListResult BrowserList::run() {
  Keyboard& kb = input_.keyboard;
  for (;;) {
    kb.get_command_key();
    if (kb.check_hot_key()) return ListResult::kCancelled;
    const std::size_t n = view_.index();
    // Read again for each key, because a deletion shortens the table.
    const std::size_t last = table_.entries.size() - 1;
    const KeyCode key = kb.key_code;
    switch (key) {
      case KEY_DOWN:
      case KEY_CTRL_X:
      case KEY_SPACE:
        if (n == last) kb.beep();
        else move_to(n + 1);
        break;
      case KEY_UP:
      case KEY_CTRL_E:
        if (n == 0) kb.beep();
        else move_to(n - 1);
        break;
      case KEY_PGDN:
      case KEY_CTRL_C:
        if (n == last) kb.beep();
        else move_to(std::min(n + PAGE_ENTRIES, last));
        break;
      case KEY_PGUP:
      case KEY_CTRL_R:
        if (n == 0) kb.beep();
        else move_to(n > PAGE_ENTRIES ? n - PAGE_ENTRIES : 0);
        break;
      case KEY_HOME:
        move_to(0);
        break;
      case KEY_END:
        move_to(last);
        break;
      case KEY_DEL:
      case KEY_CTRL_Y:
      case KEY_CTRL_G:
        if (!delete_highlighted()) return ListResult::kCancelled;
        break;
      case KEY_ENTER:
        return ListResult::kChosen;
      case KEY_ESC:
        return ListResult::kCancelled;
      default:
        if ((key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z')) {
          const char letter = upper(static_cast<char>(key));
          const std::size_t count = table_.entries.size();
          // Starts after the highlight and wraps round, so repeating a letter steps through its
          // entries. With 5 entries and n = 3 the order is 4, 0, 1, 2, 3; the highlighted entry
          // comes last.
          for (std::size_t step = 1; step <= count; ++step) {
            const std::size_t i = (n + step) % count;
            const std::string& name = table_.entries[i].name;
            if (!name.empty() && upper(name[0]) == letter) {
              move_to(i);
              break;
            }
          }
        }
        break;
    }
  }
}

void BrowserList::close() {
  // Lets the browser call this on ways out where the window was never opened.
  if (!open_) return;
  close_window(text_, screen_, input_, ui_);
  pop_reverse(screen_);
  open_ = false;
}

}  // namespace bom
