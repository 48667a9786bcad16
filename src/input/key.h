#pragma once
// One key as the editor reads it: a value handed to whoever acts on it.
// The keyboard makes one from each BIOS key word (or text character, or
// mouse event); whoever reads the key a second way (the Hangul automaton
// upper-casing a letter, a shifted cursor key taken as its plain key, a
// menu chosen by a press) makes a new value with with_code and hands that
// on, instead of changing what the keyboard read.

#include <cstdint>

#include "bom_driver.h"

namespace bom {

// The character byte when the key has one, else 1000 + the BIOS scan code.
using KeyCode = std::uint16_t;

inline constexpr KeyCode KEY_EXTENDED_BASE = 1000;
inline constexpr KeyCode KEY_BACKSPACE = 8;
inline constexpr KeyCode KEY_ESC = 27;
// What a Backspace that emptied the syllable in progress hands on, and what
// a prefix key ended by text leaves: no key to act on.
inline constexpr KeyCode KEY_NONE = 0xFFFF;
// A character that arrived as text (an input method's commit, a paste), in
// Key::text: never a command, and never composed by the Hangul automaton.
inline constexpr KeyCode KEY_TEXT = 0xFFFE;
// A mouse event, in Key::mouse: only for a reader that asked for the mouse
// (MouseReader); never recorded in a macro.
inline constexpr KeyCode KEY_MOUSE = 0xFFFD;

struct Key {
  KeyCode code = 0;
  // The character byte, or the scan code when the character byte is 0.
  std::uint16_t character = 0;
  // The BIOS key word (0 for a mouse event).
  std::uint16_t word = 0;
  // The character byte was 0: code is KEY_EXTENDED_BASE + the scan code.
  bool extended = false;
  // For KEY_TEXT: the character, a two-byte code (first byte in the low 8
  // bits) when text_bytes is 2, else one byte (a printable character, 13 a
  // line end, 9 a tab).
  std::uint16_t text = 0;
  std::uint16_t text_bytes = 0;
  // For KEY_TEXT entered as the stand-in: the character that came, when the
  // driver knew it (a command reading text gets it as it is); else 0.
  char32_t text_unheld = 0;
  // For KEY_TEXT: it is the stand-in, counted in unheld_characters.
  bool text_stand_in = false;
  // For KEY_MOUSE: the event.
  BomMouseEvent mouse{};

  // A key the editor makes itself (tests, a menu chosen by its letter).
  static constexpr Key of(KeyCode code) {
    Key key;
    key.code = code;
    return key;
  }
  // The same key read as another code; the rest (its word, its character
  // byte) stays what was typed.
  constexpr Key with_code(KeyCode other) const {
    Key key = *this;
    key.code = other;
    return key;
  }

  constexpr bool is(KeyCode other) const { return code == other; }
  constexpr bool is_text() const { return code == KEY_TEXT; }
  constexpr bool is_mouse() const { return code == KEY_MOUSE; }
  // No key to act on: what emptied a syllable, a prefix that text ended.
  constexpr bool is_none() const { return code == KEY_NONE; }
  constexpr std::uint8_t scan_code() const { return static_cast<std::uint8_t>(word >> 8); }
};

}  // namespace bom
