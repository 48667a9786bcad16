// The bytes a key sends to a program on a terminal.
#include <gtest/gtest.h>

#include "input/key_codes.h"
#include "input/terminal_keys.h"

namespace bom {
namespace {

struct KeyBytes {
  KeyCode key;
  // Empty for a key that sends nothing to the program, as in the last row of the table.
  const char* bytes;
};

// Backspace is expected as DEL (0x7F), not as 0x08, and Enter as a carriage return without a line
// feed.
const KeyBytes kKeys[] = {
    {'a', "a"},           {'Z', "Z"},           {KEY_ENTER, "\r"},      {KEY_BACKSPACE, "\x7F"},
    {KEY_TAB, "\t"},      {KEY_ESC, "\x1B"},    {KEY_CTRL_C, "\x03"},   {KEY_CTRL_D, "\x04"},
    {KEY_UP, "\x1B[A"},   {KEY_DOWN, "\x1B[B"}, {KEY_RIGHT, "\x1B[C"},  {KEY_LEFT, "\x1B[D"},
    {KEY_HOME, "\x1B[H"}, {KEY_END, "\x1B[F"},  {KEY_DEL, "\x1B[3~"},   {KEY_INS, "\x1B[2~"},
    {KEY_PGUP, "\x1B[5~"}, {KEY_PGDN, "\x1B[6~"}, {KEY_CTRL_LEFT, "\x1B[1;5D"},
    {KEY_F1, ""},         {KEY_ALT_X, ""},      {KEY_F10, ""},
};

TEST(TerminalKeysTest, EachKeySendsWhatAnXtermSends) {
  // Streaming the key code identifies the failing row, since all rows share one assertion.
  for (const KeyBytes& k : kKeys) EXPECT_EQ(terminal_bytes_of_key(k.key), k.bytes) << k.key;
}

}  // namespace
}  // namespace bom
