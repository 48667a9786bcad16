// Edits that leave the cursor standing: it stays on the column it was on and
// its character is not cut by the window's right edge. Block marks stay
// columns of a line and never rest on a second byte.
#include <random>
#include <string>
#include <vector>

#include "edit/editor/editor.h"
#include "edit/typing/cursor_commands.h"
#include "edit/typing/deleting.h"
#include "edit/typing/line_breaks.h"
#include "edit/typing/line_editing.h"
#include "edit/typing/line_restore.h"
#include "edit/typing/scrolling.h"
#include "edit/typing/typing.h"
#include "edit/typing/word_motion.h"
#include "edit_fixture.h"
#include "text/cursor_motion.h"
#include "text/line_access.h"

namespace bom::test {
namespace {

const std::string GA = johab("가"_j);
const std::string NA = johab("나"_j);

// The cursor's character lies whole inside the window.
testing::AssertionResult shown_whole(const Editor& ed) {
  const int c = ed.text.cursor.column();
  const int end = kind_at(ed.text.store.edit_line, c) == kLeadByte ? c + 1 : c;
  const int last = ed.text.cursor.view_col + ed.screen.geo.win_width - 1;
  if (c < ed.text.cursor.view_col || end > last) {
    return testing::AssertionFailure() << "columns " << c << ".." << end << " outside " << ed.text.cursor.view_col
                                       << ".." << last;
  }
  return testing::AssertionSuccess();
}

class StandingCursorTest : public EditTest {
 protected:
  // Puts cursor_x on the second byte of the pair at column 9 of line 1 (the
  // cursor shows on its lead byte), the window's last column being 10.
  void stand_on_second_byte() {
    window_width(10);
    ASSERT_EQ(move_cursor_to(ed.text, ed.screen.geo, 10, 2), 1);
    line_up(ed.text, ed.screen.geo);
    ASSERT_EQ(col(), 9);
    ASSERT_EQ(ed.text.cursor.cursor_x, 10);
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
  ed.input.hangul.hangul_code = code_of(GA);
  ASSERT_EQ(place_syllable_start(ed.settings(), ed.text, ed.screen, ed.input, ed.ui), 1);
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
  set_cursor_char_x(ed.text, ed.screen.geo);  // as the main loop does before it waits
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
  ed.text.block.block_kind = BLOCK_CHAR;
  ed.text.block.block_start_line = 2;
  ed.text.block.block_start_col = 200;  // past the end of "de"
  ed.text.block.block_end_line = 2;
  ed.text.block.block_end_col = 254;
  ed.text.block.block_shown = 1;
  delete_word(ed);
  EXPECT_EQ(line(), 1);
  EXPECT_EQ(ed.text.store.line_count, 1);
  EXPECT_EQ(ed.text.block.block_start_line, 1);
  EXPECT_LE(ed.text.block.block_start_col, LINE_COLUMNS);
  EXPECT_EQ(ed.text.block.block_end_col, LINE_COLUMNS);
}

void char_block(Editor& ed, int start_line, int start_col, int end_line, int end_col) {
  ed.text.block.block_kind = BLOCK_CHAR;
  ed.text.block.block_start_line = u16(start_line);
  ed.text.block.block_start_col = u16(start_col);
  ed.text.block.block_end_line = u16(end_line);
  ed.text.block.block_end_col = u16(end_col);
  ed.text.block.block_shown = 1;
}

TEST_F(StandingCursorTest, AMarkHeldAtTheLineEndIsNotLeftOnASecondByte) {
  doc({std::string(250, 'a') + GA});  // 가 at 251..252
  char_block(ed, 1, 1, 1, 253);
  ASSERT_EQ(open_columns(ed.settings(), ed.text, 1, 2), 1);  // 가 goes to 253..254; the end stops at 254
  EXPECT_EQ(ed.text.block.block_end_col, 253);
  EXPECT_EQ(ed.text.block.block_start_col, 3);
}

TEST_F(StandingCursorTest, BackspaceJoinDoesNotLeaveAMarkOnASecondByte) {
  doc({"V", "x" + GA});
  char_block(ed, 1, 4, 2, 2);  // the start stands past the end of "V"
  at(1, 2);
  delete_left(ed);
  ASSERT_EQ(text(), (std::vector<std::string>{"Vx" + GA}));
  EXPECT_EQ(ed.text.block.block_start_col, 3);  // 가 at 3..4
  EXPECT_EQ(ed.text.block.block_end_line, 1);
  EXPECT_EQ(ed.text.block.block_end_col, 3);
}

// Random runs of editing and movement keys in small windows, in every mode:
// after each key the pairs are whole, the cursor's character is shown whole
// on its row, and the marks of a character block on the current line are
// columns 1..254 off second bytes.
TEST_F(StandingCursorTest, EditingKeepsPairsCursorAndMarksSound) {
  const std::string bar = "\xD4\xB3";  // a vertical line character
  std::mt19937 rng(20261220);
  for (int round = 0; round < 240; ++round) {
    doc({"abc " + GA + NA + " def", bar + "xy" + GA + bar + "zz", "", "   " + NA + "q(r)", std::string(250, 'a') + GA});
    window_width(5 + round % 9);
    window_height(3 + round % 4);
    ed.settings().insert_mode = round % 2;
    ed.settings().line_protect = (round / 2) % 2;
    ed.settings().length_limit = ed.settings().line_protect ? 0 : (round / 4) % 2;
    ed.settings().auto_indent = (round / 8) % 2;
    ed.settings().left_margin = static_cast<std::uint16_t>(1 + round % 5);
    ed.settings().right_margin = static_cast<std::uint16_t>(20 + round % 30);
    for (int step = 0; step < 150; ++step) {
      const int key = static_cast<int>(rng() % 24);
      switch (key) {
        case 0: type("x"); break;
        case 1: type(" "); break;
        case 2: type_syllable(GA); break;
        case 3: delete_char(ed); break;
        case 4: delete_left(ed); break;
        case 5: delete_word(ed); break;
        case 6: delete_to_eol(ed); break;
        case 7:
          if (ed.text.store.line_count < 60) new_line(ed);
          break;
        case 8: follow_upper_line(ed.settings(), ed.text, ed.screen.geo); break;
        case 9: char_left(ed.text, ed.screen.geo); break;
        case 10: char_right(ed.text, ed.screen.geo); break;
        case 11: line_up(ed.text, ed.screen.geo); break;
        case 12: line_down(ed.text, ed.screen.geo); break;
        case 13: word_left(ed.text, ed.screen.geo); break;
        case 14: word_right(ed.text, ed.screen.geo); break;
        case 15: scroll_up(ed.text, ed.screen.geo); break;
        case 16: scroll_down(ed.text, ed.screen.geo); break;
        case 17: restore_line(ed.text, ed.screen.geo); break;
        case 18: line_end(ed.text, ed.screen.geo); break;
        case 19:
          enter_literal_byte(ed.settings(), ed.text, ed.screen, ed.input, ed.ui,
                             static_cast<std::uint8_t>(1 + rng() % 127));
          break;
        case 20: {
          int end = static_cast<int>(1 + rng() % LINE_COLUMNS);
          if (kind_at(ed.text.store.edit_line, end) == kSecondByte) --end;
          char_block(ed, line(), col(), line(), end);
          break;
        }
        case 21:
          at(static_cast<int>(1 + rng() % LINE_COLUMNS), static_cast<int>(1 + rng() % ed.text.store.line_count));
          break;
        case 22: page_down(ed.text, ed.screen.geo); break;
        case 23: page_up(ed.text, ed.screen.geo); break;
      }
      const std::string where = "round " + std::to_string(round) + " step " + std::to_string(step) + " key " + std::to_string(key);
      ASSERT_TRUE(pairs_whole()) << where;
      ASSERT_TRUE(shown_whole(ed)) << where;
      ASSERT_NE(kind_at(ed.text.store.edit_line, col()), kSecondByte) << where;
      ASSERT_EQ(ed.text.cursor.cursor_y, line() - ed.text.cursor.view_top + ed.screen.geo.win_top) << where;
      ASSERT_LE(ed.text.cursor.cursor_y, ed.screen.geo.win_bottom) << where;
      const BlockState& b = ed.text.block;
      ASSERT_LE(b.block_start_col, LINE_COLUMNS) << where;
      ASSERT_LE(b.block_end_col, LINE_COLUMNS) << where;
      if (b.block_kind == BLOCK_CHAR && b.block_start_line == line()) {
        ASSERT_NE(kind_at(ed.text.store.edit_line, b.block_start_col), kSecondByte) << where;
      }
      if (b.block_kind == BLOCK_CHAR && b.block_end_line == line()) {
        ASSERT_NE(kind_at(ed.text.store.edit_line, b.block_end_col), kSecondByte) << where;
      }
    }
  }
}

}  // namespace
}  // namespace bom::test
