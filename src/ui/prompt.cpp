/*
 * Runs a one-line question window as a loop: wait for a key, let it change the shared field
 * ui.prompt, redraw, until Enter, Esc or a menu hot key ends it. The offered text is loaded before
 * the window opens, since its length decides where the cursor starts. prompt_text passes its keys
 * through hangul_step and acts on the resulting input_state, while prompt_plain takes them
 * straight from get_key. The reverse state is pushed before the window opens and popped after it
 * closes, and the caller's buffer is written only after Enter.
 */
#include "ui/prompt.h"

#include <algorithm>
#include <cstring>

#include "input/input.h"
#include "screen/drawing.h"
#include "screen/reverse_stack.h"
#include "screen/screen.h"
#include "text/text.h"
#include "ui/key_codes.h"
#include "ui/text_notice.h"
#include "ui/ui.h"
#include "ui/window_stack.h"

namespace bom {

namespace {

// Keys that, typed first, keep the offered text for editing and do nothing else.
bool keeps_offered_text(KeyCode key) {
  // A first Space is used up and adds no blank. The loops clear first_key after that round, so
  // from the second press on the same keys edit normally.
  return key == KEY_RIGHT || key == KEY_CTRL_D || key == KEY_CTRL_F || key == KEY_CTRL_RIGHT ||
         key == KEY_SPACE;
}

bool is_shift_space(const Keyboard& kb) { return kb.key_char == ' ' && kb.key_extended == 0 && kb.shift_held(); }

void open_prompt_window(Screen& screen, Input& input, Ui& ui, std::string_view question) {
  PromptField& f = ui.prompt;
  // The geometry has to be set before anything is drawn, because window, question and field take
  // their rows and columns from it. The window covers four rows, with the question on top + 1 and
  // the field on top + 2.
  place_prompt_field(screen.geo, ui, centered_length(question));
  open_window(screen, input, ui, f.left - 1, f.top, f.right + 1, f.top + 3);
  center_text(screen, f.top + 1, question);
  draw_prompt_field(screen, ui);
}

// Blinks the cursor until a key is waiting; while the first key is awaited
// the offered text before the cursor is shown inverted.
void wait_for_prompt_key(Screen& screen, Input& input, Ui& ui, CursorShape shape, CursorSpan span) {
  PromptField& f = ui.prompt;
  // With the cursor at column 0 there is no cell before it, and the area would end left of its
  // start. The second inversion undoes the first, so both must see the same cursor.
  const bool mark_offered = f.first_key && f.cursor != 0;
  if (mark_offered) screen.crt().drv_invert_area(f.left, f.row(), f.left + f.cursor - 1, f.row());
  input.keyboard.wait_key_cursor(f.left + f.cursor, f.row(), shape, span);
  if (mark_offered) screen.crt().drv_invert_area(f.left, f.row(), f.left + f.cursor - 1, f.row());
}

bool prompt_ended(const Keyboard& kb) {
  return kb.key_code == KEY_ENTER || kb.key_code == KEY_ESC || kb.menu_active;
}

// An ordinary key (input_state 5, or the key after a finished syllable).
void handle_prompt_key(Screen& screen, Input& input, Ui& ui, bool symbols_allowed, bool hangul_switch) {
  Keyboard& kb = input.keyboard;
  if (is_shift_space(kb)) {
    // Shift+Space stops here in both editors; with hangul_switch false it is swallowed without
    // typing a blank.
    if (hangul_switch) kb.hangul_mode = kb.hangul_mode ? 0 : 1;
    return;
  }
  if (ui.prompt.first_key && keeps_offered_text(kb.key_code)) return;
  edit_prompt_key(screen, input, ui, symbols_allowed);
}

// The length of the result: the text up to max_length without cutting a
// two-byte character in half.
int whole_characters(const PromptField& f, int length) {
  int i = 0;
  while (i < length) {
    const int n = f.text[i] > 0x7F ? 2 : 1;
    // Three two-byte characters cut at length 5 give 4, because the third would end at 6.
    if (i + n > length) break;
    i += n;
  }
  return i;
}

int nonblank_length_below(const PromptField& f, int limit) {
  // The cut to limit comes first, so blanks that become last through the cut are dropped too. The
  // kind test below keeps a second byte that happens to equal a space.
  int n = std::min(limit, PROMPT_TEXT_BYTES);
  while (n > 0 && f.text[n - 1] == ' ' && f.kind[n - 1] == kSingleByte) --n;
  return n;
}

void copy_result(const PromptField& f, int length, char* buffer, int max_length) {
  length = whole_characters(f, std::min({length, max_length, PROMPT_TEXT_BYTES}));
  std::memcpy(buffer, f.text.data(), static_cast<std::size_t>(length));
  // The zero lands at buffer[max_length] at the latest, which is why the buffer needs one byte
  // more than max_length.
  buffer[length] = '\0';
}

// One round of prompt_text after hangul_step, by input_state.
void hangul_prompt_round(Screen& screen, Input& input, Ui& ui, bool& syllable_shown) {
  PromptField& f = ui.prompt;
  Keyboard& kb = input.keyboard;
  HangulInput& hi = input.hangul;
  switch (hi.input_state) {
    case INPUT_SYLLABLE_BEGUN:
      if (f.position() >= PROMPT_LAST_POSITION) {
        // No room for a two-byte character: the syllable is not shown.
        kb.beep();
        hi.input_state = INPUT_SYLLABLE_CHANGED;
        // While this stays false, later changes of the same syllable draw nothing in the next
        // case.
        syllable_shown = false;
        break;
      }
      if (f.first_key) {
        f.clear();
        f.view = 0;
        f.cursor = 0;
      }
      // The syllable needs two cells, so in the last column the view scrolls by one: with width
      // 41, view 0 and cursor 41 become view 1 and cursor 40, the same text position.
      if (f.cursor == f.width) {
        ++f.view;
        --f.cursor;
      }
      draw_prompt_field_with_syllable(screen, ui, hi.hangul_code);
      syllable_shown = true;
      break;
    case INPUT_SYLLABLE_CHANGED:
      if (syllable_shown) screen.crt().drv_put_wide_char(f.left + f.cursor, f.row(), hi.hangul_code);
      break;
    case INPUT_SYLLABLE_CARRIED:
      // The finished syllable enters the text while the state stays carried, so prompt_text calls
      // hangul_step again without waiting for another key.
      insert_prompt_code(input, ui, hi.hangul_code);
      draw_prompt_field(screen, ui);
      break;
    case INPUT_SYLLABLE_DONE: {
      const int at = f.position();
      insert_prompt_code(input, ui, hi.hangul_code);
      // The insertion moved the cursor past the syllable. F9 works on the character under the
      // cursor, so the cursor goes back to the syllable just finished.
      if (!is_shift_space(kb) && kb.key_code == KEY_F9) move_prompt_cursor(input, ui, at);
      handle_prompt_key(screen, input, ui, true, true);
      draw_prompt_field(screen, ui);
      break;
    }
    case INPUT_ORDINARY_KEY:
      handle_prompt_key(screen, input, ui, true, true);
      draw_prompt_field(screen, ui);
      break;
    default:  // 6: Backspace emptied the syllable in progress
      draw_prompt_field(screen, ui);
      break;
  }
}

}  // namespace

int prompt_text(Text& text, Screen& screen, Input& input, Ui& ui, std::string_view question, char* buffer,
                int max_length) {
  PromptField& f = ui.prompt;
  Keyboard& kb = input.keyboard;
  HangulInput& hi = input.hangul;
  max_length = std::max(max_length, 0);

  push_reverse(screen);
  // Shift+Space may change the mode during the prompt; the saved value brings the caller's mode
  // back however the loop ends. It is pushed after the reverse state and so popped before it.
  screen.reverse_stack.push(kb.hangul_mode);
  f.load(buffer, true);
  f.first_key = true;
  open_prompt_window(screen, input, ui, question);
  hi.input_state = INPUT_FRESH;

  bool syllable_shown = false;
  TextNotice notice;
  do {
    notice.show_if_due(screen, input);
    if (hi.input_state != INPUT_SYLLABLE_CARRIED) {
      const int p = f.position();
      const bool two_cells = f.kind[p] == kLeadByte || (kb.hangul_mode && hi.input_state <= INPUT_SYLLABLE_CHANGED);
      wait_for_prompt_key(screen, input, ui, kb.hangul_mode ? CursorShape::kHangul : CursorShape::kLatin,
                          two_cells ? CursorSpan::kTwoCells : CursorSpan::kOneCell);
    }
    hi.hangul_step();
    notice.end(screen);
    if (kb.check_hot_key()) break;
    hangul_prompt_round(screen, input, ui, syllable_shown);
    f.first_key = false;
  } while (!prompt_ended(kb));

  close_window(text, screen, input, ui);
  if (std::optional<std::uint16_t> mode = screen.reverse_stack.pop()) kb.hangul_mode = *mode;
  pop_reverse(screen);

  if (kb.key_code != KEY_ENTER || kb.menu_active) return 0;
  int length = nonblank_length_below(f, max_length);
  // Blanks at the end count when the cursor stands after them: with "ab", the cursor at 4 and
  // max_length 10, the length is 4. prompt_plain drops such blanks.
  if (length < f.position()) length = std::max(length, std::min(f.position(), max_length - 1));
  copy_result(f, length, buffer, max_length);
  return 1;
}

int prompt_plain(Text& text, Screen& screen, Input& input, Ui& ui, std::string_view question, char* buffer,
                 int max_length) {
  PromptField& f = ui.prompt;
  Keyboard& kb = input.keyboard;
  max_length = std::max(max_length, 0);

  push_reverse(screen);
  // Two-byte characters of the offered text (a Korean file name) are shown
  // and edited whole; typing gives single bytes, pasted text may bring pairs.
  f.load(buffer, true);
  f.first_key = true;
  open_prompt_window(screen, input, ui, question);

  TextNotice notice;
  do {
    notice.show_if_due(screen, input);
    const int p = f.position();
    const bool on_pair = p < static_cast<int>(f.kind.size()) && f.kind[p] == kLeadByte;
    wait_for_prompt_key(screen, input, ui, CursorShape::kLatin, on_pair ? CursorSpan::kTwoCells : CursorSpan::kOneCell);
    kb.get_key();
    notice.end(screen);
    // A hot key leaves the loop before it can edit the field.
    if (kb.check_hot_key()) break;
    handle_prompt_key(screen, input, ui, false, false);
    draw_prompt_field(screen, ui);
    f.first_key = false;
  } while (!prompt_ended(kb));

  close_window(text, screen, input, ui);
  pop_reverse(screen);

  if (kb.key_code != KEY_ENTER || kb.menu_active) return 0;
  copy_result(f, nonblank_length_below(f, max_length), buffer, max_length);
  return 1;
}

}  // namespace bom
