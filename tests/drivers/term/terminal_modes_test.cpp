// The mode tracker the hand-over tests read the terminal's bytes with.
#include "terminal_modes.h"

#include <gtest/gtest.h>

namespace bom::test {
namespace {

// The second half starts from the state the first produced, so comparing with a default state
// proves that every mode entered was also undone.
TEST(TerminalModes, TheDriversEnterSequenceAndItsLeaveSequence) {
  // The reverse attribute comes after the reset and stays on, which is why plain attributes are
  // expected to be false. The X is ordinary text and must not matter.
  const TerminalModes entered =
      modes_after("\x1b[?1049h\x1b[>13u\x1b[>4;2m\x1b[?2004h\x1b[?7l\x1b[?25l\x1b[0m\x1b[2J\x1b[7mX\x1b[3 q");
  TerminalModes expected;
  expected.alternate_screen = true;
  expected.kitty_keyboard = 13;
  expected.kitty_pushed = 1;
  expected.modify_other_keys = 2;
  expected.bracketed_paste = true;
  expected.autowrap = false;
  expected.cursor_shown = false;
  expected.plain_attributes = false;
  expected.cursor_shape = 3;
  EXPECT_EQ(entered, expected) << describe(entered);
  // The pop has no count and so removes the single entry pushed before, which also brings the
  // keyboard flags back to 0.
  const TerminalModes left =
      modes_after("\x1b[0 q\x1b[?25h\x1b[?7h\x1b[?2004l\x1b[>4m\x1b[<u\x1b[0m\x1b[?1049l", entered);
  EXPECT_EQ(left, TerminalModes{}) << describe(left);
}

// The rows are modes that start off; cursor and autowrap start on and are covered by the test
// above.
TEST(TerminalModes, EachModeOnAndOff) {
  struct Row {
    const char* bytes;
    bool TerminalModes::*mode;
  };
  const Row rows[] = {
      {"\x1b[?1h", &TerminalModes::cursor_keys_application}, {"\x1b=", &TerminalModes::keypad_application},
      {"\x1b[?1000;1006h", &TerminalModes::mouse},          {"\x1b[?1004h", &TerminalModes::focus_events},
      {"\x1b[?47h", &TerminalModes::alternate_screen},      {"\x1b[?2004h", &TerminalModes::bracketed_paste},
  };
  for (const Row& row : rows) {
    const TerminalModes on = modes_after(row.bytes);
    // Skipping the ESC keeps the message printable.
    EXPECT_TRUE(on.*row.mode) << row.bytes + 1;
    std::string off = row.bytes;
    // The keypad pair has no final h to turn into l, so its opposite is spelled out.
    if (off == "\x1b=") off = "\x1b>";
    else off.back() = 'l';
    // Comparing the whole state also catches a row that disturbed some other mode.
    EXPECT_EQ(modes_after(off, on), TerminalModes{}) << row.bytes + 1;
  }
  // A sequence with an intermediate byte is another kind: DECRQM asks, sets nothing.
  EXPECT_EQ(modes_after("\x1b[?2004$p"), TerminalModes{});
  // The empty parameter of ESC [ m counts as 0 and clears both attributes.
  EXPECT_EQ(modes_after("\x1b[1;7m\x1b[m"), TerminalModes{});
}

}  // namespace
}  // namespace bom::test
