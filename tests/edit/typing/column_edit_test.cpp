/*
 * Checks typing and column deletion on a line of at most 254 columns, where a Hangul syllable
 * takes two bytes and so two columns. The tests load a document, place the cursor, then type or
 * call delete_columns, and compare the text, the cursor column and the block marks. The insert
 * mode, line protection and marks are shared editor state that the edit reads, so they are set
 * before it. pairs_whole follows edits that could leave half a syllable behind.
 */
#include "edit/editor/editor.h"
#include "edit/typing/line_editing.h"
#include "edit/typing/typing.h"
#include "edit_fixture.h"

namespace bom::test {
namespace {

using ColumnEditTest = EditTest;

const std::string GA = johab("가"_j);
const std::string NA = johab("나"_j);
const std::string HAN = johab("한"_j);
// A vertical line character of the program's own set.
const std::string BAR = std::string("\xD4\xB3");

TEST_F(ColumnEditTest, InsertingIntoAFullLineDoesNothing) {
  const std::string full = std::string(252, 'x') + GA;  // 가 in columns 253..254
  doc({full});
  // All 254 columns are taken, so one more byte would have to push out part of the last pair; the
  // edit is refused as a whole.
  type("a");
  EXPECT_EQ(cur_text(), full);
  EXPECT_EQ(col(), 1);
  EXPECT_EQ(type_syllable(HAN), 0);
  EXPECT_EQ(ed.input.hangul.input_state, 2);
  EXPECT_EQ(cur_text(), full);
}

TEST_F(ColumnEditTest, ColumnTwoFiftyFourTakesOnlySingleBytes) {
  doc({std::string(253, 'x')});
  at(254, 1);
  EXPECT_EQ(type_syllable(HAN), 0);  // a pair would pass the line's end
  EXPECT_EQ(ed.input.hangul.input_state, 2);
  type("a");
  EXPECT_EQ(cur_text(), std::string(253, 'x') + "a");
  // The cursor stays on 254 after the byte goes in, since there is no column behind it.
  EXPECT_EQ(col(), 254);
  type("b");  // insert mode: column 254 is occupied now
  EXPECT_EQ(cur_text(), std::string(253, 'x') + "a");

  ed.settings().insert_mode = 0;
  type("c");  // overwrite mode writes column 254 again
  EXPECT_EQ(cur_text(), std::string(253, 'x') + "c");
  EXPECT_EQ(type_syllable(HAN), 0);
  at(252, 1);
  EXPECT_EQ(type_syllable(HAN), 1);  // 252..253 is still room for a pair
  EXPECT_EQ(cur_text(), std::string(251, 'x') + HAN + "c");
  EXPECT_TRUE(pairs_whole());
}

TEST_F(ColumnEditTest, InsertingPushesTheTextAndTheMarksItCarries) {
  doc({"ab" + GA + "cd"});
  ed.text.block.block_kind = BLOCK_CHAR;
  ed.text.block.block_start_line = ed.text.block.block_end_line = 1;
  ed.text.block.block_start_col = 3;  // 가
  ed.text.block.block_end_col = 6;    // d
  at(2, 1);
  EXPECT_EQ(type_syllable(HAN), 1);
  EXPECT_EQ(cur_text(), "a" + HAN + "b" + GA + "cd");
  EXPECT_EQ(col(), 4);
  // Both marks stand behind the insertion at column 2, so each moves by the pair's two columns: 3
  // to 5 and 6 to 8.
  EXPECT_EQ(ed.text.block.block_start_col, 5);
  EXPECT_EQ(ed.text.block.block_end_col, 8);
  EXPECT_TRUE(pairs_whole());
}

TEST_F(ColumnEditTest, APushedLoneByteKeepsItsByteInTheLastColumn) {
  // A line read from a file may end in a lead byte without its second byte:
  // a one-byte character, pushed like one, never dropped.
  doc({std::string(252, 'x') + "\xB0"});
  ASSERT_EQ(ed.text.store.edit_line.kind[253], kSingleByte);
  type("a");
  EXPECT_EQ(cur_text(), "a" + std::string(252, 'x') + "\xB0");
  // The line had 253 bytes, so the push puts the lone byte in column 254, still classed as a
  // single byte.
  EXPECT_EQ(ed.text.store.edit_line.kind[254], kSingleByte);
  EXPECT_TRUE(pairs_whole());
}

TEST_F(ColumnEditTest, OverwritingALeadByteBlanksItsSecondByte) {
  ed.settings().insert_mode = 0;
  doc({GA + NA});
  type("x");
  // The x replaces the lead byte in column 1 and a blank replaces the second byte in column 2, so
  // 나 stays in columns 3 and 4.
  EXPECT_EQ(cur_text(), "x " + NA);
  EXPECT_TRUE(pairs_whole());
  // A pair written over a single byte and half of the next pair blanks that pair.
  doc({"a" + GA + "b"});
  EXPECT_EQ(type_syllable(HAN), 1);
  EXPECT_EQ(cur_text(), HAN + " b");
  EXPECT_EQ(col(), 3);
  EXPECT_TRUE(pairs_whole());
}

TEST_F(ColumnEditTest, OverwriteMovesAMarkOffTheNewSecondByte) {
  ed.settings().insert_mode = 0;
  doc({"abcd"});
  ed.text.block.block_kind = BLOCK_CHAR;
  ed.text.block.block_start_line = ed.text.block.block_end_line = 1;
  ed.text.block.block_start_col = 1;
  ed.text.block.block_end_col = 2;
  EXPECT_EQ(type_syllable(HAN), 1);
  // The new pair fills columns 1 and 2, so a mark left on 2 would point into the middle of the
  // syllable.
  EXPECT_EQ(ed.text.block.block_end_col, 1);
}

TEST_F(ColumnEditTest, LineProtectionKeepsLineCharactersInTheirColumns) {
  ed.settings().line_protect = 1;
  const std::string row = BAR + "ab  " + BAR + "cd";  // bars at 1 and 7
  doc({row});
  at(3, 1);
  // The inserted byte uses up one of the two blanks before the second bar, which therefore stays
  // at column 7.
  type("X");
  EXPECT_EQ(cur_text(), BAR + "Xab " + BAR + "cd");
  type("Y");
  EXPECT_EQ(cur_text(), BAR + "XYab" + BAR + "cd");
  type("Z");  // the column before the bar is occupied: nothing moves
  EXPECT_EQ(cur_text(), BAR + "XYab" + BAR + "cd");
  EXPECT_EQ(col(), 5);

  at(3, 1);
  // The end column is exclusive: columns 3 and 4 go, and two blanks are put in before the bar to
  // hold it at 7.
  ASSERT_EQ(delete_columns(ed.settings(), ed.text, 3, 5), 1);
  EXPECT_EQ(cur_text(), BAR + "ab  " + BAR + "cd");
  EXPECT_TRUE(pairs_whole());
}

TEST_F(ColumnEditTest, LineProtectionRefusesAPairThatWouldReachTheLineCharacter) {
  ed.settings().line_protect = 1;
  doc({"a " + BAR});
  at(2, 1);
  // The bar starts at column 3 and only column 2 is free. Inserting a pair needs two blanks to
  // give up, and overwriting would cover half of the bar.
  EXPECT_EQ(type_syllable(HAN), 0);
  ed.settings().insert_mode = 0;
  EXPECT_EQ(type_syllable(HAN), 0);
  EXPECT_EQ(cur_text(), "a " + BAR);
}

struct DeleteCase {
  const char* name;
  int from, to;                 // columns a, b
  int start_col, end_col;       // block marks on the line before
  int want_start, want_end;     // and after
  int want_end_line;
};

class DeleteColumnsMarks : public EditTest, public testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteColumnsMarks, MarksFollowTheirText) {
  const DeleteCase& p = GetParam();
  doc({"zero", "abcdefghij"});
  at(1, 2);
  BlockState& b = ed.text.block;
  b.block_kind = BLOCK_CHAR;
  b.block_start_line = 1;
  b.block_end_line = 2;
  b.block_start_col = 1;
  b.block_end_col = static_cast<std::uint16_t>(p.end_col);
  if (p.start_col != 0) {
    b.block_start_line = 2;
    b.block_start_col = static_cast<std::uint16_t>(p.start_col);
  }
  ASSERT_EQ(delete_columns(ed.settings(), ed.text, p.from, p.to), 1);
  if (p.start_col != 0) {
    EXPECT_EQ(b.block_start_col, p.want_start);
  }
  EXPECT_EQ(b.block_end_col, p.want_end);
  EXPECT_EQ(b.block_end_line, p.want_end_line);
}

// Deleting 3 to 6 removes three columns. An end mark inside falls back to 2, just before the gap,
// while a start mark inside goes to 3, the first text after it. A mark at 6 or later moves left by
// three, so 9 becomes 6. When the gap begins at column 1 there is nothing before it on the line,
// so the end mark goes to column 254 of the line above.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteColumnsMarks,
    testing::Values(DeleteCase{"end_inside_to_before_range", 3, 6, 0, 5, 0, 2, 2},
                    DeleteCase{"start_inside_to_first_column", 3, 6, 4, 9, 3, 6, 2},
                    DeleteCase{"behind_shifts", 3, 6, 7, 9, 4, 6, 2},
                    DeleteCase{"before_stays", 5, 7, 2, 3, 2, 3, 2},
                    DeleteCase{"end_at_b_shifts", 3, 6, 0, 6, 0, 3, 2},
                    DeleteCase{"end_on_first_column_goes_up", 1, 3, 0, 1, 0, 254, 1}),
    [](const testing::TestParamInfo<DeleteCase>& info) { return std::string(info.param.name); });

TEST_F(ColumnEditTest, LastNonblankColumn) {
  doc({""});
  // An empty line gives 1, not 0, so the result can be used as a column.
  EXPECT_EQ(last_nonblank_col(ed.text), 1);
  doc({"ab  " + GA + "  "});
  EXPECT_EQ(last_nonblank_col(ed.text), 6);
}

}  // namespace
}  // namespace bom::test
