#include "edit/main/main_loop.h"

#include "chars/johab_chars.h"
#include "edit/blocks/block_clipboard.h"
#include "edit/blocks/block_commands.h"
#include "edit/documents/quit_editor.h"
#include "edit/drawing/block_border.h"
#include "edit/drawing/graphic_insert.h"
#include "edit/drawing/line_drawing_mode.h"
#include "edit/drawing/line_writing.h"
#include "edit/editor/editor.h"
#include "edit/hanja/hanja_conversion.h"
#include "edit/hanja/hanja_entry.h"
#include "edit/layout/block_align.h"
#include "edit/layout/line_align.h"
#include "edit/main/block_keys.h"
#include "edit/main/mouse_commands.h"
#include "edit/menus/menu_bar.h"
#include "edit/printing/print_commands.h"
#include "edit/search/search_commands.h"
#include "edit/typing/cursor_commands.h"
#include "edit/typing/deleting.h"
#include "edit/typing/line_breaks.h"
#include "edit/typing/line_editing.h"
#include "edit/typing/line_restore.h"
#include "edit/typing/pick_position.h"
#include "edit/typing/scrolling.h"
#include "edit/typing/text_entry.h"
#include "edit/typing/typing.h"
#include "edit/typing/word_motion.h"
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
  if (!ed.text.store.store_edit_line()) return;
  command(ed);
  ed.text.store.load_edit_line();
}

