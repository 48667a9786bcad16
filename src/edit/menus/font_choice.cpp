/*
 * Lets the user choose a Hangul or English font from the font library, loads it and records its
 * name in the settings. choose_font reads the library for one kind, pick_font opens the window and
 * FontList runs the list inside it, handing back an index into the library. The font is loaded
 * before the setting changes, so a failed load leaves the old name in place. Without previews the
 * list narrows to the file names and a hint tells why.
 */
#include "edit/menus/font_choice.h"

#include <string>
#include <string_view>

#include "chars/korean_literal.h"
#include "edit/editor/editor.h"
#include "input/key_codes.h"
#include "screen/font_library.h"
#include "screen/fonts.h"
#include "screen/reverse_stack.h"
#include "ui/messages.h"
#include "ui/window_stack.h"

namespace bom {

namespace {

constexpr auto kEmptyLibrary = " 자형 목록화일이 비어 있습니다. "_j;
// A terminal shows the editor's characters in its own font: the one chosen
// here is seen in the window and on paper.
constexpr auto kTerminalHint = "고른 자형은 창 화면과 인쇄에 쓰이고, 터미널에서는 터미널의 글꼴로 보입니다."_j;
constexpr const char* kLibraryName = "zovizaz.lib";
constexpr int kPage = 8;
// Each row: the file name, and in a window its preview in its own glyphs.
constexpr int kNameCells = 12;
constexpr int kPreviewCells = 12;

// A terminal shows a picture only as a rough likeness (braille dots); its
// rows name the fonts without previews.
bool shows_previews(Screen& screen) { return std::string_view(screen.crt().name()) != "term"; }

// The picker's columns: the names, then the previews when they are shown.
struct FontListColumns {
  int left;          // the names
  int preview_left;  // -1 without previews
  int right;
};
// With last_col() 79 the right edge is 57: previews take 46 to 57, column 45 stays blank and names
// take 33 to 44. Without previews the names take 46 to 57 themselves.
FontListColumns font_list_columns(Screen& screen) {
  const int right = screen.crt().last_col() - 22;
  if (!shows_previews(screen)) return {right - kNameCells + 1, -1, right};
  const int preview_left = right - kPreviewCells + 1;
  return {preview_left - 1 - kNameCells, preview_left, right};
}

// Keeps one row inverted, that of selected_, with selected_ inside the rows_ rows that start at
// top_. The library must not be empty, which pick_font checks first. With last_row() 24 there are
// 21 rows, 2 to 22, inside a window from 1 to 23.
class FontList {
 public:
  FontList(Screen& screen, Input& input, const FontLibrary& library)
      : screen_(screen),
        input_(input),
        lib_(library),
        columns_(font_list_columns(screen)),
        rows_(screen.crt().last_row() - 3) {}

  // Returns 1 with *chosen set on Enter; Esc or a hot key returns 0 and leaves *chosen alone.
  int run(int* chosen) {
    Keyboard& kb = input_.keyboard;
    draw_all();
    invert();
    for (;;) {
      const Key read = kb.get_command_key();
      if (kb.check_hot_key(read)) return 0;
      const KeyCode key = read.code;
      const int last = lib_.count - 1;
      switch (key) {
        case KEY_UP: case KEY_CTRL_E: step(-1); break;
        case KEY_DOWN: case KEY_CTRL_X: case KEY_SPACE: step(1); break;
        case KEY_PGUP: case KEY_CTRL_R: step(-kPage); break;
        case KEY_PGDN: case KEY_CTRL_C: step(kPage); break;
        case KEY_HOME: move_to(0); break;
        case KEY_END: move_to(last); break;
        case KEY_ENTER: *chosen = selected_; return 1;
        case KEY_ESC: return 0;
        default: break;
      }
    }
  }

 private:
  int screen_row(int window_row) const { return 2 + window_row; }

  // Works as a toggle: a second call on the same row takes the bar away. It finds the row from
  // selected_ and top_, so the old bar must be removed before either changes.
  void invert() {
    const int row = screen_row(selected_ - top_);
    screen_.crt().drv_invert_area(columns_.left, row, columns_.right, row);
  }

