#pragma once
// All keyboard input: BIOS key words turned into key codes, the menu hot
// keys, the blinking cursor while waiting, beeps, and keyboard macros
// recorded with Shift+Ctrl+letter and replayed with Shift+Alt+letter.

#include <cstdint>
#include <functional>
#include <optional>

#include "input/input_port.h"
#include "input/key.h"
#include "input/macros.h"

namespace bom {

// A rectangle of cells, inclusive.
struct CellRect {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

enum class CursorShape { kLatin, kHangul };
enum class CursorSpan { kOneCell, kTwoCells };

class Keyboard;

// While one lives, the keyboard's reader acts on the mouse.
class MouseReader {
 public:
  explicit MouseReader(Keyboard& keyboard);
  ~MouseReader();
  MouseReader(const MouseReader&) = delete;
  MouseReader& operator=(const MouseReader&) = delete;

 private:
  Keyboard& keyboard_;
  bool before_;
};

class Keyboard {
 public:
  // The port, cursor and macro table outlive the keyboard.
  Keyboard(InputPort& port, CursorDisplay& cursor, KeyMacroTable& macro_table);

  // The key read last (by get_key, read_bios_key or get_command_key), as
  // it was read. Whoever reads a key acts on the value it was handed; this
  // is for what looks back at the key (giving text back, the tests).
  const Key& last_key() const { return last_; }

  // The code (lead byte high) the document text goes into holds a character
  // without a Johab form by (a UTF-8 document's foreign character); 0, or
  // no function: the stand-in.
  std::function<std::uint16_t(char32_t)> hold_unheld;

  // Characters that arrived without a Johab form (entered as the stand-in)
  // and text characters that found no room, since the editor last said so.
  int unheld_characters = 0;
  int unplaced_characters = 0;
  // Text characters that came while the editor waited for a command key
  // where an unknown key does nothing (a question, a menu, a choice window).
  int refused_characters = 0;

  // Set while a reader acts on the mouse (MouseReader): get_key then returns
  // KEY_MOUSE for a mouse event, in the order it came among the keys. For
  // every other reader a press outside open_window (a dialog's rectangle,
  // set by the window stack) is read as Esc, and any other mouse event is
  // let go, so the mouse never breaks a command in progress.
  bool mouse_wanted = false;
  std::optional<CellRect> open_window;

  // Hangul input on (1) or off (0); a replayed macro runs in the mode it
  // was recorded in.
  std::uint16_t hangul_mode = 0;

  // Shift selection: key_waiting sets shift_released when both Shift keys
  // are up while shift_marking is on.
  std::uint16_t shift_marking = 0;
  std::uint16_t shift_released = 0;

  // 1 when a key can be read (a replayed one or one in the BIOS buffer).
  // Never blocks; consumes and acts on the macro chords.
  int key_waiting();

  // Waits for a key, reads it, records it when a macro is being recorded,
  // and returns it (it is then the last key).
  Key get_key();

  // Reads one key straight from the BIOS, bypassing macros, and decodes it
  // as get_key does (the 3-set Hangul layout reads this way).
  Key read_bios_key();

  // 1 when the key waiting is text (a paste or an input method's commit is
  // still arriving). Never blocks and takes nothing.
  int text_waiting();

  // A menu hot key opens a pull-down from wherever the editor waits: when
  // key is one, it waits for the menu bar (hot_key_pending) and whatever
  // read it ends; else no hot key waits. Returns hot_key_pending().
  bool check_hot_key(const Key& key);
  // A hot key waits for the menu bar, which opens its menu (or, for a key
  // that names a command of the File or Run menu, runs that command).
  bool hot_key_pending() const { return hot_key_pending_; }
  // The hot key that waits; meaningful while hot_key_pending().
  const Key& hot_key() const { return hot_key_; }
  // The hot key has been acted on (its menu opened, its command run).
  void take_hot_key() { hot_key_pending_ = false; }

  // 1 when either Shift key is down; for a key taken from a macro, the
  // Shift state recorded with it.
  int shift_held() const { return shift_state() != 0 ? 1 : 0; }
  // The same as the two Shift bits of the flags word.
  std::uint8_t shift_state() const;

