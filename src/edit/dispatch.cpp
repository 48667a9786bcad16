#include "edit/main_loop.h"

#include "chars/johab_chars.h"
#include "edit/block_align.h"
#include "edit/block_border.h"
#include "edit/block_clipboard.h"
#include "edit/block_commands.h"
#include "edit/block_keys.h"
#include "edit/cursor_commands.h"
#include "edit/deleting.h"
#include "edit/graphic_insert.h"
#include "edit/hanja_conversion.h"
#include "edit/hanja_entry.h"
#include "edit/line_drawing_mode.h"
#include "edit/line_editing.h"
#include "edit/editor.h"
#include "edit/line_align.h"
#include "edit/line_breaks.h"
#include "edit/line_restore.h"
#include "edit/menu_bar.h"
#include "edit/mouse_commands.h"
#include "edit/line_writing.h"
#include "edit/pick_position.h"
#include "edit/print_commands.h"
#include "edit/quit_editor.h"
#include "edit/scrolling.h"
#include "edit/search_commands.h"
#include "edit/text_entry.h"
#include "edit/typing.h"
#include "edit/undo_commands.h"
#include "edit/word_motion.h"
#include "files/area_status.h"
#include "files/document_load.h"
#include "files/document_save.h"
#include "files/recent_pick.h"
#include "files/work_area_switch.h"
#include "input/key_codes.h"
#include "screen/drawing.h"
#include "text/cursor_motion.h"
#include "text/work_areas.h"
#include "ui/doc_window.h"
#include "ui/help.h"
#include "ui/status_line.h"

