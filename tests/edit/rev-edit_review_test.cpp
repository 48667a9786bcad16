// Edits that leave the cursor standing: it stays on the column it was on and
// its character is not cut by the window's right edge; block marks stay
// columns of a line.
#include <string>
#include <vector>

#include "edit/cursor_motion.h"
#include "edit/cursor_commands.h"
#include "edit/deleting.h"
#include "edit/line_access.h"
#include "edit/typing.h"
#include "edit_fixture.h"

namespace bom::test {
namespace {

const std::string GA = johab("가"_j);
const std::string NA = johab("나"_j);

// The cursor's character lies whole inside the window.
testing::AssertionResult shown_whole(const Editor& ed) {
  const int c = ed.cursor.column();
  const int end = kind_at(ed.store.edit_line, c) == kLeadByte ? c + 1 : c;
  const int last = ed.cursor.view_col + ed.geo.win_width - 1;
  if (c < ed.cursor.view_col || end > last) {
    return testing::AssertionFailure() << "columns " << c << ".." << end << " outside " << ed.cursor.view_col << ".." << last;
  }
  return testing::AssertionSuccess();
}

class StandingCursorTest : public EditTest {
 protected:
  // Puts cursor_x on the second byte of the pair at column 9 of line 1 (the
  // cursor shows on its lead byte), the window's last column being 10.
  void stand_on_second_byte() {
    window_width(10);
    ASSERT_EQ(move_cursor_to(ed, 10, 2), 1);
    line_up(ed);
    ASSERT_EQ(col(), 9);
    ASSERT_EQ(ed.cursor.cursor_x, 10);
  }
};

TEST_F(StandingCursorTest, TypingInFrontOfAPairInTheLastColumnScrollsItIntoView) {
  doc({"abcdefgh" + GA, "abcdefghij"});
  stand_on_second_byte();
  type("z");  // 가 moves to 10..11; the cursor follows onto it
  EXPECT_EQ(col(), 10);
  EXPECT_TRUE(shown_whole(ed));
}

TEST_F(StandingCursorTest, ASyllableBegunInTheLastColumnIsShownWhole) {
  doc({"abcdefghi"});
  window_width(10);
  at(10, 1);
  ed.hangul.hangul_code = code_of(GA);
  ASSERT_EQ(place_syllable_start(ed), 1);
  EXPECT_EQ(col(), 10);
  EXPECT_TRUE(shown_whole(ed));
}

struct StayCase {
  const char* name;
  void (*command)(Editor&);
  std::string line;
  // The cursor on column 10, the window's last one (the next line starts
  // with a pair); else on the pair at 9 with cursor_x on its second byte.
  bool in_last_column;
  std::string want;
};

class StandingDeletes : public StandingCursorTest, public testing::WithParamInterface<StayCase> {};

// The cursor stays on its column whatever its screen column was, and a pair
// pulled under it into the last window column scrolls into view.
TEST_P(StandingDeletes, KeepTheCursorOnItsColumn) {
  const StayCase& p = GetParam();
  doc({p.line, p.in_last_column ? GA + "z" : "abcdefghij"});
  if (p.in_last_column) {
    window_width(10);
    at(10, 1);
  } else {
    stand_on_second_byte();
  }
  const int before = col();
  p.command(ed);
  set_cursor_char_x(ed);  // as the main loop does before it waits
  EXPECT_EQ(cur_text(), p.want);
  EXPECT_EQ(col(), before);
  EXPECT_TRUE(shown_whole(ed));
  EXPECT_TRUE(pairs_whole());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StandingDeletes,
    testing::Values(StayCase{"delete_char_after_a_pair", delete_char, "abcdefgh" + GA + "x", false, "abcdefghx"},
                    StayCase{"delete_to_eol_after_a_pair", delete_to_eol, "abcdefgh" + GA + "xyz", false, "abcdefgh"},
                    StayCase{"delete_syllable_after_a_pair", delete_syllable, "abcdefgh" + GA + "x", false, "abcdefghx"},
                    StayCase{"delete_char_pulls_a_pair_in", delete_char, "abcdefghix" + GA, true, "abcdefghi" + GA},
                    StayCase{"delete_word_pulls_a_pair_in", delete_word, "abcdefghix " + GA, true, "abcdefghi" + GA},
                    StayCase{"delete_word_joins_a_pair_in", delete_word, "abcdefghi", true, "abcdefghi" + GA + "z"}),
    [](const testing::TestParamInfo<StayCase>& info) { return std::string(info.param.name); });

TEST_F(StandingCursorTest, JoiningAtTheCursorKeepsAStartMarkInTheLine) {
  doc({"abc", "de"});
  at(100, 1);
  ed.block.block_kind = BLOCK_CHAR;
  ed.block.block_start_line = 2;
  ed.block.block_start_col = 200;  // past the end of "de"
  ed.block.block_end_line = 2;
  ed.block.block_end_col = 254;
  ed.block.block_shown = 1;
  delete_word(ed);
  EXPECT_EQ(line(), 1);
  EXPECT_EQ(ed.store.line_count, 1);
  EXPECT_EQ(ed.block.block_start_line, 1);
  EXPECT_LE(ed.block.block_start_col, LINE_COLUMNS);
  EXPECT_EQ(ed.block.block_end_col, LINE_COLUMNS);
}

}  // namespace
}  // namespace bom::test