  // Text is never a command key. Where an unknown key ends what waits for
  // it (a prefix such as ^K, a one-key question), that ends as for an
  // unknown key and the text is given back: when the last key read is text,
  // the next get_key (or read_bios_key) returns it again, unrecorded, and
  // this returns 1; else 0.
  int give_back_text();
  // 1 while a text key given back waits to be read again.
  int text_given_back() const { return given_back_ ? 1 : 0; }

  // Waits for a key that is not text, for the places where an unknown key
  // does nothing: text arriving meanwhile is refused, counted in
  // refused_characters, with one beep once no more text is waiting.
  Key get_command_key();

  // Blinks the cursor at cell (x, y) (and x+1 for two cells), on for 3 of
  // every 6 ticks (or shows it once for a display that blinks it itself and
  // sleeps untimed), until a key is waiting; hides it and returns without
  // reading the key.
  // It also returns when a mouse event the reader takes is waiting, or when
  // also_stop says so (the main loop: the screen changed its size).
  void wait_key_cursor(int x, int y, CursorShape shape, CursorSpan span,
                       const std::function<bool()>& also_stop = {});

  // 1 when a mouse event this reader takes is waiting (KEY_MOUSE, or Esc
  // for a press outside a dialog); lets go of the others. Never blocks.
  int mouse_waiting();

  // 5000 Hz for 50 ms.
  void beep();

  const KeyMacros& macros() const { return macros_; }

 private:
  // The words after the first of a text character: the second byte of a
  // pair, the code point bytes of an unheld character; fewer when they are
  // not there.
  struct TextTail {
    std::uint16_t words[2] = {};
    int count = 0;
  };
  void decode(std::uint16_t key_word, const TextTail& tail);
  // The tail of the text character key_word begins, from where it came (the
  // player or the BIOS).
  TextTail text_tail(std::uint16_t key_word, bool replayed);
  // The next word of a text character from where its first came, or 0 when
  // it is not there.
  std::uint16_t second_text_word(bool replayed);
  void record(std::uint16_t key_word, const TextTail& tail);
  void toggle_cursor(int x, int y, CursorShape shape, CursorSpan span);
  void high_tone();
  void low_tone();
  std::uint8_t live_shift_state() const;
  // Returns the text key given back, as get_key would have read it.
  Key take_given_back();
  // Takes the mouse event mouse_waiting found as the last key.
  Key take_mouse();
  // 1 when a mouse event this reader takes came before the key waiting.
  int mouse_before_key();

  friend class KeptKeys;

  InputPort& port_;
  CursorDisplay& cursor_;
  Key last_;
  bool hot_key_pending_ = false;
  Key hot_key_;
  KeyMacros macros_;
  std::uint16_t hangul_mode_before_replay_ = 0;
  // The last key came from a macro; shift_held then reports its recorded state.
  bool last_key_replayed_ = false;
  std::uint8_t replayed_shift_state_ = 0;
  // A text key given back by give_back_text, read again next.
  bool given_back_ = false;
  Key given_back_key_;
};

// While one lives, the keys read are a box's own (the critical error box
// that interrupts a command): it leaves the last key, and a hot key waiting
// or not, as it found them.
class KeptKeys {
 public:
  explicit KeptKeys(Keyboard& keyboard)
      : keyboard_(keyboard),
        last_(keyboard.last_),
        hot_key_pending_(keyboard.hot_key_pending_),
        hot_key_(keyboard.hot_key_) {}
  ~KeptKeys() {
    keyboard_.last_ = last_;
    keyboard_.hot_key_pending_ = hot_key_pending_;
    keyboard_.hot_key_ = hot_key_;
  }
  KeptKeys(const KeptKeys&) = delete;
  KeptKeys& operator=(const KeptKeys&) = delete;

 private:
  Keyboard& keyboard_;
  Key last_;
  bool hot_key_pending_;
  Key hot_key_;
};

}  // namespace bom
