#include "edit/typing/typing.h"

#include "edit/editor/editor.h"
#include "edit/typing/line_editing.h"
#include "edit/typing/text_entry.h"
#include "edit/typing/word_wrap.h"
#include "screen/drawing.h"
#include "text/cursor_motion.h"
#include "text/line_access.h"
#include "ui/messages.h"
#include "ui/status_line.h"

namespace bom {

namespace {

// Makes room for a character of n bytes at column c as the mode asks.
int make_room(const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, int c, int n) {
  const int made =
      settings.insert_mode == 1 ? open_columns(settings, text, c, n) : prepare_overwrite(settings, text, c, n);
  // A full line refuses silently; this refusal has a reason the user cannot see.
  if (made != 1 && after_lone_byte(text.store.edit_line, c))
    show_message(text, screen, input, ui, AFTER_LONE_BYTE.view());
  return made;
}

// Writes a single byte at the cursor and moves after it; 0 when there is no room.
int write_byte_at_cursor(const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui,
                         std::uint8_t byte) {
  const int c = text.cursor.column();
  if (make_room(settings, text, screen, input, ui, c, 1) != 1) return 0;
  put_single_byte(text, c, byte);
  move_cursor_to(text, screen.geo, u16(c + 1), text.store.cur_line);
  return 1;
}

}  // namespace

void mark_modified(const Settings& settings, Text& text, Screen& screen, Input& input) {
  if (text.doc.modified == 1) return;
  text.doc.modified = 1;
  draw_status(settings, text, screen, input);
}

void type_char(const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, const Key& key) {
  write_byte_at_cursor(settings, text, screen, input, ui, static_cast<std::uint8_t>(key.character));
  wrap_limit_check(settings, text, screen, input);
}

void enter_literal(Editor& ed) {
  const int status_row = ed.screen.crt().last_row();
  draw_text(ed.screen, 0, status_row, "^B");
  const Key key = ed.input.keyboard.get_key();
  draw_text(ed.screen, 0, status_row, "  ");
  if (key.is_text()) {
    enter_text_key(ed, key);
    return;
  }
  if (key.extended) return;
  enter_literal_byte(ed.settings(), ed.text, ed.screen, ed.input, ed.ui, static_cast<std::uint8_t>(key.character));
}

void enter_literal_byte(const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, std::uint8_t byte) {
  // A NUL would end the stored line: it is never part of the text. A byte
  // above 0x7F would begin a pair with the byte after it: it cannot stand
  // alone.
  if (byte == 0) return;
  if (is_lead_byte(byte)) {
    input.keyboard.beep();
    return;
  }
  write_byte_at_cursor(settings, text, screen, input, ui, byte);
}

int place_syllable_start(const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui) {
  const int c = text.cursor.column();
  const bool placed = make_room(settings, text, screen, input, ui, c, 2) == 1;
  if (placed) {
    put_pair(text, c, input.hangul.hangul_code);
    // In the window's last column the syllable would be cut while it is composed.
    settle_cursor_on(text, screen.geo, u16(c));
    mark_modified(settings, text, screen, input);
  } else {
    input.hangul.input_state = INPUT_FRESH;
  }
  wrap_limit_check(settings, text, screen, input);
  return placed ? 1 : 0;
}

namespace {

// The syllable in progress stands at c as a whole pair. Written anywhere
// else it would split the pairs around it, so it is only ever written over
// its own two columns.
void rewrite_syllable_at(const Settings& settings, Text& text, Screen& screen, Input& input, int c) {
  const EditLine& line = text.store.edit_line;
  if (kind_at(line, c) != kLeadByte || kind_at(line, c + 1) != kSecondByte) return;
  const std::uint16_t code = input.hangul.hangul_code;
  const bool changes = line.text[c] != (code & 0xFF) || line.text[c + 1] != (code >> 8);
  put_pair(text, c, code);
  // The document may have been saved since the syllable was begun (F2 while
  // it is composed): a change to it is a change to the document.
  if (changes) mark_modified(settings, text, screen, input);
}

}  // namespace

void store_syllable(const Settings& settings, Text& text, Screen& screen, Input& input) {
  rewrite_syllable_at(settings, text, screen, input, text.cursor.column());
}

void store_syllable_and_advance(const Settings& settings, Text& text, Screen& screen, Input& input) {
  const int c = text.cursor.column();
  rewrite_syllable_at(settings, text, screen, input, c);
  move_cursor_to(text, screen.geo, u16(c + 2), text.store.cur_line);
}

void delete_syllable(Editor& ed) {
  const int c = ed.text.cursor.column();
  // As when it changes: the document may have been saved since it was begun.
  if (kind_at(ed.text.store.edit_line, c) == kLeadByte) mark_modified(ed.settings(), ed.text, ed.screen, ed.input);
  delete_columns(ed.settings(), ed.text, c, c + 2);
  settle_cursor_on(ed.text, ed.screen.geo, u16(c));
}

}  // namespace bom
