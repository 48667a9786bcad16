// The editor's keys as real terminals send them, and the combinations a PC's
// INT 16h service 0 never returned.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "key_decoder.h"

namespace bom::term {
namespace {

// Expected flags are these bits or-ed together, so Alt with Shift is 0x0A. The modifier number
// inside the escape sequences is coded differently: it is 1 plus Shift 1, Alt 2, Ctrl 4, so 3
// there means Alt and 6 means Ctrl+Shift.
constexpr std::uint16_t S = 0x02, C = 0x04, A = 0x08;

// The keys are the whole expected result in order; an empty list says the bytes must be swallowed
// without any key.
struct Case {
  const char* name;
  std::string bytes;
  std::vector<KeyEvent> keys;
};

// Spells keys for a failure message: {0x1E41, S} becomes "{1E41 flags 2} ". The buffer size is
// passed to snprintf, so a longer text would be cut, not overrun.
std::string shown(const std::vector<KeyEvent>& keys) {
  std::string text;
  for (const KeyEvent& k : keys) {
    char one[32];
    std::snprintf(one, sizeof one, "{%04X flags %X} ", k.key_word, k.shift_flags);
    text += one;
  }
  return text;
}

// Each case is decoded by its own call and compared as a whole list, so a missing, extra or
// reordered key fails it. EXPECT lets the remaining rows run after a failure, and the name tells
// which row it was.
void check(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const std::vector<KeyEvent> got = decode_all(c.bytes);
    EXPECT_EQ(got, c.keys) << c.name << ": got " << shown(got) << "wanted " << shown(c.keys);
  }
}

// Bytes recorded from xterm (modifyOtherKeys 2) and tmux (extended-keys on)
// for the keys the editor binds.
TEST(EditorKeysFromTerminals, ArriveAsTheirBiosWords) {
  // A key word holds the scan code in its high byte and the character in its low byte: modifier 2
  // with code 65 is Shift and 'A', hence 0x1E41. Ctrl+H must keep the scan code of H (0x23), since
  // its character 08 alone is also that of Backspace. Alt+F3 has the form of a cursor position
  // report, yet must come out as a key. The literal before "2" is split because a hex escape would
  // otherwise take the digit in.
  check({
      {"xterm Alt+W, Alt+Shift+W", "\x1b[27;3;119~\x1b[27;4;87~", {{0x1100, A}, {0x1100, A | S}}},
      {"xterm Alt+1..3", "\x1b[27;3;49~\x1b[27;3;50~\x1b[27;3;51~", {{0x7800, A}, {0x7900, A}, {0x7A00, A}}},
      {"xterm shifted letter", "\x1b[27;2;65~", {{0x1E41, S}}},
      {"xterm Ctrl+A", "\x1b[27;5;97~", {{0x1E01, C}}},
      {"xterm Ctrl+Shift+Q records", "\x1b[27;6;81~", {{0x1011, S | C}}},
      {"xterm Alt+Shift+Q replays", "\x1b[27;4;81~", {{0x1000, S | A}}},
      {"xterm Shift+Esc", "\x1b[27;2;27~", {{0x011B, S}}},
      {"xterm Shift+Space and Ctrl+Space", "\x1b[27;2;32~\x1b[27;5;32~", {{0x3920, S}, {0x3920, C}}},
      {"xterm Ctrl+H is not Backspace", "\x1b[27;5;104~", {{0x2308, C}}},
      {"Alt+F3 as xterm sends it", "\x1b[1;3R", {{0x6A00, A}}},
      {"Alt+F6..F9", "\x1b[17;3~\x1b[18;3~\x1b[19;3~\x1b[20;3~",
       {{0x6D00, A}, {0x6E00, A}, {0x6F00, A}, {0x7000, A}}},
      {"Shift+F9, Ctrl+F9", "\x1b[20;2~\x1b[20;5~", {{0x5C00, S}, {0x6600, C}}},
      {"Ctrl+PgUp PgDn Home End Left Right", "\x1b[5;5~\x1b[6;5~\x1b[1;5H\x1b[1;5F\x1b[1;5D\x1b[1;5C",
       {{0x8400, C}, {0x7600, C}, {0x7700, C}, {0x7500, C}, {0x7300, C}, {0x7400, C}}},
      {"Shift+Home End PgUp PgDn", "\x1b[1;2H\x1b[1;2F\x1b[5;2~\x1b[6;2~",
       {{0x4700, S}, {0x4F00, S}, {0x4900, S}, {0x5100, S}}},
      {"tmux Alt+Shift+Q and Alt+2", "\x1bQ\x1b" "2", {{0x1000, A | S}, {0x7900, A}}},
  });
}

// The first table wants silence, the second wants keys from closely related sequences, so a
// decoder that simply dropped the whole group would fail. Silence also means no leftovers: a tail
// such as "5~" showing up as typed characters breaks the comparison.
TEST(EditorKeysFromTerminals, ExtendedServiceCombinationsGiveNoKey) {
  check({
      {"F11 F12, also shifted", "\x1b[23~\x1b[24~\x1b[23;2~", {}},
      {"Ctrl+Up Ctrl+Down", "\x1b[1;5A\x1b[1;5B", {}},
      {"Alt with the cursor keys", "\x1b[1;3A\x1b[1;3H\x1b[5;3~\x1b[1;3D", {}},
      {"Ctrl+Ins Ctrl+Del Alt+Del", "\x1b[2;5~\x1b[3;5~\x1b[3;3~", {}},
      {"the keypad centre", "\x1b[E\x1bOE\x1b[1;5E", {}},
      {"Alt+Enter Alt+Tab Alt+Esc (kitty)", "\x1b[13;3u\x1b[9;3u\x1b[27;3u", {}},
      {"Alt+Enter and Alt+Tab as ESC prefix", "\x1b\r\x1b\t", {}},
      {"Alt with punctuation", "\x1b;\x1b,\x1b/\x1b`\x1b\\", {}},
      {"Ctrl+Tab (kitty)", "\x1b[9;5u", {}},
  });
  // Next to them the service-0 codes of the same keys still come.
  check({
      {"Shift+centre types 5", "\x1b[1;2E", {{0x4C35, S}}},
      {"Alt+- and Alt+=", "\x1b-\x1b=", {{0x8200, A}, {0x8300, A}}},
      {"Alt+Space", "\x1b[32;3u", {{0x3920, A}}},
  });
}

TEST(EditorKeysFromTerminals, LinuxConsoleShiftedFunctionKeys) {
  // These sequences carry no modifier number, so Shift has to come from the code itself: 33 alone
  // gives {0x5C00, S}. The codes are not contiguous, so scan codes can't be had by one subtraction
  // across the range.
  check({
      {"Shift+F9 (the Hanja entry key)", "\x1b[33~", {{0x5C00, S}}},
      {"Shift+F3..F8 and F10", "\x1b[25~\x1b[26~\x1b[28~\x1b[29~\x1b[31~\x1b[32~\x1b[34~",
       {{0x5600, S}, {0x5700, S}, {0x5800, S}, {0x5900, S}, {0x5A00, S}, {0x5B00, S}, {0x5D00, S}}},
      {"the gaps are no keys", "\x1b[27~\x1b[30~", {}},
  });
}

// The terminal sends the shifted character, and it must be led back to its key: '!' gives the
// 0x7800 of Alt+1, and 41, which is ')', gives the 0x8100 of Alt+0. With an ESC prefix the
// character is also the sole sign that Shift was held.
TEST(EditorKeysFromTerminals, AltWithShiftedDigitRowIsTheDigitsCode) {
  check({
      {"Alt+Shift+1 as ESC prefix", "\x1b!", {{0x7800, A | S}}},
      {"Alt+Shift+0 by modifyOtherKeys", "\x1b[27;4;41~", {{0x8100, A | S}}},
      {"Alt+Shift+= as ESC prefix", "\x1b+", {{0x8300, A | S}}},
  });
}

TEST(EditorKeysFromTerminals, KittyKeypadKeepsTheKeypadScanCodes) {
  // The keypad digits run from 57399 for 0, so 57407 is 8 and yields scan code 0x48 with character
  // 0x38. With Shift the same key loses its character and becomes 0x4800; '/' has no second
  // meaning and keeps 0x2F either way.
  check({
      {"keypad 8 and 0 under Num Lock", "\x1b[57407u\x1b[57399u", {{0x4838, 0}, {0x5230, 0}}},
      {"keypad 1 and '.'", "\x1b[57400u\x1b[57409u", {{0x4F31, 0}, {0x532E, 0}}},
      {"Shift lifts Num Lock: keypad 8 is Up", "\x1b[57407;2u", {{0x4800, S}}},
      {"Ctrl+keypad 7 is Ctrl+Home", "\x1b[57406;5u", {{0x7700, C}}},
      {"Shift+keypad 5 under Num Lock gives nothing", "\x1b[57404;2u", {}},
      {"keypad '/' with and without Shift", "\x1b[57410u\x1b[57410;2u", {{0x352F, 0}, {0x352F, S}}},
  });
}

}  // namespace
}  // namespace bom::term
