// A character block's marks and the anchor of a block being marked follow
// the text they stand on: after an edit on their line they are never left on
// a second byte, and the next cursor move does not rebuild the block from a
// column that now holds another character.
#include "block_fixture.h"
#include "drawing_keys.h"
#include "edit/blocks/block_commands.h"
#include "edit/blocks/block_common.h"
#include "edit/drawing/line_drawing_mode.h"
#include "edit/editor/editor.h"
#include "edit/typing/cursor_commands.h"
#include "edit/typing/deleting.h"
#include "edit/typing/line_breaks.h"
#include "edit/typing/line_editing.h"
#include "edit/typing/line_restore.h"
#include "edit/typing/typing.h"
#include "text/block_marking.h"
#include "text/line_access.h"

namespace bom::test {
namespace {

class MarksOnLeadTest : public BlockTest {
 protected:
  void shift_select() {
    ed.input.keyboard.shift_marking = 1;
    start_shift_selection(ed.text);
  }
  // Neither mark nor the anchor stands on a second byte of its line.
  testing::AssertionResult marks_on_leads() const {
    const BlockState& b = ed.text.block;
    const struct {
      const char* name;
      std::uint16_t line, col;
    } marks[] = {{"start", b.block_start_line, b.block_start_col},
                 {"end", b.block_end_line, b.block_end_col},
                 {"anchor", b.mark_anchor_line, b.mark_anchor_col}};
    const std::vector<std::string> lines = text();
    for (const auto& m : marks) {
      if (m.line == 0 || m.line > lines.size()) continue;
      const std::string& t = lines[m.line - 1];
      bool second = false;
      for (std::size_t k = 0; k < t.size() && k + 1 < m.col; ++k)
        second = !second && static_cast<unsigned char>(t[k]) >= 0x80;
      if (second && m.col <= t.size())
        return testing::AssertionFailure() << m.name << " on a second byte at " << m.line << ":" << m.col;
    }
    return testing::AssertionSuccess();
  }
};

TEST_F(MarksOnLeadTest, ASyllableTypedInsideAShiftSelectionMovesItsAnchor) {
  doc({"abcdef"});
  at(4, 1);
  shift_select();
  char_left(ed.text, ed.screen.geo);  // anchor on 'd' at 4, the cursor on 'c' at 3
  ed.input.hangul.hangul_code = code_of(GA);
  ASSERT_EQ(place_syllable_start(ed.settings(), ed.text, ed.screen, ed.input, ed.ui),
            1);  // 가 at 3..4 pushes 'c' and 'd' on
  store_syllable_and_advance(ed.settings(), ed.text, ed.screen,
                             ed.input);  // the cursor to 'c' at 5: the block follows it
  EXPECT_EQ(cur_text(), "ab" + GA + "cdef");
  EXPECT_EQ(ed.text.block.mark_anchor_col, 6);
  EXPECT_EQ(marks(), (Marks{BLOCK_CHAR, 1, 5, 1, 5}));
  EXPECT_TRUE(marks_on_leads());
}

TEST_F(MarksOnLeadTest, ColumnsDeletedBeforeTheAnchorTakeItAlong) {
  doc({"ab" + GA + "cdef"});
  at(6, 1);
  start_char_block(ed.text);                                   // anchored on 'd'
  ASSERT_EQ(delete_columns(ed.settings(), ed.text, 3, 5), 1);  // 가 goes
  EXPECT_EQ(ed.text.block.mark_anchor_col, 4);
  char_right(ed.text, ed.screen.geo);  // from column 6 (now 'f' of "abcdef") past the end
  EXPECT_EQ(marks(), (Marks{BLOCK_CHAR, 1, 4, 1, 7}));
}

TEST_F(MarksOnLeadTest, ALineSplitBeforeTheAnchorTakesItToTheNewLine) {
  doc({"abcdef"});
  at(5, 1);
  start_char_block(ed.text);  // anchored on 'e'
  at(3, 1);
  new_line(ed);  // "ab" / "cdef": 'e' is now at 3 of line 2
  EXPECT_EQ(ed.text.block.mark_anchor_line, 2);
  EXPECT_EQ(ed.text.block.mark_anchor_col, 3);
  EXPECT_TRUE(marks_on_leads());
}

TEST_F(MarksOnLeadTest, LinesDrawnOverABlockBeingMarkedLeaveItsMarksOnLeadBytes) {
  doc({"%p%"});
  at(4, 1);
  start_char_block(ed.text);  // anchored on column 4
  // The mode starts on the odd column 3 and draws over 3..4, then 5..6.
  for (std::uint16_t w : {kw_char('d'), KW_RIGHT}) mem->queue_key(w, 0);
  mem->queue_key(KW_ESC, 0);
  line_drawing_mode(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.drawing);
  EXPECT_TRUE(marks_on_leads());
  EXPECT_EQ(ed.text.block.block_start_col, 3);
}

TEST_F(MarksOnLeadTest, AnUndeletedLineAboveTheAnchorTakesItDown) {
  doc({"gone", "ab" + GA + "cd"});
  ASSERT_EQ(ed.text.store.delete_line(1), 1);  // "gone" to the undelete ring
  at(5, 1);
  start_char_block(ed.text);                    // anchored on 'c' of line 1
  ASSERT_EQ(ed.text.store.undelete_line(), 1);  // "gone" comes back above it
  EXPECT_EQ(ed.text.block.mark_anchor_line, 2);
  at(1, 2);
  EXPECT_EQ(marks(), (Marks{BLOCK_CHAR, 2, 1, 2, 5}));
  EXPECT_TRUE(marks_on_leads());
}

// A join brings the anchor up with its text; left behind, it would stand on
// the line after, and the next cursor move would rebuild the block there.
TEST_F(MarksOnLeadTest, AJoinedLineTakesTheAnchorAlong) {
  struct Case {
    const char* name;
    void (*join)(Editor&);
    std::uint16_t cursor_col, cursor_line;
  };
  for (const Case& c : {Case{"^T at the end of the text", delete_word, 3, 1},
                        Case{"Backspace in column 1", delete_left, 1, 2}}) {
    SCOPED_TRACE(c.name);
    doc({"ab", GA + "cd", GA + GA});
    at(3, 2);
    start_char_block(ed.text);  // anchored on 'c' of line 2
    at(c.cursor_col, c.cursor_line);
    c.join(ed);  // "ab" + GA + "cd" / GA + GA
    EXPECT_EQ(ed.text.block.mark_anchor_line, 1);
    EXPECT_EQ(ed.text.block.mark_anchor_col, 5);
    char_right(ed.text, ed.screen.geo);
    EXPECT_TRUE(marks_on_leads());
    EXPECT_EQ(ed.text.block.block_end_line, 1);
  }
}

TEST_F(MarksOnLeadTest, ExpandedTabsTakeTheMarksAlongWithTheirText) {
  doc({"x", "a\tb" + GA + "c"});
  mark(BLOCK_CHAR, 2, 4, 2, 6);  // 가 through 'c'
  expand_tabs(ed.text, ed.screen.geo);  // "a", blanks to column 8, then "b가c" from column 9
  EXPECT_EQ(text()[1], "a       b" + GA + "c");
  EXPECT_EQ(marks(), (Marks{BLOCK_CHAR, 2, 10, 2, 12}));
  EXPECT_TRUE(marks_on_leads());
}

// An empty shift selection (ended before its start) shown with Alt+U was
// moved by ^K V, which left the new block's end on a second byte.
TEST_F(MarksOnLeadTest, ABackwardsBlockIsNeitherShownNorActedOn) {
  doc({GA + "{"});
  mark(BLOCK_CHAR, 1, 3, 1, 1);
  ed.text.block.block_shown = 0;
  toggle_block_display(ed.text);
  EXPECT_EQ(ed.text.block.block_shown, 0);
  ed.text.block.block_shown = 1;
  EXPECT_FALSE(block_command_ready(ed.text));
  mark(BLOCK_CHAR, 1, 1, 1, 3);
  ed.text.block.block_shown = 0;
  toggle_block_display(ed.text);
  EXPECT_EQ(ed.text.block.block_shown, 1);
  EXPECT_TRUE(block_command_ready(ed.text));
}

// A column block ends on the last byte of its columns; ^K B or ^K K makes it
// a character block, whose other mark then moves onto its pair's lead byte.
struct KindChange {
  const char* name;
  void (*command)(Editor&);
  int cursor_col;
  Marks want;
};

class ColumnBlockToCharBlock : public MarksOnLeadTest, public testing::WithParamInterface<KindChange> {};

TEST_P(ColumnBlockToCharBlock, KeepsTheOtherMarkOnALeadByte) {
  const KindChange& p = GetParam();
  doc({"abcde" + GA + "fg" + NA + "h"});  // 가 at 6..7, 나 at 10..11
  mark(BLOCK_COLUMN, 1, 7, 1, 11);
  at(p.cursor_col, 1);
  p.command(ed);
  EXPECT_EQ(marks(), p.want);
  EXPECT_TRUE(marks_on_leads());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnBlockToCharBlock,
    testing::Values(KindChange{"begin", mark_block_begin, 2, Marks{BLOCK_CHAR, 1, 2, 1, 10}},
                    KindChange{"end", mark_block_end, 13, Marks{BLOCK_CHAR, 1, 6, 1, 12}}),
    [](const testing::TestParamInfo<KindChange>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bom::test
