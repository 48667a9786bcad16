#pragma once
// What a key sends to a program on a terminal: the bytes an xterm sends
// for the same key, so that a shell run on a pseudo-terminal can be typed to.
#include <string>

#include "input/keyboard.h"

namespace bom {

// The bytes of the key: its character byte (Enter as CR, Backspace as DEL),
// or the escape sequence of a cursor or editing key; empty for keys a
// terminal program would not see (function keys, Alt keys).
std::string terminal_bytes_of_key(KeyCode key_code);

}  // namespace bom
