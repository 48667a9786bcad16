// Borders round a column block: the pieces of every kind, the geometry, a
// border of one symbol, an edge that cuts a two-byte character, and the
// refusals at the document's edges.

#include "edit/drawing/block_border.h"

#include <gtest/gtest.h>

#include "../support/case_name.h"
#include "drawing_keys.h"
#include "edit/drawing/line_tables.h"
#include "edit/editor/editor.h"
#include "edit_fixture.h"

namespace bom::test {
namespace {

class BlockBorderTest : public EditTest {
 protected:
  void column_block(int start_line, int start_col, int end_line, int end_col) {
    ed.text.block = BlockState{};
    ed.text.block.block_kind = BLOCK_COLUMN;
    ed.text.block.block_start_line = static_cast<std::uint16_t>(start_line);
    ed.text.block.block_start_col = static_cast<std::uint16_t>(start_col);
    ed.text.block.block_end_line = static_cast<std::uint16_t>(end_line);
    ed.text.block.block_end_col = static_cast<std::uint16_t>(end_col);
    ed.text.block.block_shown = 1;
  }
  // Runs the command with the keys; returns the screen as it stood when
  // they ran out (a message still open).
  std::string border(std::initializer_list<std::uint16_t> words) {
    std::string screen;
    when_keys_run_out([&] { screen = screen_text(); });
    for (std::uint16_t w : words) mem->queue_key(w, 0);
    draw_block_border(ed.pc, ed.text, ed.screen, ed.input, ed.ui, ed.drawing);
    return screen;
  }
  std::uint16_t at_cell(int col, int i) const {
    const std::string line = text()[i - 1];
    if (col + 1 > static_cast<int>(line.size())) return 0;
    return code_of(std::string_view(line).substr(col - 1, 2));
  }
};

TEST_F(BlockBorderTest, ADoubleBorderRoundLinesThreeToFive) {
  doc({"", "", "    abcd", "    efgh", "    ijkl", "", ""});
  column_block(3, 5, 5, 8);
  border({kw_char('4')});
  EXPECT_EQ(shown(text()[1]), "  ╔══╗");
  for (int i = 2; i <= 4; ++i) EXPECT_EQ(shown(text()[i]).substr(0, 2), "  ") << i;
  EXPECT_EQ(shown(text()[2]), "  ║" + std::string("abcd") + "║");
  EXPECT_EQ(shown(text()[4]), "  ║ijkl║");
  EXPECT_EQ(shown(text()[5]), "  ╚══╝");
  EXPECT_EQ(ed.text.block.block_marking, 0);
  EXPECT_TRUE(ed.text.redraw_all);
}

TEST_F(BlockBorderTest, AnOddWidthPutsTheRightSideOneColumnFurther) {
  doc({"", "    abcde", ""});
  column_block(2, 5, 2, 9);
  border({kw_char('1')});
  // Left column 3, right column 11.
  EXPECT_EQ(at_cell(3, 2), border_char(0, BORDER_VERTICAL));
  EXPECT_EQ(at_cell(11, 2), border_char(0, BORDER_VERTICAL));
  EXPECT_EQ(shown(text()[0]), "  ┌───┐");
  EXPECT_EQ(at_cell(11, 1), border_char(0, BORDER_TOP_RIGHT));
}

TEST_F(BlockBorderTest, EveryKindDrawsItsPieces) {
  for (int kind = 0; kind < LINE_KINDS; ++kind) {
    doc({"", "    ab", "    cd", ""});
    column_block(2, 5, 3, 6);
    border({kw_char(static_cast<char>('1' + kind))});
    EXPECT_EQ(at_cell(3, 1), border_char(kind, BORDER_TOP_LEFT)) << kind;
    EXPECT_EQ(at_cell(5, 1), border_char(kind, BORDER_HORIZONTAL)) << kind;
    EXPECT_EQ(at_cell(7, 1), border_char(kind, BORDER_TOP_RIGHT)) << kind;
    EXPECT_EQ(at_cell(3, 2), border_char(kind, BORDER_VERTICAL)) << kind;
    EXPECT_EQ(at_cell(7, 3), border_char(kind, BORDER_VERTICAL)) << kind;
    EXPECT_EQ(at_cell(3, 4), border_char(kind, BORDER_BOTTOM_LEFT)) << kind;
    EXPECT_EQ(at_cell(7, 4), border_char(kind, BORDER_BOTTOM_RIGHT)) << kind;
    EXPECT_EQ(ed.drawing.line_kind, 0);  // the border's kind does not become the drawing kind
  }
}

TEST_F(BlockBorderTest, ABlockOnTheLastLineGetsALineBelowIt) {
  doc({"", "    ab"});
  column_block(2, 5, 2, 6);
  border({kw_char('2')});
  ASSERT_EQ(text().size(), 3u);
  EXPECT_EQ(shown(text()[2]), "  ╘═╛");
}

TEST_F(BlockBorderTest, EdgesThatCutTwoByteCharactersMoveOut) {
  const std::string ga = johab("가"_j);
  // Column 5 is the second byte of 가 (4..5); column 8 the lead byte of 가 (8..9).
  doc({"", "   " + ga + "xx" + ga, ""});
  column_block(2, 5, 2, 8);
  border({kw_char('1')});
  // Left: 5 - 1 - 2 = 2; right edge 9: h - g + 1 = 8 is even, so column 10.
  EXPECT_EQ(at_cell(2, 2), border_char(0, BORDER_VERTICAL));
  EXPECT_EQ(at_cell(10, 2), border_char(0, BORDER_VERTICAL));
  EXPECT_EQ(at_cell(2, 1), border_char(0, BORDER_TOP_LEFT));
  EXPECT_EQ(at_cell(10, 1), border_char(0, BORDER_TOP_RIGHT));
  // The border goes round the cut syllables, which stay whole.
  EXPECT_EQ(shown(text()[1]), " │가xx가│");
  EXPECT_TRUE(pairs_whole());
}

TEST_F(BlockBorderTest, ASymbolBorder) {
  doc({"", "    ab", ""});
  column_block(2, 5, 2, 6);
  ed.drawing.symbol_page = 1;  // 0xD9 row: cell (0, 2) holds 0xD9 0x32
  border({kw_char('g'), KW_RIGHT, KW_RIGHT, KW_ENTER});
  const std::string sym = "\xD9\x32";
  EXPECT_EQ(text()[0], "  " + sym + sym + sym);
  EXPECT_EQ(text()[1], "  " + sym + "ab" + sym);
  EXPECT_EQ(text()[2], "  " + sym + sym + sym);
}

struct Refusal {
  const char* what;
  std::vector<std::string> lines;
  int start_line, start_col, end_line, end_col;
  bool no_room;  // else the line is too long
};

class BlockBorderRefusal : public BlockBorderTest, public testing::WithParamInterface<Refusal> {};

TEST_P(BlockBorderRefusal, IsShownAndNothingIsDrawn) {
  const Refusal& c = GetParam();
  doc(c.lines);
  column_block(c.start_line, c.start_col, c.end_line, c.end_col);
  // Refused before the kind is asked for: the message waits for the key.
  const std::string screen = border({});
  const std::string expected = c.no_room ? johab("테두리를 그릴 여유가 없습니다."_j) : johab("너무 긴 줄이 생깁니다."_j);
  EXPECT_NE(screen.find(shown(expected)), std::string::npos) << screen;
  std::vector<std::string> lines = c.lines;
  // A block on the last line has had its empty line added.
  if (c.end_line == static_cast<int>(lines.size())) lines.push_back("");
  EXPECT_EQ(text(), lines);
}

INSTANTIATE_TEST_SUITE_P(Edges, BlockBorderRefusal,
                         testing::Values(Refusal{"starts in column 2", {"", " ab", ""}, 2, 2, 2, 3, true},
                                         Refusal{"starts on line 1", {"ab", "ab"}, 1, 3, 2, 4, true},
                                         Refusal{"ends past column 252", {"", "ab", ""}, 2, 250, 2, 253, true},
                                         Refusal{"line too long", {"", std::string(248, 'x'), ""}, 2, 5, 2, 6, false}),
                         test::NameFromWhat());

TEST_F(BlockBorderTest, TheRightBorderNeverPassesTheLineEnd) {
  // Column 4 to 252: the right side would be a pair in 254..255.
  doc({"", std::string(252, 'x'), ""});
  column_block(2, 4, 2, 252);
  border({kw_char('1')});
  EXPECT_EQ(text()[1], std::string(252, 'x'));
  EXPECT_TRUE(pairs_whole());
}

TEST_F(BlockBorderTest, NothingWithoutAColumnBlockOrWithAnotherKey) {
  doc({"", "    ab", ""});
  column_block(2, 5, 2, 6);
  ed.text.block.block_kind = BLOCK_CHAR;
  border({kw_char('1')});
  EXPECT_EQ(mem->pending_keys(), 1u);  // not even asked
  mem->reset();
  ed.text.block.block_kind = BLOCK_COLUMN;
  border({kw_char('x')});
  EXPECT_EQ(text(), (std::vector<std::string>{"", "    ab", ""}));
  border({KW_ESC});
  EXPECT_EQ(text(), (std::vector<std::string>{"", "    ab", ""}));
}

}  // namespace
}  // namespace bom::test
