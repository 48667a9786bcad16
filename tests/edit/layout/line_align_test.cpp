/*
 * Aligns the cursor's line left, centred or right between the margins and checks the text, the
 * modified flag, the block marks and the cursor. Margins are 1-based and inclusive, and a Johab
 * hangul takes two bytes and two columns, so byte counts serve as widths.
 */
#include "edit/layout/line_align.h"

#include "edit_fixture.h"

namespace bom::test {
namespace {

const std::string HAN = johab("한"_j);

struct AlignCase {
  const char* name;
  void (*align)(Editor&);
  std::string line;
  std::string want;
};

class AlignLine : public EditTest, public testing::WithParamInterface<AlignCase> {};

TEST_P(AlignLine, BetweenTheMargins) {
  const AlignCase& c = GetParam();
  doc({c.line});
  ed.settings().left_margin = 4;
  ed.settings().right_margin = 75;
  // Read back from the editor, so that modified is judged against the text as the edit line held
  // it.
  const std::string before = cur_text();
  c.align(ed);
  EXPECT_EQ(cur_text(), c.want);
  EXPECT_TRUE(pairs_whole());
  EXPECT_EQ(ed.text.doc.modified, c.want != before ? 1 : 0);
}

// Margins 4 to 75 leave 72 columns. "ab" is centred after 3 + (72 - 2) / 2 = 38 spaces, and "abc"
// ends at 75 after 72. Text that is too wide starts at column 4 when centred but at column 1 when
// aligned right.
INSTANTIATE_TEST_SUITE_P(
    Cases, AlignLine,
    testing::Values(
        AlignCase{"left", align_line_left, "      abc", "   abc"},
        AlignCase{"left_from_column_1", align_line_left, "abc", "   abc"},
        AlignCase{"left_already", align_line_left, "   abc", "   abc"},
        AlignCase{"left_hangul", align_line_left, " " + HAN + " x", "   " + HAN + " x"},
        AlignCase{"center_two", align_line_center, "ab", std::string(38, ' ') + "ab"},
        AlignCase{"center_hangul_pair", align_line_center, "  " + HAN, std::string(38, ' ') + HAN},
        AlignCase{"center_too_wide", align_line_center, std::string(80, 'x'), "   " + std::string(80, 'x')},
        AlignCase{"right_abc", align_line_right, "abc", std::string(72, ' ') + "abc"},
        AlignCase{"right_hangul", align_line_right, HAN + HAN, std::string(71, ' ') + HAN + HAN},
        AlignCase{"right_too_wide_starts_at_1", align_line_right, "  " + std::string(75, 'x'), std::string(75, 'x')},
        AlignCase{"blank_left", align_line_left, "", ""},
        AlignCase{"blank_center", align_line_center, "   ", ""},
        AlignCase{"blank_right", align_line_right, "", ""}),
    [](const testing::TestParamInfo<AlignCase>& info) { return std::string(info.param.name); });

using LineAlignTest = EditTest;

TEST_F(LineAlignTest, BlockMarksOnTheLineMoveWithTheText) {
  doc({"abcdef"});
  // Start column 2 and end column 4 must both move by the 3 spaces put in front.
  ed.text.block = BlockState{BLOCK_CHAR, 1, 2, 1, 4, 0, 0, 1, 0};
  align_line_left(ed);
  EXPECT_EQ(cur_text(), "   abcdef");
  EXPECT_EQ(ed.text.block.block_start_col, 5);
  EXPECT_EQ(ed.text.block.block_end_col, 7);
}

TEST_F(LineAlignTest, ALineWithoutRoomStaysExactlyAsItWas) {
  const std::string full = "  " + std::string(252, 'x');
  doc({full});
  ed.text.block = BlockState{BLOCK_CHAR, 1, 5, 1, 9, 0, 0, 1, 0};
  // Column 10 would need 9 spaces before 252 characters, 261 in all; the line is then left alone
  // instead of being cut.
  ed.settings().left_margin = 10;
  align_line_left(ed);
  EXPECT_EQ(cur_text(), full);
  EXPECT_EQ(ed.text.block.block_start_col, 5);
  EXPECT_EQ(ed.text.doc.modified, 0);
}

TEST_F(LineAlignTest, TheCursorNeverStandsOnASecondByte) {
  doc({"x" + HAN});
  at(3, 1);  // on 한's second byte's column: the cursor sits on its lead
  align_line_right(ed);
  // kind is indexed by the cursor's column, so this reads the cell under the cursor.
  EXPECT_NE(ed.text.store.edit_line.kind[col()], kSecondByte);
}

}  // namespace
}  // namespace bom::test
