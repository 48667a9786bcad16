#include "edit/main_loop.h"

#include "text/change_recording.h"
#include "text/cursor_motion.h"
#include "edit/prompt_hooks.h"
#include "edit/editor.h"
#include "edit/typing.h"
#include "edit/undo_commands.h"
#include "files/document_load.h"
#include "files/journal.h"
#include "files/journal_offer.h"
#include "files/recent_list.h"
#include "files/rescue_offer.h"
#include "files/work_area_switch.h"
#include "input/key_codes.h"
#include "text/work_areas.h"
#include "ui/doc_window.h"
#include "ui/status_line.h"
#include "ui/text_notice.h"
#include "ui/title.h"

namespace bom {

namespace {

// The driver changed the screen's size (a terminal resized within the
// rows it can use): the geometry comes from the screen again.
bool screen_size_changed(Editor& ed) {
  return ed.crt().last_row() != ed.geo.win_bottom + 2 || ed.crt().last_col() != ed.geo.win_right;
}

// Every work area keeps its cursor on a row of the new window; the view
// moves instead, so the cursor keeps its line.
void keep_cursor_in_window(CursorState& cursor, const ScreenGeometry& geo) {
  if (cursor.cursor_y <= geo.win_bottom) return;
  const int over = cursor.cursor_y - geo.win_bottom;
  cursor.view_top = static_cast<std::uint16_t>(cursor.view_top + over);
  cursor.cursor_y = static_cast<std::uint16_t>(geo.win_bottom);
}

void follow_screen_size(Editor& ed) {
  if (!screen_size_changed(ed)) return;
  ed.geo.set_from_screen(ed.crt().last_col(), ed.crt().last_row());
  keep_cursor_in_window(ed.cursor, ed.geo);
  for (WorkArea& area : ed.work_areas) keep_cursor_in_window(area.cursor, ed.geo);
  ed.crt().drv_clear_screen();
  draw_menu_bar(ed);
  draw_status(ed);
  ed.redraw_all = true;
}

// Waits for a key with the cursor blinking in the shape of the input mode,
// over two cells while a syllable is composed or on a two-byte character;
// also for a mouse event and for a change of the screen's size.
void wait_for_key(Editor& ed) {
  const CursorState& c = ed.cursor;
  const EditLine& line = ed.store.edit_line;
  const int column = c.column();
  const bool on_lead = column >= 1 && column <= 254 && line.kind[column] == kLeadByte;
  const int x = c.cursor_char_x - 1;
  const int y = c.cursor_y - 1;
  const auto resized = [&ed] { return screen_size_changed(ed); };
  if (ed.keyboard.hangul_mode) {
    const std::uint16_t state = ed.hangul.input_state;
    const bool composing = state == INPUT_SYLLABLE_BEGUN || state == INPUT_SYLLABLE_CHANGED;
    ed.keyboard.wait_key_cursor(x, y, CursorShape::kHangul,
                                composing || on_lead ? CursorSpan::kTwoCells : CursorSpan::kOneCell, resized);
  } else {
    ed.keyboard.wait_key_cursor(x, y, CursorShape::kLatin, on_lead ? CursorSpan::kTwoCells : CursorSpan::kOneCell,
                                resized);
  }
}

// Redraws what the last command changed: the whole window or the cursor row.
// While text is still arriving (a paste) nothing is drawn: the window is
// drawn once when it has all come, not once per character.
void refresh_window(Editor& ed) {
  if (ed.keyboard.text_waiting()) {
    ed.redraw_all = true;
    return;
  }
  if (ed.redraw_all) redraw_window(ed);
  else draw_cursor_row(ed);
}

// The recent list's first entry names a document.
bool has_recent_document(const Editor& ed) {
  return ed.recent_buffer != nullptr && !read_recent_entry(ed.recent_buffer, 0).path.empty();
}

// The command-line document, else the most recent one, else the title; then,
// without a command-line document, the unnamed rescues. A
// load that fails has told the user why and left an empty document: the
// title does not follow it.
void first_document(Editor& ed) {
  if (ed.doc.doc_named) {
    load_document_at_start(ed);
    return;
  }
  if (ed.settings().auto_load_last && has_recent_document(ed)) {
    load_most_recent_document(ed);
  } else {
    clear_load_at_start(ed);
    ed.crt().drv_clear_area(0, ed.crt().last_row(), ed.crt().last_col(), ed.crt().last_row());
    show_title(ed);
    draw_status(ed);
  }
  // What the editor rescued or journalled of unnamed documents when it last ended.
  offer_unnamed_journals(ed);
  offer_unnamed_rescue_files(ed);
}

// What the key about to be acted on is, for grouping its change with typing:
// the automaton's steps, printable keys, text and Backspace or Delete of one
// character are typing; keys that only move the cursor go on with the run
// while they stay on its line.
CommandKind kind_of_command(const Editor& ed, InputState state) {
  if (state != INPUT_ORDINARY_KEY && state != INPUT_SYLLABLE_DONE) return CommandKind::kTyping;
  const KeyCode key = ed.keyboard.key_code;
  if ((key >= 32 && key <= 127) || key == KEY_TEXT) return CommandKind::kTyping;
  switch (key) {
    case KEY_BACKSPACE: case KEY_DEL: case KEY_CTRL_G:
      return CommandKind::kTyping;
    case KEY_LEFT: case KEY_RIGHT: case KEY_UP: case KEY_DOWN: case KEY_HOME: case KEY_END:
    case KEY_PGUP: case KEY_PGDN: case KEY_CTRL_LEFT: case KEY_CTRL_RIGHT: case KEY_CTRL_HOME:
    case KEY_CTRL_END: case KEY_CTRL_PGUP: case KEY_CTRL_PGDN:
    case KEY_CTRL_A: case KEY_CTRL_S: case KEY_CTRL_D: case KEY_CTRL_F: case KEY_CTRL_E: case KEY_CTRL_X:
    case KEY_CTRL_R: case KEY_CTRL_C: case KEY_CTRL_W: case KEY_CTRL_Z:
      return CommandKind::kCursorMove;
    default:
      return CommandKind::kCommand;
  }
}

// Acts on what the automaton reported for the key just read.
void act_on_input_state(Editor& ed) {
  switch (ed.hangul.input_state) {
    case INPUT_SYLLABLE_BEGUN:
      place_syllable_start(ed);
      break;
    case INPUT_SYLLABLE_CHANGED:
      store_syllable(ed);
      break;
    case INPUT_FRESH:
    case INPUT_SYLLABLE_CARRIED:
      store_syllable_and_advance(ed);
      break;
    case INPUT_SYLLABLE_DONE:
      store_syllable_and_advance(ed);
      dispatch_key(ed);
      break;
    case INPUT_ORDINARY_KEY:
      dispatch_key(ed);
      break;
    case INPUT_SYLLABLE_EMPTIED:
      delete_syllable(ed);
      break;
    default:
      break;
  }
}

}  // namespace

void editor_main_loop(Editor& ed) {
  install_prompt_hooks(ed);
  start_journals(ed);
  ed.pc.set_idle_due({[&ed] { return journal_due_in_ms(ed); }, [&ed] { journal_flush(ed); }});
  init_work_areas(ed);
  for (int i = 0; i < WORK_AREAS; ++i) restart_change_log(ed, i);
  draw_menu_bar(ed);
  ed.hangul.input_state = INPUT_FRESH;
  prepare_load_pattern(ed);
  ed.store.undelete_ring.clear();
  activate_first_area(ed);
  first_document(ed);
  ed.hangul.input_state = INPUT_ORDINARY_KEY;

  TextNotice notice;
  // Every round either waits for a key (the menu bar waits for its own) or
  // steps the automaton over a letter it carried: none can spin.
  do {
    // A signal is served here too, not only while waiting.
    ed.pc.serve_termination();
    // After a hang-up every key is Esc; the rescue has run, so the loop ends.
    if (ed.pc.hung_up()) break;
    // What the last key or menu command changed is journalled.
    journal_after_key(ed);
    follow_screen_size(ed);
    draw_status_numbers(ed);
    refresh_window(ed);
    set_cursor_char_x(ed);
    if (ed.keyboard.menu_active) {
      // The automaton read no key for this: its last report is not acted on again.
      begin_command(ed);
      run_pending_menu(ed);
      if (const std::string_view told = end_command(ed, CommandKind::kCommand); !told.empty()) notice.tell(std::string(told));
      continue;
    }
    notice.show_if_due(ed);
    bool input_ready = true;
    {
      // The mouse is read here (and by the menus), never by a command that
      // waits for its keys.
      const MouseReader mouse(ed.keyboard);
      if (ed.hangul.input_state != INPUT_SYLLABLE_CARRIED) {
        ed.journals.main_loop_waiting = true;
        wait_for_key(ed);
        ed.journals.main_loop_waiting = false;
        input_ready = ed.keyboard.key_waiting() || ed.keyboard.mouse_waiting();
      }
      if (input_ready) ed.hangul.hangul_step();
    }
    if (!input_ready) continue;  // the screen's size changed
    notice.end(ed);
    if (!ed.changes.look_deferred) begin_command(ed);
    // Taken before the command runs: a prefix command reads its second key into key_code.
    const CommandKind kind = kind_of_command(ed, static_cast<InputState>(ed.hangul.input_state));
    act_on_input_state(ed);
    // Text still arriving (a paste) is looked at once when it has all come,
    // not after each of its characters.
    ed.changes.look_deferred = kind == CommandKind::kTyping && ed.keyboard.text_waiting();
    if (!ed.changes.look_deferred) {
      if (const std::string_view told = end_command(ed, kind); !told.empty()) notice.tell(std::string(told));
    }
    // A command that put cursor_x on a second byte (a line that came back
    // under a standing cursor) shows it on the lead byte: whatever looks at
    // the cursor column next sees that column, not the one before the key.
    set_cursor_char_x(ed);
    if (ed.after_each_key) ed.after_each_key(ed);
  } while (ed.keyboard.key_code != 0 && !ed.pc.hung_up());
  ed.pc.set_idle_due({});
}

}  // namespace bom
