#include "edit/main/main_loop.h"

#include <span>

#include "edit/blocks/block_commands.h"
#include "edit/editor/editor.h"
#include "edit/main/key_bindings.h"
#include "edit/main/mouse_commands.h"
#include "edit/menus/command_table.h"
#include "edit/menus/menu_bar.h"
#include "edit/typing/line_editing.h"
#include "edit/typing/pick_position.h"
#include "edit/typing/text_entry.h"
#include "edit/typing/typing.h"
#include "input/key_codes.h"
#include "screen/drawing.h"
#include "text/cursor_motion.h"
#include "ui/doc_window.h"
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

// The status row shows a prefix while its second key is awaited. A letter
// becomes its control code, so that B, b and ^B are the same second key;
// digits stay. (^O upper-cases its key as well, which changes nothing once
// every letter is a control code.) Text (a paste, an input method) is no
// second key: the prefix ends as for an unknown key and the text is read
// again as text (the key is then KEY_NONE).
Key read_prefix_key(Screen& screen, Input& input, std::string_view prefix) {
  draw_text(screen, 0, screen.crt().last_row(), prefix);
  const Key read = input.keyboard.get_key();
  KeyCode key = read.code;
  if (input.keyboard.give_back_text()) key = KEY_NONE;
  if ((key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z')) key = static_cast<KeyCode>(key & 0x1F);
  return read.with_code(key);
}

// A key's command; a key without one may open the menu bar.
void run_bound(Editor& ed, const Key& key, const KeyBinding* binding) {
  if (binding) run_command(ed, binding->command, binding->argument);
  else ed.input.keyboard.check_hot_key(key);
}

// Reads the second key of a prefix and runs its command, the document
// marked first when the command asks for it. True when text ended the
// prefix.
bool prefix_command(Editor& ed, std::string_view prefix, std::span<const KeyBinding> table) {
  const Key second = read_prefix_key(ed.screen, ed.input, prefix);
  const KeyBinding* binding = find_binding(table, second.code);
  if (binding) mark_modified_before(ed, binding->command);
  run_bound(ed, second, binding);
  draw_text(ed.screen, 0, ed.screen.crt().last_row(), "  ");
  return second.is_none();
}

// The command of a single key (the document already marked when the
// command asks for it), or a prefix. True when the key was a prefix that
// text ended.
bool run_bound_command(Editor& ed, const Key& key, const KeyBinding* binding) {
  switch (key.code) {
    case KEY_CTRL_K: return prefix_command(ed, "^K", ctrl_k_keys());
    case KEY_CTRL_Q: return prefix_command(ed, "^Q", ctrl_q_keys());
    case KEY_CTRL_O: return prefix_command(ed, "^O", ctrl_o_keys());
    default: run_bound(ed, key, binding); return false;
  }
}

// A key that completed a syllable finds the cursor after it; most commands
// act on the syllable itself, so the cursor steps back onto it.
void step_back_onto_syllable(Text& text, const ScreenGeometry& geo, const Key& key) {
  const int column = text.cursor.column();
  switch (key.code) {
    case KEY_CTRL_G:
    case KEY_DEL: move_cursor_to(text, geo, column - 2, text.store.cur_line); break;
    case KEY_TAB: case KEY_ENTER: case KEY_F1: case KEY_F10: break;
    default: move_cursor_to(text, geo, column - 1, text.store.cur_line); break;
  }
}

void run_menu_loop(Editor& ed) {
  while (ed.input.keyboard.hot_key_pending()) {
    if (ed.text.redraw_all) {
      ed.ui.menu_redraw = true;
      redraw_window(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui);
      ed.ui.menu_redraw = false;
    }
    run_menu_bar(ed);
  }
}

}  // namespace

void dispatch_key(Editor& ed, const Key& typed) {
  Keyboard& kb = ed.input.keyboard;
  Key key = typed;
  sample_position(ed.text);
  if (kb.shift_marking && kb.shift_released) {
    ed.text.block.block_marking = 0;
    kb.shift_marking = 0;
  }
  if (kb.shift_held()) {
    if (KeyCode plain = unshifted_cursor_key(key.word)) {
      key = key.with_code(plain);
      if (!kb.shift_marking) {
        kb.shift_marking = 1;
        kb.shift_released = 0;
        start_shift_selection(ed.text);
      }
    }
  }
  if (key.is_text()) {  // a pasted or input-method character: text, never a command
    enter_text_key(ed, key);
    return;
  }
  if (key.is_mouse()) {  // it finished a syllable in progress like any key, and acts itself
    run_mouse_event(ed, key.mouse);
    run_menu_loop(ed);
    return;
  }
  if (key.character == ' ' && kb.shift_held()) {
    run_command(ed, Command::kToggleHangul);
    return;
  }
  if (key.code >= 32 && key.code <= 127) {
    const bool was_modified = ed.text.doc.modified;
    // Refused there with a message: the document is as it was.
    const bool after_lone = after_lone_byte(ed.text.store.edit_line, ed.text.cursor.column());
    type_char(ed.settings(), ed.text, ed.screen, ed.input, ed.ui, key);
    if (!was_modified && !after_lone) {
      ed.text.doc.modified = 1;
      draw_status(ed.settings(), ed.text, ed.screen, ed.input);
    }
    return;
  }
  const KeyBinding* binding = find_binding(plain_keys(), key.code);
  if (binding) mark_modified_before(ed, binding->command);
  const bool syllable_done = ed.input.hangul.input_state == INPUT_SYLLABLE_DONE;
  const int column_after_syllable = ed.text.cursor.column();
  if (syllable_done) step_back_onto_syllable(ed.text, ed.screen.geo, key);
  const bool prefix_ended_by_text = run_bound_command(ed, key, binding);
  // A prefix that text ended did nothing: the text follows the syllable.
  if (syllable_done && prefix_ended_by_text && kb.text_given_back())
    move_cursor_to(ed.text, ed.screen.geo, column_after_syllable, ed.text.store.cur_line);
  run_menu_loop(ed);
}

void run_pending_menu(Editor& ed) { run_menu_loop(ed); }

}  // namespace bom
