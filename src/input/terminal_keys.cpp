/*
 * Maps one key code to the bytes a terminal program expects, keeping no state.
 */
#include "input/terminal_keys.h"

#include "input/key_codes.h"

namespace bom {

std::string terminal_bytes_of_key(KeyCode key_code) {
  // Must come before the range test, which would send the byte 8.
  if (key_code == KEY_BACKSPACE) return "\x7F";
  if (key_code < 128) return std::string(1, static_cast<char>(key_code));
  switch (key_code) {
    case KEY_UP: return "\x1B[A";
    case KEY_DOWN: return "\x1B[B";
    case KEY_RIGHT: return "\x1B[C";
    case KEY_LEFT: return "\x1B[D";
    case KEY_HOME: return "\x1B[H";
    case KEY_END: return "\x1B[F";
    case KEY_INS: return "\x1B[2~";
    case KEY_DEL: return "\x1B[3~";
    case KEY_PGUP: return "\x1B[5~";
    case KEY_PGDN: return "\x1B[6~";
    case KEY_CTRL_LEFT: return "\x1B[1;5D";
    case KEY_CTRL_RIGHT: return "\x1B[1;5C";
    // KEY_TEXT and KEY_NONE also end here and send nothing.
    default: return {};
  }
}

}  // namespace bom
