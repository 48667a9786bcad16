#include "edit/main/main_loop.h"

#include "edit/editor/editor.h"
#include "edit/main/prompt_hooks.h"
#include "edit/typing/typing.h"
#include "edit/typing/undo_commands.h"
#include "text/change_recording.h"
#include "text/cursor_motion.h"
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
bool screen_size_changed(Screen& screen) {
  return screen.crt().last_row() != screen.geo.win_bottom + 2 || screen.crt().last_col() != screen.geo.win_right;
}

// Every work area keeps its cursor on a row of the new window; the view
// moves instead, so the cursor keeps its line.
void keep_cursor_in_window(CursorState& cursor, const ScreenGeometry& geo) {
  if (cursor.cursor_y <= geo.win_bottom) return;
  const int over = cursor.cursor_y - geo.win_bottom;
  cursor.view_top = static_cast<std::uint16_t>(cursor.view_top + over);
  cursor.cursor_y = static_cast<std::uint16_t>(geo.win_bottom);
}

void follow_screen_size(const Settings& settings, Text& text, Screen& screen, Input& input) {
  if (!screen_size_changed(screen)) return;
  screen.geo.set_from_screen(screen.crt().last_col(), screen.crt().last_row());
  keep_cursor_in_window(text.cursor, screen.geo);
  for (WorkArea& area : text.work_areas) keep_cursor_in_window(area.cursor, screen.geo);
  screen.crt().drv_clear_screen();
  draw_menu_bar(screen);
  draw_status(settings, text, screen, input);
  text.redraw_all = true;
}

// Waits for a key with the cursor blinking in the shape of the input mode,
// over two cells while a syllable is composed or on a two-byte character;
// also for a mouse event and for a change of the screen's size.
void wait_for_key(const Text& text, Screen& screen, Input& input) {
  const CursorState& c = text.cursor;
  const EditLine& line = text.store.edit_line;
  const int column = c.column();
  const bool on_lead = column >= 1 && column <= 254 && line.kind[column] == kLeadByte;
  const int x = c.cursor_char_x - 1;
  const int y = c.cursor_y - 1;
  const auto resized = [&screen] { return screen_size_changed(screen); };
  if (input.keyboard.hangul_mode) {
    const std::uint16_t state = input.hangul.input_state;
    const bool composing = state == INPUT_SYLLABLE_BEGUN || state == INPUT_SYLLABLE_CHANGED;
    input.keyboard.wait_key_cursor(x, y, CursorShape::kHangul,
                                   composing || on_lead ? CursorSpan::kTwoCells : CursorSpan::kOneCell, resized);
  } else {
    input.keyboard.wait_key_cursor(x, y, CursorShape::kLatin, on_lead ? CursorSpan::kTwoCells : CursorSpan::kOneCell,
                                   resized);
  }
}

// Redraws what the last command changed: the whole window or the cursor row.
// While text is still arriving (a paste) nothing is drawn: the window is
// drawn once when it has all come, not once per character.
void refresh_window(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui) {
  if (input.keyboard.text_waiting()) {
    text.redraw_all = true;
    return;
  }
  if (text.redraw_all) redraw_window(pc, settings, text, screen, input, ui);
  else draw_cursor_row(text, screen);
}

// The recent list's first entry names a document.
bool has_recent_document(const Files& files) {
  return files.recent_buffer != nullptr && !read_recent_entry(files.recent_buffer, 0).path.empty();
}

// The command-line document, else the most recent one, else the title; then,
// without a command-line document, the unnamed rescues. A
// load that fails has told the user why and left an empty document: the
// title does not follow it.
void first_document(Pc& pc, const ProgramPlaces& places, const Settings& settings, Text& text, Screen& screen,
                    Input& input, Ui& ui, Files& files, std::uint8_t* io_buffer) {
  if (text.doc.doc_named) {
    load_document_at_start(pc, settings, text, screen, input, ui, files, io_buffer);
    return;
  }
  if (settings.auto_load_last && has_recent_document(files)) {
    load_most_recent_document(pc, settings, text, screen, input, ui, files, io_buffer);
  } else {
    clear_load_at_start(text);
    screen.crt().drv_clear_area(0, screen.crt().last_row(), screen.crt().last_col(), screen.crt().last_row());
    show_title(places, text, screen, input, ui, io_buffer);
    draw_status(settings, text, screen, input);
  }
  // What the editor rescued or journalled of unnamed documents when it last ended.
  offer_unnamed_journals(pc, settings, text, screen, input, ui, files);
  offer_unnamed_rescue_files(pc, places, settings, text, screen, input, ui, files, io_buffer);
}

