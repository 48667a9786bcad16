#pragma once
// PC key words: what a PC's BIOS put into its keyboard buffer for a key and
// the modifiers held with it (scan code high, character low, 0 for keys such
// as F1), on the US layout, and the shift flags word that went with it.

#include <cstdint>
#include <optional>

namespace bom::term {

struct KeyEvent {
  std::uint16_t key_word = 0;
  std::uint16_t shift_flags = 0;  // BIOS shift flags word while the key is down
  // A text key word (bom_driver.h's BOM_TEXT_SCAN_*): pasted or input-method
  // text, delivered whatever the shift flags are.
  bool text = false;
  // A mouse event instead of a key (key_word 0): BOM_MOUSE_* action and
  // button, the 0-based cell. It keeps its place among the keys.
  std::uint8_t mouse_action = 0;
  std::uint8_t mouse_button = 0;
  std::uint16_t mouse_x = 0;
  std::uint16_t mouse_y = 0;

  bool operator==(const KeyEvent&) const = default;
};

struct Modifiers {
  bool shift = false;
  bool alt = false;
  bool ctrl = false;
  bool caps_lock = false;  // reported by the kitty protocol only
};

// Modifiers as the terminal protocols number them: 1 + a bit mask of
// Shift 1, Alt 2, Ctrl 4, Super 8, Hyper 16, Meta 32 (the last three count
// as Alt), Caps Lock 64, Num Lock 128 (ignored).
Modifiers modifiers_from_parameter(int value);

// The shift flags word for the modifiers (Shift as the left Shift key).
std::uint16_t flags_of(Modifiers m);

constexpr std::uint16_t word(std::uint8_t scan, std::uint8_t character) {
  return static_cast<std::uint16_t>(scan << 8 | character);
}

// Keys without a character.
enum class NamedKey {
  kUp, kDown, kLeft, kRight, kHome, kEnd, kPageUp, kPageDown, kInsert, kDelete, kCenter,
  kF1, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10, kF11, kF12,
};

// A key word of 0 when INT 16h service 0 had no code for the combination
// (F11, Ctrl+Up, Alt+Home, the keypad centre without Shift).
KeyEvent named_key(NamedKey key, Modifiers m);

// The scan code of the key that types a printable ASCII character (either
// of its two characters); 0 for none.
std::uint8_t scan_of_char(char c);

// A key with a character: Esc (27), Backspace (8 or 127), Tab (9), Enter
// (13) or a printable ASCII character, given unshifted or as Shift made it.
// Nothing when the PC had no code for the combination (Ctrl+1, Alt+Enter,
// Ctrl+Tab).
std::optional<KeyEvent> char_key(int code, Modifiers m);

// A byte typed without an escape sequence, after an ESC when alt is set:
// control bytes are Ctrl with a letter, upper case and shifted punctuation
// come with Shift.
std::optional<KeyEvent> plain_byte(unsigned char b, bool alt);

}  // namespace bom::term
