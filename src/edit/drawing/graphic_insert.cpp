/*
 * Puts symbols from the picker into the edit line at the cursor. Symbols collected in the work
 * line go in as one run, otherwise the single chosen code does. Both paths call make_room first,
 * which opens columns in insert mode or prepares existing ones for overwriting, and they write
 * nothing when it fails.
 */
#include "edit/drawing/graphic_insert.h"

#include "edit/drawing/symbol_picker.h"
#include "edit/editor/editor.h"
#include "edit/typing/line_editing.h"
#include "edit/typing/typing.h"
#include "edit/typing/word_wrap.h"
#include "text/cursor_motion.h"
#include "text/line_access.h"
#include "ui/messages.h"

namespace bom {

namespace {

int make_room(const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, int c, int n) {
  const int made =
      settings.insert_mode == 1 ? open_columns(settings, text, c, n) : prepare_overwrite(settings, text, c, n);
  // A full line refuses silently; this refusal has a reason the user cannot see.
  if (made != 1 && after_lone_byte(text.store.edit_line, c))
    show_message(text, screen, input, ui, AFTER_LONE_BYTE.view());
  return made;
}

void insert_collected(const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, int c, int n) {
  if (make_room(settings, text, screen, input, ui, c, n) != 1) return;
  const EditLine& collected = text.store.work_line;
  // The collected bytes start at index 1 with the lead byte first, and a pair code keeps its lead
  // in the low byte: bytes D9 41 become 0x41D9.
  for (int i = 0; i < n; i += 2)
    put_pair(text, c + i, static_cast<std::uint16_t>(collected.text[1 + i] | collected.text[2 + i] << 8));
  settle_cursor_on(text, screen.geo, u16(c));
}

void insert_one(const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, int c, std::uint16_t code) {
  input.hangul.hangul_code = code;
  if (make_room(settings, text, screen, input, ui, c, 2) != 1) {
    input.hangul.input_state = 2;
    return;
  }
  put_pair(text, c, code);
  // Insert mode settles the cursor on the new symbol, while overwriting steps past its two
  // columns, from c to c + 2.
  if (settings.insert_mode == 1) settle_cursor_on(text, screen.geo, u16(c));
  else move_cursor_to(text, screen.geo, u16(c + 2), text.store.cur_line);
}

}  // namespace

void insert_graphic_char(const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui,
                         DrawingState& drawing) {
  const std::uint16_t code = pick_symbol(text, screen, input, ui, drawing);
  if (code == 0) return;
  mark_modified(settings, text, screen, input);
  const int c = text.cursor.column();
  const int n = collected_symbol_bytes(text);
  if (n > 0) insert_collected(settings, text, screen, input, ui, c, n);
  else insert_one(settings, text, screen, input, ui, c, code);
  wrap_limit_check(settings, text, screen, input);
}

}  // namespace bom
