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

int make_room(Editor& ed, int c, int n) {
  const int made = ed.settings().insert_mode == 1 ? open_columns(ed, c, n) : prepare_overwrite(ed, c, n);
  // A full line refuses silently; this refusal has a reason the user cannot see.
  if (made != 1 && after_lone_byte(ed.text.store.edit_line, c))
    show_message(ed.text, ed.screen, ed.input, ed.ui, AFTER_LONE_BYTE.view());
  return made;
}

void insert_collected(Editor& ed, int c, int n) {
  if (make_room(ed, c, n) != 1) return;
  const EditLine& collected = ed.text.store.work_line;
  for (int i = 0; i < n; i += 2)
    put_pair(ed, c + i, static_cast<std::uint16_t>(collected.text[1 + i] | collected.text[2 + i] << 8));
  settle_cursor_on(ed.text, ed.screen.geo, u16(c));
}

void insert_one(Editor& ed, int c, std::uint16_t code) {
  ed.input.hangul.hangul_code = code;
  if (make_room(ed, c, 2) != 1) {
    ed.input.hangul.input_state = 2;
    return;
  }
  put_pair(ed, c, code);
  if (ed.settings().insert_mode == 1)
    settle_cursor_on(ed.text, ed.screen.geo, u16(c));
  else
    move_cursor_to(ed.text, ed.screen.geo, u16(c + 2), ed.text.store.cur_line);
}

}  // namespace

void insert_graphic_char(Editor& ed) {
  const std::uint16_t code = pick_symbol(ed);
  if (code == 0) return;
  mark_modified(ed);
  const int c = ed.text.cursor.column();
  const int n = collected_symbol_bytes(ed);
  if (n > 0) insert_collected(ed, c, n);
  else insert_one(ed, c, code);
  wrap_limit_check(ed);
}

}  // namespace bom
