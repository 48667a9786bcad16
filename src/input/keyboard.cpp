/*
 * Turns BIOS key words, replayed macro words and mouse events into one stream of Key values.
 * key_waiting acts on the Shift chords that record or replay macros and takes them from the
 * buffer; get_key then takes a word from the player or the port, text_tail collects the further
 * words of a text character, record stores them and decode builds the Key in last_. A text key
 * returned through give_back_text goes ahead of all other input, and read_bios_key reads the port
 * without the macros.
 */
#include "input/keyboard.h"

#include <algorithm>
#include <array>

#include "chars/unicode_johab.h"
#include "input/key_codes.h"
#include "pc/bios_keyboard.h"

namespace bom {

namespace {

// The keys that open a pull-down menu from wherever the editor waits.
constexpr std::array<KeyCode, 20> MENU_HOT_KEYS = {
    KEY_ALT_W, KEY_ALT_E,  KEY_ALT_Y,  KEY_ALT_I,  KEY_ALT_O,  KEY_ALT_P,  KEY_ALT_F,
    KEY_ALT_H, KEY_ALT_X,  KEY_ALT_C,  KEY_ALT_B,  KEY_F2,     KEY_F3,     KEY_F5,
    KEY_F10,   KEY_ALT_F3, KEY_ALT_F6, KEY_ALT_F7, KEY_ALT_F8, KEY_ALT_F9,
};

constexpr std::uint8_t ESC_CHARACTER = 27;

}  // namespace

// Saves the previous flag before setting it, so readers may nest: when an inner one ends, the
// outer one still receives mouse events.
MouseReader::MouseReader(Keyboard& keyboard) : keyboard_(keyboard), before_(keyboard.mouse_wanted) {
  keyboard.mouse_wanted = true;
}
MouseReader::~MouseReader() { keyboard_.mouse_wanted = before_; }

Keyboard::Keyboard(InputPort& port, CursorDisplay& cursor, KeyMacroTable& macro_table)
    : port_(port), cursor_(cursor), macros_(macro_table) {}

std::uint8_t Keyboard::live_shift_state() const {
  return static_cast<std::uint8_t>(port_.shift_flags() & SHIFT_EITHER);
}

// A replayed key reports the Shift state stored with it, since the keys held down during a replay
// say nothing about how the macro was typed.
std::uint8_t Keyboard::shift_state() const {
  return last_key_replayed_ ? replayed_shift_state_ : live_shift_state();
}

void Keyboard::high_tone() { port_.sound_tone(5000, 50); }
void Keyboard::low_tone() { port_.sound_tone(3000, 80); }
void Keyboard::beep() { port_.sound_tone(5000, 50); }

// Returns 1 when a read would find a key. This is more than a peek: a macro chord is taken from
// the buffer and carried out here, and the result is 0 if it leaves nothing to read.
int Keyboard::key_waiting() {
  if (given_back_ || macros_.replaying()) return 1;

  std::optional<std::uint16_t> waiting = port_.key_status();
  std::uint16_t flags = port_.shift_flags();
  bool shift = (flags & SHIFT_EITHER) != 0;

  // Only ever set here, so whoever turns shift_marking on has to clear shift_released.
  if (shift_marking && !shift) shift_released = 1;
  if (!waiting || !shift) return waiting ? 1 : 0;

  std::uint16_t word = *waiting;
  if (is_text_key_word(word)) return 1;  // text is never a chord
  if (key_character(word) == ESC_CHARACTER && macros_.recorded_count() == 0) {
    port_.read_key();
    macros_.cancel_recording();
    low_tone();
    return 0;
  }

  std::optional<int> slot = macro_slot_of_scan_code(key_scan_code(word));
  if (slot && (flags & SHIFT_CTRL)) {
    port_.read_key();
    if (!macros_.recording()) {
      macros_.start_recording(*slot, hangul_mode);
      high_tone();
    } else if (macros_.recording_slot() == *slot) {
      macros_.finish_recording();
      low_tone();
    } else {
      // The chord of another slot closes the current recording and opens the new one at once; the
      // low tone followed by the high one signals both.
      macros_.finish_recording();
      macros_.start_recording(*slot, hangul_mode);
      low_tone();
      high_tone();
    }
    return 0;
  }
  if (slot && (flags & SHIFT_ALT)) {
    port_.read_key();
    if (macros_.slot_length(*slot) == 0) return 0;
    // Saved because the replay runs in the mode start_replay returns; get_key puts the saved mode
    // back when the macro runs out.
    hangul_mode_before_replay_ = hangul_mode;
    hangul_mode = macros_.start_replay(*slot);
    return 1;
  }
  return 1;
}

// Blocks until there is a key, a text character or a mouse event to return. A key given back
// returns before the recording step, so it is not recorded a second time.
Key Keyboard::get_key() {
  if (given_back_) return take_given_back();
  // key_waiting may itself start a replay, so look at the player again after it.
  for (;;) {
    if (!macros_.replaying() && mouse_before_key()) return take_mouse();
    if (macros_.replaying() || key_waiting()) break;
    if (mouse_waiting()) return take_mouse();
    port_.wait_for_input_untimed();
  }

  std::uint16_t word;
  if (macros_.replaying()) {
    ReplayedKey key = macros_.next_replay_key();
    word = key.key_word;
    last_key_replayed_ = true;
    replayed_shift_state_ = key.shift_state;
  } else {
    word = port_.read_key();
    last_key_replayed_ = false;
  }
  // The tail has to be read before the test for the end of the replay, because its words may be
  // the last ones in the slot.
  const TextTail tail = text_tail(word, last_key_replayed_);
  if (last_key_replayed_ && !macros_.replaying()) hangul_mode = hangul_mode_before_replay_;

  if (macros_.recording()) record(word, tail);
  decode(word, tail);
  return last_;
}

void Keyboard::record(std::uint16_t key_word, const TextTail& tail) {
  if (tail.count == 0) {
    if (macros_.record_key(key_word, shift_state())) low_tone();
    return;
  }
  // The words of a character go into a slot together or not at all.
  if (macros_.recorded_count() + 1 + tail.count > MACRO_MAX_KEYS) {
    macros_.finish_recording();
    low_tone();
    return;
  }
  bool full = macros_.record_key(key_word, shift_state());
  for (int i = 0; i < tail.count; ++i) full = macros_.record_key(tail.words[i], shift_state());
  if (full) low_tone();
}

// Collects the words that belong to key_word: one after a lead, two after an unheld character that
// carries its code point, otherwise none. It stops at the first missing word, so decode has to
// check the count.
Keyboard::TextTail Keyboard::text_tail(std::uint16_t key_word, bool replayed) {
  int wanted = 0;
  if (key_scan_code(key_word) == TEXT_SCAN_LEAD) wanted = 1;
  if (key_scan_code(key_word) == TEXT_SCAN_UNHELD && (key_character(key_word) & TEXT_UNHELD_CODE_POINT)) wanted = 2;
  TextTail tail;
  while (tail.count < wanted) {
    const std::uint16_t word = second_text_word(replayed);
    if (word == 0) break;
    tail.words[tail.count++] = word;
  }
  return tail;
}

std::uint16_t Keyboard::second_text_word(bool replayed) {
  if (replayed) {
    if (!macros_.replaying()) return 0;
    const std::uint16_t word = macros_.next_replay_key().key_word;
    return key_scan_code(word) == TEXT_SCAN_SECOND ? word : 0;
  }
  // The driver pushes the second word right after the lead, at the latest at
  // its next pump; anything else in its place is left for the next read.
  for (;;) {
    if (std::optional<std::uint16_t> next = port_.key_status()) {
      if (key_scan_code(*next) != TEXT_SCAN_SECOND) return 0;
      return port_.read_key();
    }
    port_.wait_for_input_untimed();
  }
}

// Looks only at the head of the buffer and, unlike key_waiting, never carries out a macro chord.
int Keyboard::text_waiting() {
  if (given_back_) return 1;
  if (macros_.replaying()) return 0;
  std::optional<std::uint16_t> waiting = port_.key_status();
  return waiting && is_text_key_word(*waiting) ? 1 : 0;
}

// Neither starts, replays nor records macros: a chord that key_waiting would act on comes back as
// an ordinary key.
Key Keyboard::read_bios_key() {
  if (given_back_) return take_given_back();
  while (mouse_before_key() || !port_.key_status()) {
    if (mouse_waiting()) return take_mouse();
    port_.wait_for_input();
  }
  std::uint16_t word = port_.read_key();
  last_key_replayed_ = false;
  decode(word, text_tail(word, false));
  return last_;
}

void Keyboard::decode(std::uint16_t key_word, const TextTail& tail) {
  Key key;
  key.word = key_word;
  std::uint8_t c = key_character(key_word);
  std::uint8_t s = key_scan_code(key_word);
  if (is_text_key_word(key_word)) {
    key.code = KEY_TEXT;
    if (s == TEXT_SCAN_SINGLE) {
      key.text = c;
      key.text_bytes = 1;
    } else if (s == TEXT_SCAN_LEAD && tail.count == 1) {
      // The first byte goes in the low half: 0x88 followed by 0x61 becomes 0x6188.
      key.text = static_cast<std::uint16_t>(c | key_character(tail.words[0]) << 8);
      key.text_bytes = 2;
    } else {
      if (s == TEXT_SCAN_UNHELD && tail.count == 2) {
        // The code point is split 5 + 8 + 8 bits: low bits 1, then 0xF6 and 0x00, give 0x1F600.
        key.text_unheld = static_cast<char32_t>((c & 0x1F) << 16 | key_character(tail.words[0]) << 8 |
                                                key_character(tail.words[1]));
      }
      // No Johab form: the document's own code for it, if it has one; else,
      // and for a pair that lost its second half, the stand-in.
      const std::uint16_t held = key.text_unheld != 0 && hold_unheld ? hold_unheld(key.text_unheld) : 0;
      const std::uint16_t code = held != 0 ? held : unheld_stand_in_johab();
      // Swaps the big-endian code into the byte order of Key::text, so 0x8861 becomes 0x6188.
      key.text = static_cast<std::uint16_t>(code >> 8 | (code & 0xFF) << 8);
      key.text_bytes = 2;
      key.text_stand_in = held == 0;
      if (key.text_stand_in) ++unheld_characters;
    }
  } else if (c == 0) {
    key.code = static_cast<KeyCode>(KEY_EXTENDED_BASE + s);
    key.character = s;
    key.extended = true;
  } else {
    key.code = c;
    key.character = c;
  }
  last_ = key;
}

// Holds a single key, and only text; returns 0 and changes nothing if the last key was something
// else.
int Keyboard::give_back_text() {
  if (!last_.is_text()) return 0;
  given_back_ = true;
  given_back_key_ = last_;
  return 1;
}

Key Keyboard::take_given_back() {
  given_back_ = false;
  last_ = given_back_key_;
  return last_;
}

// Discards text until another kind of key arrives. The beep waits until no more text is queued, so
// a pasted run does not beep once per character.
Key Keyboard::get_command_key() {
  while (get_key().is_text()) {
    ++refused_characters;
    if (!text_waiting()) beep();
  }
  return last_;
}

bool Keyboard::check_hot_key(const Key& key) {
  hot_key_pending_ = std::find(MENU_HOT_KEYS.begin(), MENU_HOT_KEYS.end(), key.code) != MENU_HOT_KEYS.end();
  if (hot_key_pending_) hot_key_ = key;
  return hot_key_pending_;
}

// Drawing inverts the cells, so removing a cursor takes a second call with the same arguments.
void Keyboard::toggle_cursor(int x, int y, CursorShape shape, CursorSpan span) {
  int cells = span == CursorSpan::kTwoCells ? 2 : 1;
  for (int i = 0; i < cells; ++i) {
    if (shape == CursorShape::kHangul) cursor_.cursor_hangul(x + i, y);
    else cursor_.cursor_latin(x + i, y);
  }
}

// Drops events nobody will read until one counts. Without a mouse reader, only a press outside the
// open window does.
int Keyboard::mouse_waiting() {
  while (std::optional<BomMouseEvent> event = port_.mouse_status()) {
    if (mouse_wanted) return 1;
    if (event->action == MOUSE_PRESS && open_window && !open_window->contains(event->x, event->y)) return 1;
    port_.take_mouse();
  }
  return 0;
}

int Keyboard::mouse_before_key() {
  // Peek the keys first: that pumps the driver, so a key typed before the
  // event is in the buffer to compare with.
  port_.key_status();
  return mouse_waiting() && port_.mouse_before_key() ? 1 : 0;
}

// Call only after mouse_waiting has returned 1, as it takes whatever event is at the head.
Key Keyboard::take_mouse() {
  const std::optional<BomMouseEvent> event = port_.mouse_status();
  port_.take_mouse();
  last_key_replayed_ = false;
  if (!mouse_wanted) {
    // A press outside the dialog: it closes as Esc would.
    decode(make_key_word(0x01, ESC_CHARACTER), TextTail{});
    return last_;
  }
  last_ = Key::of(KEY_MOUSE);
  last_.mouse = event.value_or(BomMouseEvent{});
  return last_;
}

// Returns with the key or mouse event still queued and the cursor removed, so the caller reads the
// input next.
void Keyboard::wait_key_cursor(int x, int y, CursorShape shape, CursorSpan span,
                               const std::function<bool()>& also_stop) {
  if (cursor_.blinks_itself()) {
    // Shown before the first look at the keyboard, so that what was drawn
    // and the cursor reach the screen together.
    toggle_cursor(x, y, shape, span);
    while (!key_waiting() && !mouse_waiting() && !(also_stop && also_stop())) port_.wait_for_input_untimed();
    toggle_cursor(x, y, shape, span);
    return;
  }
  bool shown = false;
  for (;;) {
    if (key_waiting() || mouse_waiting() || (also_stop && also_stop())) {
      if (shown) toggle_cursor(x, y, shape, span);
      return;
    }
    // Three ticks on and three off: ticks 12 to 14 show the cursor, 15 to 17 hide it. Toggling
    // only when the phase differs from shown keeps the inversions paired.
    bool on_phase = port_.tick_count() % 6 < 3;
    if (on_phase != shown) {
      toggle_cursor(x, y, shape, span);
      shown = on_phase;
    }
    port_.wait_for_input();
  }
}

}  // namespace bom
