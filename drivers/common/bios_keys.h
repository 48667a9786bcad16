#pragma once
// The PC BIOS keyboard table: which key word (scan code high, character low)
// INT 16h service 0 returns for a key of the US layout, by PC scan code and
// the shift state. Keys that only an enhanced keyboard's extended service
// reports (F11, F12, Alt+Esc, Ctrl+Up, ...) give 0: service 0 drops them.

#include <cstdint>

#include "bom_driver.h"

namespace bom {

// Scan codes with a fixed role here.
inline constexpr std::uint8_t SCAN_INSERT = 0x52;
inline constexpr std::uint8_t SCAN_LAST = 0x53;  // Del, the last key of the 83-key board

// A key of the grey block of an enhanced keyboard (cursor keys, Ins, Del,
// Home, End, PgUp, PgDn, keypad Enter and /): it reports the keypad's scan
// code but ignores Num Lock and Shift.
enum class KeyBlock { kMain, kGrey };

// The key word for a key press, 0 when the BIOS gives none.
std::uint16_t bios_key_word(std::uint8_t scan, std::uint16_t shift_flags,
                            KeyBlock block = KeyBlock::kMain);

// The key that types an ASCII character on the US layout: its key word and
// whether Shift is held for it. False for characters no single key types
// (control characters other than Tab, Enter, Esc, Backspace are typed with
// Ctrl and reported with it).
bool key_of_ascii(char c, std::uint16_t* key_word, std::uint16_t* shift_flags);

}  // namespace bom