// The status row shows a prefix while its second key is awaited. A letter
// becomes its control code, so that B, b and ^B are the same second key;
// digits stay. (^O upper-cases its key as well, which changes nothing once
// every letter is a control code.) Text (a paste, an input method) is no
// second key: the prefix ends as for an unknown key and the text is read
// again as text.
KeyCode read_prefix_key(Screen& screen, Input& input, std::string_view prefix) {
  draw_text(screen, 0, screen.crt().last_row(), prefix);
  KeyCode key = input.keyboard.get_key();
  if (input.keyboard.give_back_text()) key = KEY_NONE;
  if ((key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z')) key = static_cast<KeyCode>(key & 0x1F);
  input.keyboard.key_code = key;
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

void end_prefix(Screen& screen) { draw_text(screen, 0, screen.crt().last_row(), "  "); }

void ctrl_k_command(Editor& ed) {
  const KeyCode key = read_prefix_key(ed.screen, ed.input, "^K");
  if (ctrl_k_marks_modified(key)) mark_modified(ed.settings(), ed.text, ed.screen, ed.input);
  switch (key) {
    case KEY_CTRL_B: mark_block_begin(ed); break;
    case KEY_CTRL_D: draw_block_border(ed.pc, ed.text, ed.screen, ed.input, ed.ui, ed.drawing); break;
    case KEY_CTRL_F: copy_block_to_clipboard(ed.text, ed.screen, ed.input, ed.ui); break;
    case KEY_CTRL_H: toggle_block_display(ed.text); break;
    case KEY_CTRL_K: mark_block_end(ed); break;
    case KEY_CTRL_P: print_block(ed); break;
    case KEY_CTRL_L: align_block_menu(ed); break;
    case KEY_CTRL_Q: run_menu_bar(ed); break;
    case KEY_CTRL_S:
      with_stored_line(ed, [](Editor& e) {
        return save_document(e.pc, e.settings(), e.text, e.screen, e.input, e.ui, e.files, e.io_buffer);
      });
      break;
    case KEY_CTRL_T: mark_current_line(ed.text); break;
    default:
      if (!run_block_ctrl_k(ed, key)) ed.input.keyboard.check_hot_key();
      break;
  }
  end_prefix(ed.screen);
}

void ctrl_q_command(Editor& ed) {
  const KeyCode key = read_prefix_key(ed.screen, ed.input, "^Q");
  // Replacing (A) and deleting to the line's end (Y) change the text.
  if (key == KEY_CTRL_A || key == KEY_CTRL_Y) mark_modified(ed.settings(), ed.text, ed.screen, ed.input);
  switch (key) {
    case KEY_CTRL_B: goto_block_start(ed.text, ed.screen.geo); break;
    case KEY_CTRL_A: replace_text(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.search); break;
    case KEY_CTRL_C: doc_end(ed.text, ed.screen.geo); break;
    case KEY_CTRL_D: line_end(ed.text, ed.screen.geo); break;
    case KEY_CTRL_E: window_top(ed.text, ed.screen.geo); break;
    case KEY_CTRL_F: find_text(ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.search); break;
    case KEY_CTRL_I: toggle_indent(ed.settings(), ed.text, ed.screen, ed.input); break;
    case KEY_CTRL_K: goto_block_end(ed.text, ed.screen.geo); break;
    case KEY_CTRL_L: restore_line(ed.text, ed.screen.geo); break;
    case KEY_CTRL_P: goto_prev_position(ed.text, ed.screen.geo); break;
    case KEY_CTRL_R: doc_start(ed.text, ed.screen.geo); break;
    case KEY_CTRL_S: line_start(ed); break;
    case KEY_CTRL_X: window_bottom(ed.text, ed.screen.geo); break;
    case KEY_CTRL_Y: delete_to_eol(ed); break;
    default:
      if (!run_block_ctrl_q(ed, key)) ed.input.keyboard.check_hot_key();
      break;
  }
  end_prefix(ed.screen);
}

void ctrl_o_command(Settings& settings, const Text& text, Screen& screen, Input& input) {
  const KeyCode key = read_prefix_key(screen, input, "^O");
  switch (key) {
    case KEY_CTRL_I: toggle_indent(settings, text, screen, input); break;
    case KEY_CTRL_K: toggle_length_limit(settings, text, screen, input); break;
    case KEY_CTRL_L:
      toggle_line_protect(settings);
      draw_status(settings, text, screen, input);
      break;
    default: input.keyboard.check_hot_key(); break;
  }
  end_prefix(screen);
}

bool cursor_on_hanja(const Text& text) {
  const int column = text.cursor.column();
  const EditLine& line = text.store.edit_line;
  return column >= 1 && column <= 254 && line.kind[column] == kLeadByte && is_hanja_lead(line.text[column]);
}

// The commands of single keys; an unbound key may open the menu bar.
void run_bound_command(Editor& ed) {
  switch (ed.input.keyboard.key_code) {
    case KEY_CTRL_A:
    case KEY_CTRL_LEFT: word_left(ed.text, ed.screen.geo); break;
    case KEY_CTRL_B: enter_literal(ed); break;
    case KEY_CTRL_C:
    case KEY_PGDN: page_down(ed.text, ed.screen.geo); break;
    case KEY_CTRL_D:
    case KEY_RIGHT: char_right(ed.text, ed.screen.geo); break;
    case KEY_CTRL_E:
    case KEY_UP: line_up(ed.text, ed.screen.geo); break;
    case KEY_CTRL_F:
    case KEY_CTRL_RIGHT: word_right(ed.text, ed.screen.geo); break;
    case KEY_CTRL_G: case KEY_DEL: delete_char(ed); break;
    case KEY_BACKSPACE: delete_left(ed); break;
    case KEY_TAB: follow_upper_line(ed.settings(), ed.text, ed.screen.geo); break;
    case KEY_CTRL_K: ctrl_k_command(ed); break;
    case KEY_CTRL_L: repeat_search(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.search); break;
    case KEY_ENTER: new_line(ed); break;
    case KEY_CTRL_N:
      ed.text.store.split_line(ed.text.store.cur_line, ed.text.cursor.column());
      ed.text.redraw_all = true;
      break;
    case KEY_CTRL_O: ctrl_o_command(ed.settings(), ed.text, ed.screen, ed.input); break;
    case KEY_CTRL_Q: ctrl_q_command(ed); break;
    case KEY_CTRL_R:
    case KEY_PGUP: page_up(ed.text, ed.screen.geo); break;
    case KEY_CTRL_S:
    case KEY_LEFT: char_left(ed.text, ed.screen.geo); break;
    case KEY_CTRL_T: delete_word(ed); break;
    case KEY_CTRL_U: ed.text.store.undelete_line(); break;
    case KEY_CTRL_V:
    case KEY_INS: toggle_insert(ed.settings(), ed.text, ed.screen, ed.input); break;
    case KEY_CTRL_W: scroll_up(ed.text, ed.screen.geo); break;
    case KEY_CTRL_X:
    case KEY_DOWN: line_down(ed.text, ed.screen.geo); break;
    case KEY_CTRL_Y: ed.text.store.delete_line(ed.text.store.cur_line); break;
    case KEY_CTRL_Z: scroll_down(ed.text, ed.screen.geo); break;
    case KEY_ESC: cancel_marking(ed.text); break;
    case KEY_ALT_W:
      with_stored_line(ed, [](Editor& e) {
        return save_document_as(e.pc, e.settings(), e.text, e.screen, e.input, e.ui, e.files, e.io_buffer);
      });
      break;
    case KEY_ALT_R: compact_area(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.files); break;
    case KEY_ALT_T: expand_tabs(ed.text, ed.screen.geo); break;
    case KEY_ALT_U: toggle_block_display(ed.text); break;
    case KEY_ALT_A: start_char_block(ed.text); break;
    case KEY_ALT_S: show_area_status(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.files); break;
    case KEY_ALT_D: line_drawing_mode(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.drawing); break;
    case KEY_ALT_G:
    case KEY_F4: insert_graphic_char(ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.drawing); break;
    case KEY_F9: convert_hanja_in_text(ed); break;
    case KEY_ALT_K: start_column_block(ed.text); break;
    case KEY_ALT_L: start_line_block(ed.text); break;
    case KEY_ALT_X:
      ed.text.store.store_edit_line();
      quit_editor(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.files, ed.io_buffer);
      break;
    case KEY_ALT_N:
      if (ed.text.store.store_edit_line()) next_area(ed.settings(), ed.text, ed.screen, ed.input);
      break;
    case KEY_F1: show_help(ed.pc, ed.settings(), ed.text, ed.screen, ed.input); break;
    case KEY_F2:
      with_stored_line(ed, [](Editor& e) {
        return save_document(e.pc, e.settings(), e.text, e.screen, e.input, e.ui, e.files, e.io_buffer);
      });
      break;
    case KEY_F3:
      load_document(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.files, ed.io_buffer);
      ed.text.redraw_all = true;
      break;
    case KEY_F6: align_line_left(ed); break;
    case KEY_F7: align_line_center(ed); break;
    case KEY_F8: align_line_right(ed); break;
    case KEY_HOME: line_start(ed); break;
    case KEY_END: line_end(ed.text, ed.screen.geo); break;
    case KEY_ALT_F3:
      with_stored_line(ed, [](Editor& e) {
        return pick_recent_document(e.pc, e.settings(), e.text, e.screen, e.input, e.ui, e.files, e.io_buffer);
      });
      break;
    case KEY_CTRL_END: window_bottom(ed.text, ed.screen.geo); break;
    case KEY_CTRL_PGDN: doc_end(ed.text, ed.screen.geo); break;
    case KEY_CTRL_HOME: window_top(ed.text, ed.screen.geo); break;
    case KEY_ALT_1: case KEY_ALT_2: case KEY_ALT_3:
      if (ed.text.store.store_edit_line())
        switch_area(ed.settings(), ed.text, ed.screen, ed.input, ed.input.keyboard.key_code - KEY_ALT_1);
      break;
    case KEY_CTRL_PGUP: doc_start(ed.text, ed.screen.geo); break;
    case KEY_SHIFT_F9:
    case KEY_CTRL_F9:
      // The dictionary entry window opens on a Hanja; on anything else the
      // key only beeps.
      if (cursor_on_hanja(ed.text)) show_hanja_entry(ed, pair_at(ed.text.store.edit_line, ed.text.cursor.column()));
      else ed.input.keyboard.beep();
      break;
    default: ed.input.keyboard.check_hot_key(); break;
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
void step_back_onto_syllable(Text& text, const ScreenGeometry& geo, Input& input) {
  const int column = text.cursor.column();
  switch (input.keyboard.key_code) {
    case KEY_CTRL_G:
    case KEY_DEL: move_cursor_to(text, geo, column - 2, text.store.cur_line); break;
    case KEY_TAB: case KEY_ENTER: case KEY_F1: case KEY_F10: break;
    default: move_cursor_to(text, geo, column - 1, text.store.cur_line); break;
  }
}

void run_menu_loop(Editor& ed) {
  while (ed.input.keyboard.menu_active) {
    if (ed.text.redraw_all) {
      ed.ui.menu_redraw = true;
      redraw_window(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui);
      ed.ui.menu_redraw = false;
    }
    run_menu_bar(ed);
  }
}

}  // namespace

void dispatch_key(Editor& ed) {
  Keyboard& kb = ed.input.keyboard;
  sample_position(ed.text);
  if (kb.shift_marking && kb.shift_released) {
    ed.text.block.block_marking = 0;
    kb.shift_marking = 0;
  }
  if (kb.shift_held()) {
    if (KeyCode plain = unshifted_cursor_key(kb.key_raw)) {
      kb.key_code = plain;
      if (!kb.shift_marking) {
        kb.shift_marking = 1;
        kb.shift_released = 0;
        start_shift_selection(ed.text);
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
    toggle_hangul(ed.pc, ed.settings(), ed.text, ed.screen, ed.input);
    return;
  }
  if (kb.key_code >= 32 && kb.key_code <= 127) {
    const bool was_modified = ed.text.doc.modified;
    // Refused there with a message: the document is as it was.
    const bool after_lone = after_lone_byte(ed.text.store.edit_line, ed.text.cursor.column());
    type_char(ed.settings(), ed.text, ed.screen, ed.input, ed.ui);
    if (!was_modified && !after_lone) {
      ed.text.doc.modified = 1;
      draw_status(ed.settings(), ed.text, ed.screen, ed.input);
    }
    return;
  }
  if (marks_modified(kb.key_code)) mark_modified(ed.settings(), ed.text, ed.screen, ed.input);
  const bool syllable_done = ed.input.hangul.input_state == INPUT_SYLLABLE_DONE;
  const int column_after_syllable = ed.text.cursor.column();
  if (syllable_done) step_back_onto_syllable(ed.text, ed.screen.geo, ed.input);
  run_bound_command(ed);
  // A prefix that text ended did nothing: the text follows the syllable.
  if (syllable_done && kb.key_code == KEY_NONE && kb.text_given_back())
    move_cursor_to(ed.text, ed.screen.geo, column_after_syllable, ed.text.store.cur_line);
  run_menu_loop(ed);
}

void run_pending_menu(Editor& ed) { run_menu_loop(ed); }

}  // namespace bom
