// Erasing the block's characters, its line-drawing characters or its text,
// and shifting its lines.
#include "edit/blocks/block_erase.h"
#include "edit/blocks/block_shift.h"

#include "block_fixture.h"

namespace bom::test {
namespace {

// Runs the commands that blank or shift a block in place, so the number of lines stays the same.
// The erase table holds the command itself as a function pointer, which lets one test body serve
// all three: erase_block gives its text to the undelete ring and drops the block, while the other
// two push nothing and leave the marks alone. The shift table works the same way, but its expected
// marks are computed from the input.
struct EraseCase {
  const char* name;
  int (*command)(Editor&);
  std::vector<std::string> lines;
  Marks block;
  std::vector<std::string> want;
  std::size_t pushed;  // lines given to the undelete ring
  bool block_stays;
};

class EraseBlock : public BlockTest, public testing::WithParamInterface<EraseCase> {};

// (The current line, line 1, is shown as the edit line holds it: without
// trailing blanks.)
TEST_P(EraseBlock, BlanksWhatItShould) {
  const EraseCase& p = GetParam();
  doc(p.lines);
  const auto [kind, sl, sc, el, ec] = p.block;
  mark(kind, sl, sc, el, ec);
  ASSERT_EQ(p.command(ed), 1);
  EXPECT_EQ(text(), p.want);
  EXPECT_EQ(ed.text.store.undelete_ring.size(), p.pushed);
  EXPECT_EQ(ed.text.block.block_shown, p.block_stays ? 1 : 0);
  if (p.block_stays) {
    EXPECT_EQ(marks(), p.block);
  }
  EXPECT_TRUE(pairs_whole());
}

// BOX is eight columns wide, since BAR and GA take two bytes each. Erasing its text therefore
// leaves four blanks between the bars, and erasing a bar leaves two.
const std::string BOX = BAR + "ab" + GA + BAR;

// The pushed count covers only lines that had text in the block: for columns 3 to 4, "gh" is too
// short and gives nothing, so four lines push three pieces. A pair touched by one column is
// blanked whole, as in TextCharsOfAColumn, where column 3 is the second byte of GA.
INSTANTIATE_TEST_SUITE_P(
    Commands, EraseBlock,
    testing::Values(
        EraseCase{"EraseInsideALine", erase_block, {"abcdef"}, {0, 1, 2, 1, 3}, {"a  def"}, 0, false},
        EraseCase{"EraseAPairAtTheEnd", erase_block, {"a" + GA + "b"}, {0, 1, 2, 1, 2}, {"a  b"}, 0, false},
        EraseCase{"EraseToLineEndEmptiesTheEndLine", erase_block, {"abcd", "efgh", "ijkl"}, {0, 1, 3, 2, 254},
                  {"ab", "", "ijkl"}, 2, false},
        EraseCase{"EraseAcrossLines", erase_block, {"abcd", "efgh", "ijkl"}, {0, 1, 3, 3, 2}, {"ab", "", "  kl"}, 3,
                  false},
        EraseCase{"EraseLines", erase_block, {"abcd", "efgh", "ijkl"}, {1, 1, 0, 2, 0}, {"", "", "ijkl"}, 2, false},
        EraseCase{"EraseColumnsKeepsLengths", erase_block, {"abcdef", "gh", "ijklmn", "opq"}, {2, 1, 3, 4, 4},
                  {"ab  ef", "gh", "ij  mn", "op"}, 3, false},
        EraseCase{"LineCharsOfABox", erase_line_chars, {BOX, BAR + BAR}, {1, 1, 0, 2, 0},
                  {"  ab" + GA, "    "}, 0, true},
        EraseCase{"TextCharsOfABox", erase_text_chars, {BOX, BAR + BAR}, {1, 1, 0, 2, 0},
                  {BAR + "    " + BAR, BAR + BAR}, 0, true},
        EraseCase{"TextCharsOfAColumn", erase_text_chars, {"abcdef", "a" + GA + "b"}, {2, 1, 3, 2, 3},
                  {"ab def", "a  b"}, 0, true},
        EraseCase{"LineCharsAcrossLines", erase_line_chars, {"a" + BAR, BAR + BAR, BAR + "b"}, {0, 1, 2, 3, 1},
                  {"a", "    ", "  b"}, 0, true}),
    [](const testing::TestParamInfo<EraseCase>& info) { return std::string(info.param.name); });

TEST_F(BlockTest, UndeleteBringsBackErasedColumnPieces) {
  doc({"abcdef", "ghijkl", "end"});
  at(1, 3);
  mark(BLOCK_COLUMN, 1, 2, 2, 3);
  ASSERT_EQ(erase_block(ed), 1);
  ASSERT_EQ(ed.text.store.undelete_line(), 1);
  ASSERT_EQ(ed.text.store.undelete_line(), 1);
  // The pieces return as lines of their own above the cursor line, "hi" first and then "bc" over
  // it; the blanked columns are not filled again.
  EXPECT_EQ(text(), (std::vector<std::string>{"a  def", "g  jkl", "bc", "hi", "end"}));
}

struct ShiftCase {
  const char* name;
  int (*command)(Editor&);
  std::vector<std::string> lines;
  Marks block;
  std::vector<std::string> want;
};

class ShiftBlock : public BlockTest, public testing::WithParamInterface<ShiftCase> {};

TEST_P(ShiftBlock, ShiftsTheLinesAsALineBlock) {
  const ShiftCase& p = GetParam();
  doc(p.lines);
  at(3, 1);
  const auto [kind, sl, sc, el, ec] = p.block;
  mark(kind, sl, sc, el, ec);
  ASSERT_EQ(p.command(ed), 1);
  EXPECT_EQ(text(), p.want);
  // Whatever kind was marked, the block comes back as a line block over the same lines with both
  // columns 0. The cursor column stays at 3 although the text moves under it.
  EXPECT_EQ(marks(), (Marks{BLOCK_LINE, sl, 0, el, 0}));
  EXPECT_EQ(col(), 3);
}

// A line of 254 columns is already at the limit, so a shift to the right has to leave it as it is.
const std::string FULL(254, 'f');

// The column block of the last case covers columns 2 to 3 only, yet the blank is taken from column
// 1 of its lines: "  e" loses one of two, and "cd" has none to lose.
INSTANTIATE_TEST_SUITE_P(
    Directions, ShiftBlock,
    testing::Values(ShiftCase{"RightSkipsEmptyAndFullLines", shift_block_right, {"ab", "", FULL, "c", "out"},
                              {1, 1, 0, 4, 0}, {" ab", "", FULL, " c", "out"}},
                    ShiftCase{"RightTurnsACharBlockIntoLines", shift_block_right, {"abc", "de"}, {0, 1, 2, 2, 1},
                              {" abc", " de"}},
                    ShiftCase{"LeftTakesOneLeadingBlank", shift_block_left, {" ab", "cd", "  e", ""},
                              {2, 1, 2, 4, 3}, {"ab", "cd", " e", ""}}),
    [](const testing::TestParamInfo<ShiftCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bom::test