namespace bom {

namespace {

// A cursor key pressed with Shift as its plain key code (from the key word,
// whose character byte a shifted key pad key changes), or 0 for other keys.
KeyCode unshifted_cursor_key(std::uint16_t key_raw) {
  const std::uint8_t scan = key_raw >> 8;
  const std::uint8_t character = key_raw & 0xFF;
  if (character == 0xFF) {  // the dedicated cursor keys
    switch (scan) {
      case 6: return KEY_UP;
      case 7: return KEY_LEFT;
      case 8: return KEY_RIGHT;
      case 9: return KEY_DOWN;
      case 10: return KEY_HOME;
      case 11: return KEY_END;
      case 12: return KEY_PGUP;
      case 13: return KEY_PGDN;
      default: return 0;
    }
  }
  switch (scan) {
    case 0x47: return KEY_HOME;
    case 0x48: return KEY_UP;
    case 0x49: return KEY_PGUP;
    case 0x4B: return KEY_LEFT;
    case 0x4D: return KEY_RIGHT;
    case 0x4F: return KEY_END;
    case 0x50: return KEY_DOWN;
    case 0x51: return KEY_PGDN;
    default: return 0;
  }
}

// Runs command after storing the edit line, and reloads it afterwards. When
// the line cannot be stored the command is skipped and the edit line kept:
// reloading it would drop the changes that could not be stored.
template <typename Command>
void with_stored_line(Editor& ed, Command command) {
  if (!ed.store.store_edit_line()) return;
  command(ed);
  ed.store.load_edit_line();
}

// The status row shows a prefix while its second key is awaited. A letter
// becomes its control code, so that B, b and ^B are the same second key;
// digits stay. (^O upper-cases its key as well, which changes nothing once
// every letter is a control code.) Text (a paste, an input method) is no
// second key: the prefix ends as for an unknown key and the text is read
// again as text.
KeyCode read_prefix_key(Editor& ed, std::string_view prefix) {
  draw_text(ed, 0, ed.crt().last_row(), prefix);
  KeyCode key = ed.keyboard.get_key();
  if (ed.keyboard.give_back_text()) key = KEY_NONE;
  if ((key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z')) key = static_cast<KeyCode>(key & 0x1F);
  ed.keyboard.key_code = key;
  return key;
}

// The ^K second keys whose commands change the text: the document is marked
// modified before the command runs, bound or not. Alignment (L) marks it
// itself once it has changed something, so that a refused one leaves the
// flag alone.
bool ctrl_k_marks_modified(KeyCode key) {
  switch (key) {
    case KEY_CTRL_C: case KEY_CTRL_D: case KEY_CTRL_E: case KEY_CTRL_I: case KEY_CTRL_R:
    case KEY_CTRL_U: case KEY_CTRL_V: case KEY_CTRL_X: case KEY_CTRL_Y: case KEY_CTRL_Z:
    case '1': case '2': case '3':
      return true;
    default:
      return false;
  }
}

void end_prefix(Editor& ed) { draw_text(ed, 0, ed.crt().last_row(), "  "); }

void ctrl_k_command(Editor& ed) {
  const KeyCode key = read_prefix_key(ed, "^K");
  if (ctrl_k_marks_modified(key)) mark_modified(ed);
  switch (key) {
    case KEY_CTRL_B: mark_block_begin(ed); break;
    case KEY_CTRL_D: draw_block_border(ed); break;
    case KEY_CTRL_F: copy_block_to_clipboard(ed); break;
    case KEY_CTRL_H: toggle_block_display(ed); break;
    case KEY_CTRL_K: mark_block_end(ed); break;
    case KEY_CTRL_P: print_block(ed); break;
    case KEY_CTRL_L: align_block_menu(ed); break;
    case KEY_CTRL_Q: run_menu_bar(ed); break;
    case KEY_CTRL_S: with_stored_line(ed, save_document); break;
    case KEY_CTRL_T: mark_current_line(ed); break;
    default:
      if (!run_block_ctrl_k(ed, key)) ed.keyboard.check_hot_key();
      break;
  }
  end_prefix(ed);
}

void ctrl_q_command(Editor& ed) {
  const KeyCode key = read_prefix_key(ed, "^Q");
  // Replacing (A) and deleting to the line's end (Y) change the text.
  if (key == KEY_CTRL_A || key == KEY_CTRL_Y) mark_modified(ed);
  switch (key) {
    case KEY_CTRL_B: goto_block_start(ed); break;
    case KEY_CTRL_A: replace_text(ed); break;
    case KEY_CTRL_C: doc_end(ed); break;
    case KEY_CTRL_D: line_end(ed); break;
    case KEY_CTRL_E: window_top(ed); break;
    case KEY_CTRL_F: find_text(ed); break;
    case KEY_CTRL_I: toggle_indent(ed); break;
    case KEY_CTRL_K: goto_block_end(ed); break;
    case KEY_CTRL_L: restore_line(ed); break;
    case KEY_CTRL_P: goto_prev_position(ed); break;
    case KEY_CTRL_R: doc_start(ed); break;
    case KEY_CTRL_S: line_start(ed); break;
    case KEY_CTRL_X: window_bottom(ed); break;
    case KEY_CTRL_Y: delete_to_eol(ed); break;
    default:
      if (!run_block_ctrl_q(ed, key)) ed.keyboard.check_hot_key();
      break;
  }
  end_prefix(ed);
}

void ctrl_o_command(Editor& ed) {
  const KeyCode key = read_prefix_key(ed, "^O");
  switch (key) {
    case KEY_CTRL_I: toggle_indent(ed); break;
    case KEY_CTRL_K: toggle_length_limit(ed); break;
    case KEY_CTRL_L:
      toggle_line_protect(ed);
      draw_status(ed);
      break;
    default: ed.keyboard.check_hot_key(); break;
  }
  end_prefix(ed);
}

bool cursor_on_hanja(Editor& ed) {
  const int column = ed.cursor.column();
  const EditLine& line = ed.store.edit_line;
  return column >= 1 && column <= 254 && line.kind[column] == kLeadByte && is_hanja_lead(line.text[column]);
}

// The commands of single keys; an unbound key may open the menu bar.
void run_bound_command(Editor& ed) {
  switch (ed.keyboard.key_code) {
    case KEY_CTRL_A: case KEY_CTRL_LEFT: word_left(ed); break;
    case KEY_CTRL_B: enter_literal(ed); break;
    case KEY_CTRL_C: case KEY_PGDN: page_down(ed); break;
    case KEY_CTRL_D: case KEY_RIGHT: char_right(ed); break;
    case KEY_CTRL_E: case KEY_UP: line_up(ed); break;
    case KEY_CTRL_F: case KEY_CTRL_RIGHT: word_right(ed); break;
    case KEY_CTRL_G: case KEY_DEL: delete_char(ed); break;
    case KEY_BACKSPACE: delete_left(ed); break;
    case KEY_TAB: follow_upper_line(ed); break;
    case KEY_CTRL_K: ctrl_k_command(ed); break;
    case KEY_CTRL_L: repeat_search(ed); break;
    case KEY_ENTER: new_line(ed); break;
    case KEY_CTRL_N:
      ed.store.split_line(ed.store.cur_line, ed.cursor.column());
      ed.redraw_all = true;
      break;
    case KEY_CTRL_O: ctrl_o_command(ed); break;
    case KEY_CTRL_Q: ctrl_q_command(ed); break;
    case KEY_CTRL_R: case KEY_PGUP: page_up(ed); break;
    case KEY_CTRL_S: case KEY_LEFT: char_left(ed); break;
    case KEY_CTRL_T: delete_word(ed); break;
    case KEY_CTRL_U: ed.store.undelete_line(); break;
    case KEY_CTRL_V: case KEY_INS: toggle_insert(ed); break;
    case KEY_CTRL_W: scroll_up(ed); break;
    case KEY_CTRL_X: case KEY_DOWN: line_down(ed); break;
    case KEY_CTRL_Y: ed.store.delete_line(ed.store.cur_line); break;
    case KEY_CTRL_Z: scroll_down(ed); break;
    case KEY_ESC: cancel_marking(ed); break;
    case KEY_ALT_W: with_stored_line(ed, save_document_as); break;
    case KEY_ALT_R: compact_area(ed); break;
    case KEY_ALT_T: expand_tabs(ed); break;
    case KEY_ALT_Z: undo_command(ed); break;
    case KEY_ALT_J: redo_command(ed); break;
    case KEY_ALT_U: toggle_block_display(ed); break;
    case KEY_ALT_A: start_char_block(ed); break;
    case KEY_ALT_S: show_area_status(ed); break;
    case KEY_ALT_D: line_drawing_mode(ed); break;
    case KEY_ALT_G: case KEY_F4: insert_graphic_char(ed); break;
    case KEY_F9: convert_hanja_in_text(ed); break;
    case KEY_ALT_K: start_column_block(ed); break;
    case KEY_ALT_L: start_line_block(ed); break;
    case KEY_ALT_X:
      ed.store.store_edit_line();
      quit_editor(ed);
      break;
    case KEY_ALT_N:
      if (ed.store.store_edit_line()) next_area(ed);
      break;
    case KEY_F1: show_help(ed); break;
    case KEY_F2: with_stored_line(ed, save_document); break;
    case KEY_F3:
      load_document(ed);
      ed.redraw_all = true;
      break;
    case KEY_F6: align_line_left(ed); break;
    case KEY_F7: align_line_center(ed); break;
    case KEY_F8: align_line_right(ed); break;
    case KEY_HOME: line_start(ed); break;
    case KEY_END: line_end(ed); break;
    case KEY_ALT_F3: with_stored_line(ed, pick_recent_document); break;
    case KEY_CTRL_END: window_bottom(ed); break;
    case KEY_CTRL_PGDN: doc_end(ed); break;
    case KEY_CTRL_HOME: window_top(ed); break;
    case KEY_ALT_1: case KEY_ALT_2: case KEY_ALT_3:
      if (ed.store.store_edit_line()) switch_area(ed, ed.keyboard.key_code - KEY_ALT_1);
      break;
    case KEY_CTRL_PGUP: doc_start(ed); break;
    case KEY_SHIFT_F9:
    case KEY_CTRL_F9:
      // The dictionary entry window opens on a Hanja; on anything else the
      // key only beeps.
      if (cursor_on_hanja(ed)) show_hanja_entry(ed, pair_at(ed.store.edit_line, ed.cursor.column()));
      else ed.keyboard.beep();
      break;
    default: ed.keyboard.check_hot_key(); break;
  }
}

// Keys whose commands change the text, marked before they run. The line
// alignments (F6, F7, F8) mark the document themselves when they move text.
bool marks_modified(KeyCode key) {
  switch (key) {
    case KEY_CTRL_B: case KEY_CTRL_G: case KEY_BACKSPACE: case KEY_TAB: case KEY_ENTER: case KEY_CTRL_N:
    case KEY_CTRL_T: case KEY_CTRL_U: case KEY_CTRL_Y: case KEY_ALT_T: case KEY_DEL:
      return true;
    default:
      return false;
  }
}

// A key that completed a syllable finds the cursor after it; most commands
// act on the syllable itself, so the cursor steps back onto it.
void step_back_onto_syllable(Editor& ed) {
  const int column = ed.cursor.column();
  switch (ed.keyboard.key_code) {
    case KEY_CTRL_G: case KEY_DEL: move_cursor_to(ed, column - 2, ed.store.cur_line); break;
    case KEY_TAB: case KEY_ENTER: case KEY_F1: case KEY_F10: break;
    default: move_cursor_to(ed, column - 1, ed.store.cur_line); break;
  }
}

void run_menu_loop(Editor& ed) {
  while (ed.keyboard.menu_active) {
    if (ed.redraw_all) {
      ed.menu_redraw = true;
      redraw_window(ed);
      ed.menu_redraw = false;
    }
    run_menu_bar(ed);
  }
}

}  // namespace

void dispatch_key(Editor& ed) {
  Keyboard& kb = ed.keyboard;
  sample_position(ed);
  if (kb.shift_marking && kb.shift_released) {
    ed.block.block_marking = 0;
    kb.shift_marking = 0;
  }
  if (kb.shift_held()) {
    if (KeyCode plain = unshifted_cursor_key(kb.key_raw)) {
      kb.key_code = plain;
      if (!kb.shift_marking) {
        kb.shift_marking = 1;
        kb.shift_released = 0;
        start_shift_selection(ed);
      }
    }
  }
  if (kb.key_code == KEY_TEXT) {  // a pasted or input-method character: text, never a command
    enter_text_key(ed);
    return;
  }
  if (kb.key_code == KEY_MOUSE) {  // it finished a syllable in progress like any key, and acts itself
    run_mouse_event(ed);
    run_menu_loop(ed);
    return;
  }
  if (kb.key_char == ' ' && kb.shift_held()) {
    toggle_hangul(ed);
    return;
  }
  if (kb.key_code >= 32 && kb.key_code <= 127) {
    const bool was_modified = ed.doc.modified;
    // Refused there with a message: the document is as it was.
    const bool after_lone = after_lone_byte(ed.store.edit_line, ed.cursor.column());
    type_char(ed);
    if (!was_modified && !after_lone) {
      ed.doc.modified = 1;
      draw_status(ed);
    }
    return;
  }
  if (marks_modified(kb.key_code)) mark_modified(ed);
  const bool syllable_done = ed.hangul.input_state == INPUT_SYLLABLE_DONE;
  const int column_after_syllable = ed.cursor.column();
  if (syllable_done) step_back_onto_syllable(ed);
  run_bound_command(ed);
  // A prefix that text ended did nothing: the text follows the syllable.
  if (syllable_done && kb.key_code == KEY_NONE && kb.text_given_back())
    move_cursor_to(ed, column_after_syllable, ed.store.cur_line);
  run_menu_loop(ed);
}

void run_pending_menu(Editor& ed) { run_menu_loop(ed); }

}  // namespace bom