  // Draws the rows without the bar, which the caller adds with invert(). Rows past the last entry
  // are only cleared, and a name is cut at kNameCells so that it cannot run into the preview.
  void draw_all() {
    CrtDriver& crt = screen_.crt();
    for (int r = 0; r < rows_; ++r) {
      const int entry = top_ + r;
      const int row = screen_row(r);
      crt.drv_clear_area(columns_.left, row, columns_.right, row);
      if (entry >= lib_.count) continue;
      const std::string_view name(lib_.name(static_cast<std::size_t>(entry)));
      for (std::size_t i = 0; i < name.size() && i < kNameCells; ++i)
        crt.drv_put_char(columns_.left + static_cast<int>(i), row, static_cast<std::uint8_t>(name[i]));
      if (columns_.preview_left >= 0)
        crt.drv_restore_area(columns_.preview_left, row, columns_.right, row, lib_.preview(entry));
    }
  }

  // Up on the first entry and down on the last only beep.
  void step(int by) {
    // Beeps only when already at the end; a page step from entry 3 upwards gives -5, which move_to
    // turns into 0.
    if ((by < 0 && selected_ == 0) || (by > 0 && selected_ == lib_.count - 1)) {
      input_.keyboard.beep();
      return;
    }
    move_to(selected_ + by);
  }

  void move_to(int n) {
    if (n < 0) n = 0;
    if (n >= lib_.count) n = lib_.count - 1;
    // Also keeps the two invert() calls below from acting on an unchanged selection.
    if (n == selected_) return;
    invert();
    if (n < top_) {
      // Scrolls so that n is the top row, unless n is smaller than the bar's row in the window;
      // then the list starts at 0. With top_ 4 and selected_ 10, a page up gives n = 2, less than
      // 6, so top_ becomes 0; from top_ 10 and selected_ 14, n = 6 becomes the top.
      top_ = n < selected_ - top_ ? 0 : n;
      selected_ = n;
      draw_all();
    } else if (n >= top_ + rows_) {
      // Puts n on the bottom row: with 21 rows, moving to entry 21 makes top_ 1.
      top_ = n - (rows_ - 1);
      selected_ = n;
      draw_all();
    } else {
      selected_ = n;
    }
    invert();
  }

  Screen& screen_;
  Input& input_;
  const FontLibrary& lib_;
  FontListColumns columns_;
  int rows_;
  int top_ = 0;
  int selected_ = 0;
};

void choose_font(Editor& ed, FontKind kind) {
  FontLibrary library;
  DosError error = DosError::kNone;
  // The names are appended to prog_dir as they are, so it must already end in its separator.
  if (!read_font_library(ed.prog_dir + kLibraryName, kind, ed.io_buffer, library, &error)) {
    show_error(ed.text, ed.screen, ed.input, ed.ui, error);
    return;
  }
  int chosen = 0;
  if (!pick_font(ed.text, ed.screen, ed.input, ed.ui, library, &chosen)) return;
  const std::string name = library.name(static_cast<std::size_t>(chosen));
  const std::string path = ed.prog_dir + name;
  const bool hangul = kind == FontKind::kHangul;
  const int loaded = hangul ? load_hangul_font(path, ed.screen.fonts.hangul_font(), &error)
                            : load_english_font(path, ed.screen.fonts.single_font(), &error);
  if (!loaded) {
    show_error(ed.text, ed.screen, ed.input, ed.ui, error);
    return;
  }
  // Reached only after a successful load; leaving the list or failing earlier sets neither
  // font_changed nor menu_done.
  set_text(hangul ? ed.settings().hangul_font_file : ed.settings().english_font_file, name);
  ed.font_changed = true;
  ed.menu_bar.menu_done = 1;
}

}  // namespace

int pick_font(Text& text, Screen& screen, Input& input, Ui& ui, const FontLibrary& library, int* chosen) {
  if (library.count == 0) {
    show_message(text, screen, input, ui, kEmptyLibrary);
    return 0;
  }
  // Paired with pop_reverse below, so a return added in between would have to close the window and
  // pop as well.
  push_reverse(screen);
  screen.crt().set_reverse_video(1);
  const FontListColumns columns = font_list_columns(screen);
  open_window(screen, input, ui, columns.left - 1, 1, columns.right + 1, screen.crt().last_row() - 1);
  if (!shows_previews(screen)) {
    // The hint is drawn in normal video, and reverse is switched on again before the list is
    // drawn.
    screen.crt().set_reverse_video(0);
    show_hint(screen, kTerminalHint);
    screen.crt().set_reverse_video(1);
  }
  const int result = FontList(screen, input, library).run(chosen);
  close_window(text, screen, input, ui);
  pop_reverse(screen);
  return result;
}

void choose_hangul_font(Editor& ed) { choose_font(ed, FontKind::kHangul); }
void choose_english_font(Editor& ed) { choose_font(ed, FontKind::kEnglish); }

}  // namespace bom
