// The marking commands: the shift selection stops before the cursor, the anchored
// markings keep the cursor's character inside.
#include "edit/blocks/block_commands.h"

#include "block_fixture.h"
#include "edit/editor/editor.h"
#include "edit/typing/cursor_commands.h"
#include "text/block_marking.h"

namespace bom::test {
namespace {

// Starts a marking on a small document, drives the cursor with the plain motion commands and
// checks the block marks they leave. The motions reshape the block while a marking is on, so the
// marking has to start before the first of them. Marks list kind, first line, first column, last
// line and last column, with both ends inside the block, while at() takes the column before the
// line.
class MarkingTest : public BlockTest {
 protected:
  void shift_select() {
    ed.input.keyboard.shift_marking = 1;
    start_shift_selection(ed.text);
  }
};

TEST_F(MarkingTest, ThreeShiftRightsFromColumnOneMarkColumnsOneToThree) {
  doc({"abcdef"});
  shift_select();
  EXPECT_EQ(ed.text.block.block_shown, 0);
  for (int i = 0; i < 3; ++i) char_right(ed.text, ed.screen.geo);
  EXPECT_EQ(marks(), (Marks{BLOCK_CHAR, 1, 1, 1, 3}));
  EXPECT_EQ(ed.text.block.block_shown, 1);
}

TEST_F(MarkingTest, ThreeShiftLeftsFromColumnFourMarkColumnsOneToThree) {
  doc({"abcdef"});
  at(4, 1);
  shift_select();
  for (int i = 0; i < 3; ++i) char_left(ed.text, ed.screen.geo);
  EXPECT_EQ(marks(), (Marks{BLOCK_CHAR, 1, 1, 1, 3}));
  EXPECT_EQ(ed.text.block.block_shown, 1);
}

TEST_F(MarkingTest, BackOnTheAnchorNothingIsMarked) {
  doc({"abcdef"});
  at(3, 1);
  shift_select();
  char_right(ed.text, ed.screen.geo);
  char_left(ed.text, ed.screen.geo);
  // Cursor and anchor both stand on column 3, so the block is empty and hidden; marking stays on,
  // and the next step left marks column 2 alone.
  EXPECT_EQ(ed.text.block.block_shown, 0);
  EXPECT_EQ(ed.text.block.block_marking, 1);
  char_left(ed.text, ed.screen.geo);
  EXPECT_EQ(marks(), (Marks{BLOCK_CHAR, 1, 2, 1, 2}));
  EXPECT_EQ(ed.text.block.block_shown, 1);
}

TEST_F(MarkingTest, APairBeforeTheCursorEndsTheSelectionOnItsLeadByte) {
  doc({"a" + GA + "b"});
  shift_select();
  char_right(ed.text, ed.screen.geo);
  char_right(ed.text, ed.screen.geo);
  EXPECT_EQ(col(), 4);
  // GA fills columns 2 and 3 and the cursor stands on 4; the end is 2, where the pair begins, not
  // 3.
  EXPECT_EQ(marks(), (Marks{BLOCK_CHAR, 1, 1, 1, 2}));
}

TEST_F(MarkingTest, AcrossLinesTheMovingEndStopsBeforeTheCursor) {
  doc({"abcdef", "ghijkl", "mnopqr"});
  at(3, 2);
  shift_select();
  line_down(ed.text, ed.screen.geo);
  EXPECT_EQ(marks(), (Marks{BLOCK_CHAR, 2, 3, 3, 2}));
  line_start(ed);  // column 1: the block ends with the line above
  EXPECT_EQ(marks(), (Marks{BLOCK_CHAR, 2, 3, 2, 254}));
  line_up(ed.text, ed.screen.geo);
  line_up(ed.text, ed.screen.geo);
  // The cursor is now above the anchor, so the ends change roles: the block starts on the cursor
  // at 1:1 and ends at 2:2, just before the anchor in column 3.
  EXPECT_EQ(marks(), (Marks{BLOCK_CHAR, 1, 1, 2, 2}));
}

TEST_F(MarkingTest, AltMarkingKeepsTheCursorsCharacterInside) {
  doc({"abcdef", "ghijkl"});
  start_char_block(ed.text);
  for (int i = 0; i < 3; ++i) char_right(ed.text, ed.screen.geo);
  EXPECT_EQ(marks(), (Marks{BLOCK_CHAR, 1, 1, 1, 4}));
  start_char_block(ed.text);  // the same key again stops marking
  EXPECT_EQ(ed.text.block.block_marking, 0);
  start_column_block(ed.text);
  line_down(ed.text, ed.screen.geo);
  EXPECT_EQ(marks(), (Marks{BLOCK_COLUMN, 1, 4, 2, 4}));
}

}  // namespace
}  // namespace bom::test
