/*
 * Enters one character of incoming text at the cursor. enter_text_key makes room through
 * make_room, writes one or two bytes, moves the cursor past them and checks the wrap limit; a line
 * end goes to new_line instead. A character without room leaves the cursor in place and raises the
 * keyboard's count.
 */
#include "edit/typing/text_entry.h"

#include "edit/editor/editor.h"
#include "edit/typing/line_breaks.h"
#include "edit/typing/line_editing.h"
#include "edit/typing/typing.h"
#include "edit/typing/word_wrap.h"
#include "input/key_codes.h"
#include "text/cursor_motion.h"
#include "text/line_access.h"

namespace bom {

namespace {

int make_room(const Settings& settings, Text& text, int c, int n) {
  return settings.insert_mode == 1 ? open_columns(settings, text, c, n) : prepare_overwrite(settings, text, c, n);
}

// A line end: Enter, with the automatic indent off while it runs.
void enter_line_end(Editor& ed) {
  const std::uint16_t indent = ed.settings().auto_indent;
  // new_line reads the shared settings, so the user's value is put back right after it.
  ed.settings().auto_indent = 0;
  new_line(ed);
  ed.settings().auto_indent = indent;
}

}  // namespace

void enter_text_key(Editor& ed, const Key& key) {
  Keyboard& kb = ed.input.keyboard;
  mark_modified(ed.settings(), ed.text, ed.screen, ed.input);
  const int c = ed.text.cursor.column();
  if (key.text_bytes == 2) {
    if (make_room(ed.settings(), ed.text, c, 2) == 1) {
      put_pair(ed.text, c, key.text);
      move_cursor_to(ed.text, ed.screen.geo, u16(c + 2), ed.text.store.cur_line);
    } else {
      ++kb.unplaced_characters;
    }
    wrap_limit_check(ed.settings(), ed.text, ed.screen, ed.input);
    return;
  }
  // Tested before the single-byte path, which would otherwise write the line end into the line as
  // a byte.
  if (key.text == KEY_ENTER) {
    enter_line_end(ed);
    return;
  }
  if (make_room(ed.settings(), ed.text, c, 1) == 1) {
    put_single_byte(ed.text, c, static_cast<std::uint8_t>(key.text));
    move_cursor_to(ed.text, ed.screen.geo, u16(c + 1), ed.text.store.cur_line);
  } else {
    ++kb.unplaced_characters;
  }
  wrap_limit_check(ed.settings(), ed.text, ed.screen, ed.input);
}

}  // namespace bom
