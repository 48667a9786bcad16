#include "ui/messages.h"

#include <algorithm>

#include "chars/korean_literal.h"
#include "screen/drawing.h"
#include "screen/reverse_stack.h"
#include "ui/error_text.h"
#include "ui/ui_context.h"
#include "ui/window_stack.h"

namespace bom {

namespace {

constexpr auto PRESS_ANY_KEY = "아무 글쇠나 눌러 주세요."_j;
constexpr std::size_t CELL_BYTES = 16;

int half_width(std::string_view text) {
  return std::max(MESSAGE_MIN_HALF_WIDTH, static_cast<int>((centered_length(text) + 1) / 2));
}

}  // namespace

void open_message(UiContext& ed, std::string_view text) {
  const int w = half_width(text);
  const int cc = ed.geo.center_col, cr = ed.geo.center_row;
  // The caller's reverse_video comes back afterwards (0 while editing).
  push_reverse(ed);
  open_window(ed, cc - w, cr - 1, cc + w + 1, cr + 1);
  center_text(ed, cr, text);
  pop_reverse(ed);
}

int show_message(UiContext& ed, std::string_view text) {
  open_message(ed, text);
  wait_any_key(ed, false);
  close_window(ed);
  return 1;
}

int show_error(UiContext& ed) {
  show_message(ed, error_message_text(ed.last_dos_error));
  return 0;
}

int show_error(UiContext& ed, DosError error) {
  ed.last_dos_error = error;
  return show_error(ed);
}

Key bottom_message(UiContext& ed, std::string_view text) {
  CrtDriver& crt = ed.crt();
  const int last_col = crt.last_col(), last_row = crt.last_row();
  const std::size_t row_bytes = static_cast<std::size_t>(last_col + 1) * CELL_BYTES;
  // The row is kept in the free part of the window buffer, above every open window.
  std::uint8_t* saved = ed.windows.free_bytes() >= row_bytes ? ed.windows.buffer + ed.windows.used : nullptr;
  if (saved) crt.drv_save_area(0, last_row, last_col, last_row, saved);
  crt.drv_clear_area(0, last_row, last_col, last_row);
  center_text(ed, last_row, text);
  const int n = static_cast<int>(centered_length(text));
  const int cursor_col = ed.geo.center_col + n - (n + 1) / 2 + 1;
  ed.keyboard.wait_key_cursor(cursor_col, last_row, CursorShape::kLatin, CursorSpan::kOneCell);
  const Key key = ed.keyboard.get_key();
  ed.keyboard.give_back_text();  // text ends the message, then enters as text
  if (saved) {
    crt.drv_restore_area(0, last_row, last_col, last_row, saved);
  } else {
    // No room to keep the row: blank it and have the screen drawn again.
    crt.drv_clear_area(0, last_row, last_col, last_row);
    ed.redraw_all = true;
  }
  ed.keyboard.check_hot_key(key);
  return key;
}

Key wait_any_key(UiContext& ed, bool silent) {
  if (!silent) return bottom_message(ed, PRESS_ANY_KEY);
  const Key key = ed.keyboard.get_key();
  ed.keyboard.give_back_text();
  ed.keyboard.check_hot_key(key);
  return key;
}

void show_hint(UiContext& ed, std::string_view text) {
  const int row = ed.crt().last_row();
  draw_text(ed, 0, row, text);
  const std::size_t shown = std::min({text.size(), text.find('\0'), DRAW_TEXT_LIMIT});
  ed.crt().drv_clear_area(static_cast<int>(shown), row, ed.crt().last_col(), row);
}

}  // namespace bom
