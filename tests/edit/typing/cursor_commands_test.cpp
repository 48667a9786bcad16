/*
 * Checks cursor movement and scrolling, by character, line, page and window edge as well as by
 * jumps to a given place. The tests load a document, size the window where its edges matter, run a
 * command on ed.text and ed.screen.geo, and compare the document position with the window's origin
 * and the cursor's screen position. These must agree: the cursor's row is its line minus view_top
 * plus win_top. Moving with at can itself scroll the window, so the order of such calls decides
 * the starting view. Hangul pairs take two columns, and the tests watch that neither the cursor
 * nor a window edge splits the one under the cursor.
 */
#include "edit/typing/cursor_commands.h"

#include <string>
#include <vector>

#include "edit/editor/editor.h"
#include "edit/typing/scrolling.h"
#include "edit_fixture.h"
#include "text/block_marking.h"
#include "text/cursor_motion.h"
#include "text/line_access.h"

namespace bom::test {
namespace {

using CursorMotionTest = EditTest;

std::vector<std::string> numbered_lines(int n) {
  std::vector<std::string> lines;
  for (int i = 1; i <= n; ++i) lines.push_back("line " + std::to_string(i));
  return lines;
}

// The cursor's character is whole inside the window; after a horizontal
// move the window's left edge is not a second byte either (a vertical move
// keeps the screen column, and the window shows other lines' cut pairs as
// blanks).
testing::AssertionResult cursor_shown_whole(const Editor& ed, bool after_horizontal_move = true) {
  const EditLine& line = ed.text.store.edit_line;
  const int view = ed.text.cursor.view_col;
  const int c = ed.text.cursor.column();
  const int last_shown = view + ed.screen.geo.win_width - 1;
  // A pair has to fit with both its columns, so the right edge is compared with the second byte's
  // column.
  const int char_end = kind_at(line, c) == kLeadByte ? c + 1 : c;
  if (after_horizontal_move && kind_at(line, view) == kSecondByte) return testing::AssertionFailure() << "view_col " << view << " is a second byte";
  // This is the screen column where the character starts, which can be one to the left of cursor_x
  // when the wanted column falls on a second byte.
  if (ed.text.cursor.cursor_char_x < ed.screen.geo.win_left)
    return testing::AssertionFailure() << "cursor_char_x " << ed.text.cursor.cursor_char_x;
  if (kind_at(line, c) == kSecondByte) return testing::AssertionFailure() << "cursor column " << c << " is a second byte";
  if (c < view || char_end > last_shown) {
    return testing::AssertionFailure() << "column " << c << ".." << char_end << " outside " << view << ".." << last_shown;
  }
  if (ed.text.cursor.cursor_x < ed.screen.geo.win_left || ed.text.cursor.cursor_x > ed.screen.geo.win_right) {
    return testing::AssertionFailure() << "cursor_x " << ed.text.cursor.cursor_x;
  }
  return testing::AssertionSuccess();
}

TEST_F(CursorMotionTest, MovesPastTheEndsStayPut) {
  doc({"abc", "def"});
  char_left(ed.text, ed.screen.geo);
  EXPECT_EQ(col(), 1);
  line_up(ed.text, ed.screen.geo);
  EXPECT_EQ(line(), 1);
  // The line holds three characters, yet the cursor may stand anywhere up to column 254.
  at(254, 2);
  char_right(ed.text, ed.screen.geo);
  EXPECT_EQ(col(), 254);
  line_down(ed.text, ed.screen.geo);
  EXPECT_EQ(line(), 2);
  EXPECT_EQ(ed.text.cursor.cursor_y, ed.screen.geo.win_top + 1);
}

TEST_F(CursorMotionTest, CharMovesStepOverPairs) {
  const std::string text = "a" + johab("가나"_j) + "b";  // a at 1, 가 at 2, 나 at 4, b at 6
  doc({text});
  std::vector<int> right_stops;
  for (int i = 0; i < 5; ++i) {
    char_right(ed.text, ed.screen.geo);
    right_stops.push_back(col());
  }
  // The text ends at column 6; beyond it the cursor goes on one column at a time.
  EXPECT_EQ(right_stops, (std::vector<int>{2, 4, 6, 7, 8}));
  std::vector<int> left_stops;
  for (int i = 0; i < 5; ++i) {
    char_left(ed.text, ed.screen.geo);
    left_stops.push_back(col());
  }
  EXPECT_EQ(left_stops, (std::vector<int>{7, 6, 4, 2, 1}));
}

// want_row counts from the top row of the window, which is 0.
struct PageCase {
  const char* name;
  int view_top, cursor_line;
  bool up;
  int want_line, want_view_top, want_row;
};

class PageMoves : public EditTest, public testing::WithParamInterface<PageCase> {};

TEST_P(PageMoves, KeepTheCursorRowWhenTheLineCanStandThere) {
  const PageCase& p = GetParam();
  doc(numbered_lines(60));
  window_height(20);
  // The window is put in place by hand first, so that at finds the line already inside it and need
  // not scroll. The assertion below confirms that the case starts from the intended view.
  ed.text.cursor.view_top = static_cast<std::uint16_t>(p.view_top);
  ed.text.cursor.cursor_y = static_cast<std::uint16_t>(ed.screen.geo.win_top);
  at(1, p.cursor_line);
  ASSERT_EQ(ed.text.cursor.view_top, p.view_top);
  if (p.up) page_up(ed.text, ed.screen.geo);
  else page_down(ed.text, ed.screen.geo);
  EXPECT_EQ(line(), p.want_line);
  EXPECT_EQ(ed.text.cursor.view_top, p.want_view_top);
  EXPECT_EQ(ed.text.cursor.cursor_y, ed.screen.geo.win_top + p.want_row);
  EXPECT_EQ(ed.text.cursor.cursor_y, line() - ed.text.cursor.view_top + ed.screen.geo.win_top);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PageMoves,
    testing::Values(PageCase{"up_from_line_5_to_line_1", 1, 5, true, 1, 1, 0},
                    PageCase{"up_keeps_row", 30, 35, true, 15, 10, 5},
                    PageCase{"up_row_cannot_stay", 20, 30, true, 10, 1, 9},
                    PageCase{"down_keeps_row", 1, 5, false, 25, 21, 4},
                    PageCase{"down_stops_on_last_line", 30, 45, false, 60, 45, 15},
                    PageCase{"down_to_last_line_in_window", 41, 50, false, 60, 41, 19},
                    PageCase{"down_on_last_line", 41, 60, false, 60, 41, 19}),
    [](const testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

TEST_F(CursorMotionTest, VerticalMovesKeepTheScreenColumn) {
  const std::string hangul = johab("가나다라"_j);
  doc({hangul, "abcdefgh", hangul});
  at(4, 2);
  line_up(ed.text, ed.screen.geo);  // column 4 is the second byte of 나: the cursor shows on 나
  EXPECT_EQ(col(), 3);
  // cursor_x keeps the wanted column 4 while col and cursor_char_x give the lead byte at 3. That
  // is how the next line_down comes back to column 4 on the Latin line.
  EXPECT_EQ(ed.text.cursor.cursor_x, 4);
  EXPECT_EQ(ed.text.cursor.cursor_char_x, 3);
  line_down(ed.text, ed.screen.geo);
  EXPECT_EQ(col(), 4);
  line_down(ed.text, ed.screen.geo);
  EXPECT_EQ(col(), 3);
}

// Lines whose pairs start at odd and even columns, so that both window edges
// meet lead and second bytes.
std::vector<std::string> mixed_layouts() {
  const std::string h = johab("한글"_j);
  std::string a = "a";
  std::string b = "ab";
  // A single filler byte changes whether the pairs after it start at odd or even columns: the x
  // after every third group in a, the q of the odd rounds in b. The two bytes yz leave it as it
  // was.
  for (int i = 0; i < 12; ++i) {
    a += h + (i % 3 == 0 ? "x" : "");
    b += (i % 2 == 0 ? "yz" : "q") + h;
  }
  return {a, b, h + h + h + "." + h + h + h + h + h + h};
}

class HorizontalScroll : public EditTest, public testing::WithParamInterface<int> {};

TEST_P(HorizontalScroll, NeverCutsAPairAtEitherEdge) {
  doc(mixed_layouts());
  window_width(GetParam());
  for (int l = 1; l <= 3; ++l) {
    at(1, l);
    const int end = static_cast<int>(text()[l - 1].size());
    // The last step goes one column past the text, so the right edge is also checked there.
    while (col() <= end) {
      char_right(ed.text, ed.screen.geo);
      ASSERT_TRUE(cursor_shown_whole(ed)) << "line " << l << " right to " << col();
    }
    // A line has at most 254 columns, so 300 steps are enough; the limit ends the loop if
    // char_left should ever stop moving.
    for (int step = 0; step < 300 && col() > 1; ++step) {
      char_left(ed.text, ed.screen.geo);
      ASSERT_TRUE(cursor_shown_whole(ed)) << "line " << l << " left to " << col();
    }
    EXPECT_EQ(ed.text.cursor.view_col, 1);
  }
}

TEST_P(HorizontalScroll, VerticalMovesNeverCutTheCursorCharacter) {
  doc(mixed_layouts());
  window_width(GetParam());
  // The third line is left out because it has no line below for line_down to go to.
  for (int l = 1; l <= 2; ++l) {
    at(1, l);
    const int end = static_cast<int>(text()[l - 1].size());
    while (col() <= end) {
      char_right(ed.text, ed.screen.geo);
      line_down(ed.text, ed.screen.geo);
      ASSERT_TRUE(cursor_shown_whole(ed, false)) << "line " << l << " down at " << col();
      line_up(ed.text, ed.screen.geo);
      ASSERT_TRUE(cursor_shown_whole(ed, false)) << "line " << l << " up at " << col();
    }
  }
}

// Odd and even widths make the right edge fall on a lead byte in some layouts and on a second byte
// in others.
INSTANTIATE_TEST_SUITE_P(Widths, HorizontalScroll, testing::Values(5, 6, 7, 10, 11, 79),
                         [](const testing::TestParamInfo<int>& info) { return "Columns" + std::to_string(info.param); });

TEST_F(CursorMotionTest, LeadByteInTheLastColumnScrollsOneMore) {
  // a at 1, pairs at 2, 4, 6, 8, 10: with ten columns, 10 is a lead byte in the last one.
  doc({"a" + johab("가나다라마바"_j)});
  window_width(10);
  ASSERT_EQ(move_cursor_to(ed.text, ed.screen.geo, 10, 1), 1);
  // Column 10 would fit with view_col 1, but its second byte at 11 would not. The window moves by
  // one, and the cursor stands on screen column 10 - 2 + 1 = 9.
  EXPECT_EQ(ed.text.cursor.view_col, 2);
  EXPECT_EQ(ed.text.cursor.cursor_x, 9);
  EXPECT_TRUE(ed.text.redraw_all);
}

TEST_F(CursorMotionTest, LeftEdgeOnASecondByteStartsOneColumnEarlier) {
  doc({johab("가나다라마바사아"_j)});
  window_width(8);
  at(16, 1);
  // Column 16 is the second byte of the last pair, so eight columns ending there start at 9.
  ASSERT_EQ(ed.text.cursor.view_col, 9);
  // Column 6 is the second byte of 다: the window starts on its lead byte.
  ASSERT_EQ(move_cursor_to(ed.text, ed.screen.geo, 6, 1), 1);
  EXPECT_EQ(ed.text.cursor.view_col, 5);
  // The requested column 6 is still what the screen column stands for, 6 - 5 + 1 = 2, while col
  // gives the lead byte at 5.
  EXPECT_EQ(ed.text.cursor.cursor_x, 2);
  EXPECT_EQ(col(), 5);
}

TEST_F(CursorMotionTest, ANewLineUnderTheLeftEdgeDoesNotCutTheCursorCharacter) {
  doc({"abcdefghijklmnop", "a" + johab("가나다라마바사"_j)});
  window_width(6);
  // Going out to column 20 and back to 9 scrolls the window so that column 9 becomes its left
  // edge; a direct move to 9 would leave it elsewhere.
  at(20, 1);
  at(9, 1);
  ASSERT_EQ(ed.text.cursor.view_col, 9);
  ASSERT_EQ(ed.text.cursor.cursor_x, 1);
  // On line 2 column 9 is the second byte of 라.
  line_down(ed.text, ed.screen.geo);
  // 라 holds columns 8 and 9, so the window gives up its left edge and moves back by one to show
  // both bytes.
  EXPECT_EQ(ed.text.cursor.view_col, 8);
  EXPECT_EQ(col(), 8);
  EXPECT_TRUE(cursor_shown_whole(ed, false));
}

TEST_F(CursorMotionTest, NegativeTargetsCountAsTheStart) {
  doc(numbered_lines(10));
  at(5, 5);
  // 5 - 20 is -15, which must count as the first line and column and not as a place past the end,
  // although it is passed through u16. A target that really is too large, such as 400 below, is
  // held at the last line and column 254.
  EXPECT_EQ(move_cursor_to(ed.text, ed.screen.geo, u16(5 - 20), u16(5 - 20)), 1);
  EXPECT_EQ(line(), 1);
  EXPECT_EQ(col(), 1);
  at(3, 3);
  EXPECT_EQ(place_cursor(ed.text, ed.screen.geo, u16(-2), 1), 1);
  EXPECT_EQ(col(), 1);
  EXPECT_EQ(move_cursor_to(ed.text, ed.screen.geo, 400, 400), 1);
  EXPECT_EQ(line(), 10);
  EXPECT_EQ(col(), 254);
}

TEST_F(CursorMotionTest, PlaceCursorShowsALineBelowTheWindowOnTheBottomRow) {
  doc(numbered_lines(100));
  window_height(10);
  ASSERT_EQ(place_cursor(ed.text, ed.screen.geo, 3, 50), 1);
  EXPECT_EQ(ed.text.cursor.cursor_y, ed.screen.geo.win_bottom);
  EXPECT_EQ(ed.text.cursor.view_top, 41);
  at(1, 1);
  // The same target from the same start, but move_cursor_to brings the line to the top row where
  // place_cursor uses the bottom one.
  ASSERT_EQ(move_cursor_to(ed.text, ed.screen.geo, 3, 50), 1);
  EXPECT_EQ(ed.text.cursor.cursor_y, ed.screen.geo.win_top);
  EXPECT_EQ(ed.text.cursor.view_top, 50);
}

TEST_F(CursorMotionTest, MovingOffALineStoresItAndLoadsTheNext) {
  doc({"first", "second"});
  type("X");
  at(3, 2);
  EXPECT_EQ(ed.text.store.line_text(1), "Xfirst");
  EXPECT_EQ(cur_text(), "second");
  // The loaded line is also kept in saved_line, whose text starts at index 1.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(ed.text.store.saved_line.text.data() + 1), 6), "second");
}

TEST_F(CursorMotionTest, LineStartEndAndDocumentEnds) {
  std::string full(254, 'x');
  doc({"  indented  ", "", full, "last line"});
  at(5, 1);
  line_end(ed.text, ed.screen.geo);
  // The last nonblank character is at column 10, and the cursor goes one past it; the trailing
  // blanks do not count.
  EXPECT_EQ(col(), 11);
  line_start(ed);
  EXPECT_EQ(col(), 1);
  at(5, 2);
  line_end(ed.text, ed.screen.geo);
  EXPECT_EQ(col(), 1);
  at(5, 3);
  line_end(ed.text, ed.screen.geo);
  // A full line has no column after its last character, so the cursor stays on it.
  EXPECT_EQ(col(), 254);
  doc_end(ed.text, ed.screen.geo);
  EXPECT_EQ(line(), 4);
  EXPECT_EQ(col(), 10);
  doc_start(ed.text, ed.screen.geo);
  EXPECT_EQ(line(), 1);
  EXPECT_EQ(col(), 1);
}

TEST_F(CursorMotionTest, WindowTopAndBottom) {
  doc(numbered_lines(40));
  window_height(10);
  at(2, 15);  // the window now shows lines 15..24 with the cursor on the top row
  at(2, 18);
  window_bottom(ed.text, ed.screen.geo);
  EXPECT_EQ(line(), 24);
  EXPECT_EQ(ed.text.cursor.cursor_y, ed.screen.geo.win_bottom);
  window_top(ed.text, ed.screen.geo);
  EXPECT_EQ(line(), 15);
  EXPECT_EQ(ed.text.cursor.cursor_y, ed.screen.geo.win_top);
  doc(numbered_lines(4));
  // The document is shorter than the window, so the last line is taken instead of the bottom row.
  window_bottom(ed.text, ed.screen.geo);
  EXPECT_EQ(line(), 4);
}

TEST_F(CursorMotionTest, GotoPrevPositionReturnsToTheRecordedPlace) {
  doc(numbered_lines(50));
  window_height(10);
  CursorState& cur = ed.text.cursor;
  cur.prev_view_top = 20;
  cur.prev_view_col = 1;
  cur.prev_cursor_y = static_cast<std::uint16_t>(ed.screen.geo.win_top + 3);
  cur.prev_cursor_x = 5;
  goto_prev_position(ed.text, ed.screen.geo);
  EXPECT_EQ(line(), 23);
  EXPECT_EQ(col(), 5);
}

TEST_F(CursorMotionTest, ScrollingKeepsTheCursorOnItsLineUntilItsRowIsTheEdge) {
  doc(numbered_lines(30));
  window_height(5);
  at(1, 10);  // below the first window: view_top 10, cursor on the top row
  ASSERT_EQ(ed.text.cursor.view_top, 10);
  scroll_up(ed.text, ed.screen.geo);
  EXPECT_EQ(line(), 10);
  EXPECT_EQ(ed.text.cursor.view_top, 9);
  EXPECT_EQ(ed.text.cursor.cursor_y, ed.screen.geo.win_top + 1);
  scroll_down(ed.text, ed.screen.geo);
  scroll_down(ed.text, ed.screen.geo);  // the cursor was on the top row: it moves with the text
  EXPECT_EQ(line(), 11);
  EXPECT_EQ(ed.text.cursor.view_top, 11);
  EXPECT_EQ(ed.text.cursor.cursor_y, ed.screen.geo.win_top);
  EXPECT_TRUE(ed.text.redraw_all);

  // Scrolls until the last line stands on the top row, which is as far as the text goes.
  at(1, 30);
  while (ed.text.cursor.cursor_y > ed.screen.geo.win_top) scroll_down(ed.text, ed.screen.geo);
  const std::uint16_t view = ed.text.cursor.view_top;
  scroll_down(ed.text, ed.screen.geo);  // the last line on the top row: nothing more
  EXPECT_EQ(ed.text.cursor.view_top, view);
  EXPECT_EQ(line(), 30);

  at(1, 1);
  scroll_up(ed.text, ed.screen.geo);
  EXPECT_EQ(ed.text.cursor.view_top, 1);
  EXPECT_EQ(line(), 1);
}

TEST_F(CursorMotionTest, ScrollUpOnTheBottomRowTakesTheLineAbove) {
  doc(numbered_lines(30));
  window_height(5);
  at(1, 10);
  at(1, 14);
  ASSERT_EQ(ed.text.cursor.cursor_y, ed.screen.geo.win_bottom);
  scroll_up(ed.text, ed.screen.geo);
  EXPECT_EQ(line(), 13);
  EXPECT_EQ(ed.text.cursor.view_top, 9);
  EXPECT_EQ(cur_text(), "line 13");
}

TEST_F(CursorMotionTest, MarkingBlocksFollowTheCursor) {
  doc({"abcdef", "ghijkl", "mnopqr"});
  at(3, 2);
  BlockState& b = ed.text.block;
  b.block_kind = BLOCK_CHAR;
  // Marking is switched on by hand, with the anchor where the cursor stands. Each later move sets
  // the block's ends again from the anchor and the cursor, the earlier of the two becoming the
  // start.
  b.block_marking = 1;
  b.block_shown = 1;
  b.mark_anchor_line = 2;
  b.mark_anchor_col = 3;
  line_up(ed.text, ed.screen.geo);  // upwards: the cursor starts the block, the anchor ends it
  EXPECT_EQ(b.block_start_line, 1);
  EXPECT_EQ(b.block_start_col, 3);
  EXPECT_EQ(b.block_end_line, 2);
  EXPECT_EQ(b.block_end_col, 3);
  at(5, 3);
  EXPECT_EQ(b.block_start_line, 2);
  EXPECT_EQ(b.block_start_col, 3);
  EXPECT_EQ(b.block_end_line, 3);
  EXPECT_EQ(b.block_end_col, 5);
  at(1, 2);  // same line, left of the anchor
  EXPECT_EQ(b.block_start_col, 1);
  EXPECT_EQ(b.block_end_col, 3);

  b.block_kind = BLOCK_COLUMN;
  at(6, 1);
  EXPECT_EQ(b.block_start_line, 1);
  EXPECT_EQ(b.block_end_line, 2);
  EXPECT_EQ(b.block_start_col, 3);
  EXPECT_EQ(b.block_end_col, 6);
  b.block_kind = BLOCK_LINE;
  // The columns are cleared first so that the last check can show that a line block takes over no
  // column from the cursor or the anchor.
  b.block_start_col = b.block_end_col = 0;
  at(2, 3);
  EXPECT_EQ(b.block_start_line, 2);
  EXPECT_EQ(b.block_end_line, 3);
  EXPECT_EQ(b.block_start_col, 0);
}

}  // namespace
}  // namespace bom::test
