/*
 * Shows messages in a centred window or on the bottom row, waits for a key, and writes hints.
 * show_message ties the parts together: open_message draws the box, wait_any_key prompts on the
 * bottom row through bottom_message, and close_window removes the box. The error forms look up the
 * text for ui.last_dos_error and take the same path.
 */
#include "ui/messages.h"

#include <algorithm>

#include "chars/korean_literal.h"
#include "input/input.h"
#include "screen/drawing.h"
#include "screen/reverse_stack.h"
#include "screen/screen.h"
#include "text/text.h"
#include "ui/error_text.h"
#include "ui/ui.h"
#include "ui/window_stack.h"

namespace bom {

namespace {

constexpr auto PRESS_ANY_KEY = "아무 글쇠나 눌러 주세요."_j;
constexpr std::size_t CELL_BYTES = 16;

int half_width(std::string_view text) {
  // Rounds up so that an odd length fits: 25 cells need a half width of 13, unless the minimum is
  // larger.
  return std::max(MESSAGE_MIN_HALF_WIDTH, static_cast<int>((centered_length(text) + 1) / 2));
}

}  // namespace

void open_message(Screen& screen, Input& input, Ui& ui, std::string_view text) {
  const int w = half_width(text);
  const int cc = screen.geo.center_col, cr = screen.geo.center_row;
  // The caller's reverse_video comes back afterwards (0 while editing).
  push_reverse(screen);
  // The box is three rows high and 2w + 2 columns wide, 28 for w = 13.
  open_window(screen, input, ui, cc - w, cr - 1, cc + w + 1, cr + 1);
  center_text(screen, cr, text);
  pop_reverse(screen);
}

int show_message(Text& text_part, Screen& screen, Input& input, Ui& ui, std::string_view text) {
  open_message(screen, input, ui, text);
  wait_any_key(text_part, screen, input, ui, false);
  close_window(text_part, screen, input, ui);
  return 1;
}

int show_error(Text& text, Screen& screen, Input& input, Ui& ui) {
  show_message(text, screen, input, ui, error_message_text(ui.last_dos_error));
  // 0 lets a caller return the failure in the same statement that reports it.
  return 0;
}

int show_error(Text& text, Screen& screen, Input& input, Ui& ui, DosError error) {
  // The code is stored first because the other form reads it from there, and it stays set
  // afterwards.
  ui.last_dos_error = error;
  return show_error(text, screen, input, ui);
}

int bottom_message(Text& text_part, Screen& screen, Input& input, Ui& ui, std::string_view text) {
  CrtDriver& crt = screen.crt();
  const int last_col = crt.last_col(), last_row = crt.last_row();
  const std::size_t row_bytes = static_cast<std::size_t>(last_col + 1) * CELL_BYTES;
  // The row is kept in the free part of the window buffer, above every open window.
  std::uint8_t* saved = ui.windows.free_bytes() >= row_bytes ? ui.windows.buffer + ui.windows.used : nullptr;
  if (saved) crt.drv_save_area(0, last_row, last_col, last_row, saved);
  crt.drv_clear_area(0, last_row, last_col, last_row);
  center_text(screen, last_row, text);
  const int n = static_cast<int>(centered_length(text));
  // Adds half the length, rounded down, plus one: n = 23 gives 23 - 12 + 1 = 12 columns right of
  // center_col.
  const int cursor_col = screen.geo.center_col + n - (n + 1) / 2 + 1;
  input.keyboard.wait_key_cursor(cursor_col, last_row, CursorShape::kLatin, CursorSpan::kOneCell);
  input.keyboard.get_key();
  input.keyboard.give_back_text();  // text ends the message, then enters as text
  if (saved) {
    crt.drv_restore_area(0, last_row, last_col, last_row, saved);
  } else {
    // No room to keep the row: blank it and have the screen drawn again.
    crt.drv_clear_area(0, last_row, last_col, last_row);
    text_part.redraw_all = true;
  }
  return input.keyboard.check_hot_key();
}

KeyCode wait_any_key(Text& text, Screen& screen, Input& input, Ui& ui, bool silent) {
  if (silent) {
    input.keyboard.get_key();
    input.keyboard.give_back_text();
    // The result is dropped; callers get key_code as it stands after this check, as on the other
    // path.
    input.keyboard.check_hot_key();
  } else {
    bottom_message(text, screen, input, ui, PRESS_ANY_KEY);
  }
  return input.keyboard.key_code;
}

void show_hint(Screen& screen, std::string_view text) {
  const int row = screen.crt().last_row();
  draw_text(screen, 0, row, text);
  // find gives npos, the largest size, when there is no NUL, so it then drops out of the minimum.
  // Only the cells past the text are cleared.
  const std::size_t shown = std::min({text.size(), text.find('\0'), DRAW_TEXT_LIMIT});
  screen.crt().drv_clear_area(static_cast<int>(shown), row, screen.crt().last_col(), row);
}

}  // namespace bom
