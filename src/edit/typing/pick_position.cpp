/*
 * Runs a modal prompt in which the user moves the cursor and confirms a place. Each pass of
 * pick_position samples the position, draws, waits for one key and hands it to the mouse code or
 * to run_movement_key, which passes ^Q on to quick_move for a second key. Keys that move nothing
 * go to the keyboard's hot key check, whose pending state the loop reads afterwards.
 * sample_position keeps the last and the previous position in the cursor state shared with the
 * rest of the editor.
 */
#include "edit/typing/pick_position.h"

#include "edit/editor/editor.h"
#include "edit/typing/cursor_commands.h"
#include "edit/typing/mouse_pointing.h"
#include "edit/typing/scrolling.h"
#include "edit/typing/word_motion.h"
#include "input/key_codes.h"
#include "screen/drawing.h"
#include "text/cursor_motion.h"
#include "ui/doc_window.h"
#include "ui/status_line.h"
#include "ui/window_stack.h"

namespace bom {

namespace {

// A letter as its control code, so that X, x and ^X mean the same.
KeyCode as_control_code(KeyCode key) {
  // 'x' (0x78) and 'X' (0x58) both become 0x18, the code of ^X; a key that already is a control
  // code passes through unchanged.
  if (key >= 'a' && key <= 'z') return static_cast<KeyCode>(key - 'a' + 1);
  if (key >= 'A' && key <= 'Z') return static_cast<KeyCode>(key - 'A' + 1);
  return key;
}

void wait_with_cursor(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui) {
  // Without a full redraw pending, only the cursor's row is drawn. Columns count from 1, hence the
  // + 1 on both arrays.
  if (text.redraw_all) redraw_window(pc, settings, text, screen, input, ui);
  else
    draw_doc_row(text, screen, text.cursor.cursor_y, text.store.edit_line.text.data() + 1,
                 text.store.edit_line.kind.data() + 1);
  set_cursor_char_x(text, screen.geo);
  const int column = text.cursor.column();
  // The range test comes first because column indexes the kind array. On a lead byte the cursor
  // covers both cells of the character.
  const bool on_lead = column >= 1 && column <= LINE_COLUMNS && text.store.edit_line.kind[column] == kLeadByte;
  const CursorShape shape = input.keyboard.hangul_mode ? CursorShape::kHangul : CursorShape::kLatin;
  input.keyboard.wait_key_cursor(text.cursor.cursor_char_x - 1, text.cursor.cursor_y - 1, shape,
                                 on_lead ? CursorSpan::kTwoCells : CursorSpan::kOneCell);
}

// ^Q and its second key.
void quick_move(Editor& ed) {
  const int status_row = ed.screen.crt().last_row();
  draw_text(ed.screen, 0, status_row, "^Q");
  const Key read = ed.input.keyboard.get_key();
  KeyCode second = as_control_code(read.code);
  if (ed.input.keyboard.give_back_text()) second = KEY_NONE;  // text is no second key
  draw_text(ed.screen, 0, status_row, "  ");
  switch (second) {
    case ctrl_key('C'): doc_end(ed.text, ed.screen.geo); break;
    case ctrl_key('D'): line_end(ed.text, ed.screen.geo); break;
    case ctrl_key('E'): window_top(ed.text, ed.screen.geo); break;
    case ctrl_key('P'): goto_prev_position(ed.text, ed.screen.geo); break;
    case ctrl_key('R'): doc_start(ed.text, ed.screen.geo); break;
    case ctrl_key('S'): line_start(ed); break;
    case ctrl_key('X'):
      window_bottom(ed.text, ed.screen.geo);
      break;
    default:
      // The key goes on as it was read, not as the control code made from it, so the hot key check
      // sees the real key.
      ed.input.keyboard.check_hot_key(read);
      break;
  }
}

void run_movement_key(Editor& ed, const Key& key) {
  switch (key.code) {
    case KEY_CTRL_A:
    case KEY_CTRL_LEFT: word_left(ed.text, ed.screen.geo); break;
    case KEY_CTRL_C:
    case KEY_PGDN: page_down(ed.text, ed.screen.geo); break;
    case KEY_CTRL_D:
    case KEY_RIGHT: char_right(ed.text, ed.screen.geo); break;
    case KEY_CTRL_E:
    case KEY_UP: line_up(ed.text, ed.screen.geo); break;
    case KEY_CTRL_F:
    case KEY_CTRL_RIGHT: word_right(ed.text, ed.screen.geo); break;
    case KEY_CTRL_Q: quick_move(ed); break;
    case KEY_CTRL_R:
    case KEY_PGUP: page_up(ed.text, ed.screen.geo); break;
    case KEY_CTRL_S:
    case KEY_LEFT: char_left(ed.text, ed.screen.geo); break;
    case KEY_CTRL_W: scroll_up(ed.text, ed.screen.geo); break;
    case KEY_CTRL_X:
    case KEY_DOWN: line_down(ed.text, ed.screen.geo); break;
    case KEY_CTRL_Z: scroll_down(ed.text, ed.screen.geo); break;
    case KEY_HOME: line_start(ed); break;
    case KEY_END:
      line_end(ed.text, ed.screen.geo);
      break;
    case KEY_CTRL_END:
      window_bottom(ed.text, ed.screen.geo);
      break;
    case KEY_CTRL_PGDN:
      doc_end(ed.text, ed.screen.geo);
      break;
    case KEY_CTRL_HOME:
      window_top(ed.text, ed.screen.geo);
      break;
    case KEY_CTRL_PGUP:
      doc_start(ed.text, ed.screen.geo);
      break;
    default:
      ed.input.keyboard.check_hot_key(key);
      break;
  }
}

}  // namespace

void sample_position(Text& text) {
  CursorState& c = text.cursor;
  // An unmoved cursor leaves the record alone; otherwise a second call at the same place would
  // copy the current position over the previous one and ^QP would have nowhere to go.
  if (c.view_col == c.last_view_col && c.view_top == c.last_view_top && c.cursor_x == c.last_cursor_x &&
      c.cursor_y == c.last_cursor_y) {
    return;
  }
  // The old sample must be saved before it is overwritten. When cursor_y goes from 5 to 6,
  // prev_cursor_y becomes 5 and last_cursor_y 6.
  c.prev_view_top = c.last_view_top;
  c.prev_view_col = c.last_view_col;
  c.prev_cursor_y = c.last_cursor_y;
  c.prev_cursor_x = c.last_cursor_x;
  c.last_view_top = c.view_top;
  c.last_view_col = c.view_col;
  c.last_cursor_y = c.cursor_y;
  c.last_cursor_x = c.cursor_x;
}

int pick_position(Editor& ed, std::string_view prompt) {
  const int last_col = ed.screen.crt().last_col();
  open_plain_window(ed.screen, ed.input, ed.ui, 0, 0, last_col, 0);
  center_text(ed.screen, 0, prompt);

  int confirmed = 0;
  for (;;) {
    // Sampling at the top of the loop records the move made by the key of the pass before, mouse
    // moves included, since they continue from here.
    sample_position(ed.text);
    draw_status_numbers(ed.text, ed.screen);
    Key key;
    {
      // The mouse points at the position too.
      const MouseReader mouse(ed.input.keyboard);
      wait_with_cursor(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui);
      key = ed.input.keyboard.get_command_key();
    }
    if (key.is_mouse()) {
      point_with_mouse(ed.text, ed.screen.geo, key.mouse);
      continue;
    }
    if (key.is(KEY_ENTER)) {
      confirmed = 1;
      break;
    }
    if (key.is(KEY_ESC)) break;
    run_movement_key(ed, key);
    // Both run_movement_key and quick_move may have left a hot key pending. It ends the prompt
    // with confirmed still 0, as Esc does, and the window on row 0 is closed on every way out.
    if (ed.input.keyboard.hot_key_pending()) break;
  }
  close_plain_window(ed.text, ed.screen, ed.input, ed.ui);
  return confirmed;
}

}  // namespace bom