// What the key about to be acted on is, for grouping its change with typing:
// the automaton's steps, printable keys, text and Backspace or Delete of one
// character are typing; keys that only move the cursor go on with the run
// while they stay on its line.
CommandKind kind_of_command(const Key& typed, InputState state) {
  if (state != INPUT_ORDINARY_KEY && state != INPUT_SYLLABLE_DONE) return CommandKind::kTyping;
  const KeyCode key = typed.code;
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

// Acts on what the automaton reported for the key it handed back.
void act_on_input_state(Editor& ed, const Key& key) {
  switch (ed.input.hangul.input_state) {
    case INPUT_SYLLABLE_BEGUN: place_syllable_start(ed.settings(), ed.text, ed.screen, ed.input, ed.ui); break;
    case INPUT_SYLLABLE_CHANGED: store_syllable(ed.settings(), ed.text, ed.screen, ed.input); break;
    case INPUT_FRESH:
    case INPUT_SYLLABLE_CARRIED: store_syllable_and_advance(ed.settings(), ed.text, ed.screen, ed.input); break;
    case INPUT_SYLLABLE_DONE:
      store_syllable_and_advance(ed.settings(), ed.text, ed.screen, ed.input);
      dispatch_key(ed, key);
      break;
    case INPUT_ORDINARY_KEY:
      dispatch_key(ed, key);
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
  ed.quitting = false;
  install_prompt_hooks(ed);
  start_journals(ed.text, ed.files);
  ed.pc.set_idle_due({[&ed] { return journal_due_in_ms(ed.pc, ed.files); },
                      [&ed] { journal_flush(ed.pc, ed.text, ed.files); }});
  init_work_areas(ed.pc, ed.settings(), ed.text, ed.screen.geo);
  for (int i = 0; i < WORK_AREAS; ++i) restart_change_log(ed.text, i);
  draw_menu_bar(ed.screen);
  ed.input.hangul.input_state = INPUT_FRESH;
  prepare_load_pattern(ed.settings(), ed.text);
  ed.text.store.undelete_ring.clear();
  activate_first_area(ed.settings(), ed.text, ed.screen, ed.input);
  first_document(ed.pc, ed.places, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.files, ed.io_buffer);
  ed.input.hangul.input_state = INPUT_ORDINARY_KEY;

  TextNotice notice;
  // Every round either waits for a key (the menu bar waits for its own) or
  // steps the automaton over a letter it carried: none can spin.
  do {
    // A signal is served here too, not only while waiting.
    ed.pc.serve_termination();
    // After a hang-up every key is Esc; the rescue has run, so the loop ends.
    if (ed.pc.hung_up()) break;
    // What the last key or menu command changed is journalled.
    journal_after_key(ed.pc, ed.text, ed.screen, ed.input, ed.ui, ed.files);
    follow_screen_size(ed.settings(), ed.text, ed.screen, ed.input);
    draw_status_numbers(ed.text, ed.screen);
    refresh_window(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui);
    set_cursor_char_x(ed.text, ed.screen.geo);
    if (ed.input.keyboard.hot_key_pending()) {
      // The automaton read no key for this: its last report is not acted on again.
      begin_command(ed.text);
      run_pending_menu(ed);
      if (const std::string_view told = end_command(ed.text, CommandKind::kCommand); !told.empty()) notice.tell(std::string(told));
      continue;
    }
    notice.show_if_due(ed.screen, ed.input);
    bool input_ready = true;
    Key key;
    {
      // The mouse is read here (and by the menus), never by a command that
      // waits for its keys.
      const MouseReader mouse(ed.input.keyboard);
      if (ed.input.hangul.input_state != INPUT_SYLLABLE_CARRIED) {
        ed.files.journals.main_loop_waiting = true;
        wait_for_key(ed.text, ed.screen, ed.input);
        ed.files.journals.main_loop_waiting = false;
        input_ready = ed.input.keyboard.key_waiting() || ed.input.keyboard.mouse_waiting();
      }
      if (input_ready) key = ed.input.hangul.hangul_step();
    }
    if (!input_ready) continue;  // the screen's size changed
    notice.end(ed.screen);
    if (!ed.text.changes.look_deferred) begin_command(ed.text);
    // Taken before the command runs: a prefix command reads a second key.
    const CommandKind kind = kind_of_command(key, static_cast<InputState>(ed.input.hangul.input_state));
    act_on_input_state(ed, key);
    // Text still arriving (a paste) is looked at once when it has all come,
    // not after each of its characters.
    ed.text.changes.look_deferred = kind == CommandKind::kTyping && ed.input.keyboard.text_waiting();
    if (!ed.text.changes.look_deferred) {
      if (const std::string_view told = end_command(ed.text, kind); !told.empty()) notice.tell(std::string(told));
    }
    // A command that put cursor_x on a second byte (a line that came back
    // under a standing cursor) shows it on the lead byte: whatever looks at
    // the cursor column next sees that column, not the one before the key.
    set_cursor_char_x(ed.text, ed.screen.geo);
    if (ed.after_each_key) ed.after_each_key(ed);
  } while (!ed.quitting && !ed.pc.hung_up());
  ed.pc.set_idle_due({});
}

}  // namespace bom
