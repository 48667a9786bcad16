// Line drawing mode: drawing joins new lines to the lines around them, in
// every line kind; erasing takes lines away piece by piece; the cursor keeps
// to odd columns; the mode line shows the sub-mode.

#include "edit/drawing/line_drawing_mode.h"

#include <gtest/gtest.h>

#include "drawing_keys.h"
#include "edit/drawing/line_tables.h"
#include "edit/editor/editor.h"
#include "edit_fixture.h"

namespace bom::test {
namespace {

class LineDrawingTest : public EditTest {
 protected:
  // Runs the mode on the keys; Esc ends it.
  void draw(std::initializer_list<std::uint16_t> words) {
    for (std::uint16_t w : words) mem->queue_key(w, 0);
    mem->queue_key(KW_ESC, 0);
    line_drawing_mode(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.drawing);
    EXPECT_EQ(mem->pending_keys(), 0u);
  }
  // The character whose lead byte is column col of line i.
  std::uint16_t at_cell(int col, int i) const {
    const std::string line = text()[i - 1];
    if (col + 1 > static_cast<int>(line.size())) return 0;
    return code_of(std::string_view(line).substr(col - 1, 2));
  }
};

TEST_F(LineDrawingTest, ALineTurnsACornerAndTheCornerJoins) {
  doc({""});
  draw({kw_char('d'), KW_RIGHT, KW_RIGHT, KW_RIGHT, KW_DOWN});
  ASSERT_EQ(text().size(), 2u);  // moving below the last line added one
  EXPECT_EQ(shown(text()[0]), "───┐");
  EXPECT_EQ(shown(text()[1]), "      │");
  EXPECT_EQ(ed.text.doc.modified, 1);
}

TEST_F(LineDrawingTest, DOnAnEmptyPlaceShowsTheNoArmsEntry) {
  doc({""});
  draw({kw_char('d')});
  EXPECT_EQ(shown(text()[0]), "│");
}

// A box in each kind, crossed by a vertical and a horizontal line: every
// corner, tee, crossing and end is the kind's piece for its arms.
TEST_F(LineDrawingTest, ABoxCrossedByTwoLinesInEveryKind) {
  for (int kind = 0; kind < LINE_KINDS; ++kind) {
    doc({"", "", "", "", ""});
    at(3, 2);
    draw({kw_char(static_cast<char>('1' + kind)), KW_RIGHT, KW_RIGHT, KW_RIGHT, KW_RIGHT, KW_DOWN, KW_DOWN,
          KW_LEFT, KW_LEFT, KW_LEFT, KW_LEFT, KW_UP, KW_UP,
          // a vertical line through the box's middle column
          kw_char('m'), KW_UP, KW_RIGHT, KW_RIGHT, kw_char('d'), KW_DOWN, KW_DOWN, KW_DOWN, KW_DOWN,
          // a horizontal line through its middle row
          kw_char('m'), KW_LEFT, KW_LEFT, KW_LEFT, KW_UP, KW_UP, kw_char('d'), KW_RIGHT, KW_RIGHT, KW_RIGHT,
          KW_RIGHT, KW_RIGHT, KW_RIGHT});
    const std::uint8_t h = horizontal_weight(kind), v = vertical_weight(kind);
    auto piece = [&](int p) { return border_char(kind, p); };
    auto end = [&](LineArms a) { return line_table_char(kind, a); };
    struct Expect {
      int col, line;
      std::uint16_t code;
    };
    const Expect cells[] = {
        {3, 2, piece(BORDER_TOP_LEFT)},     {5, 2, piece(BORDER_HORIZONTAL)}, {7, 2, piece(BORDER_CROSS)},
        {9, 2, piece(BORDER_HORIZONTAL)},   {11, 2, piece(BORDER_TOP_RIGHT)}, {3, 3, piece(BORDER_CROSS)},
        {5, 3, piece(BORDER_HORIZONTAL)},   {7, 3, piece(BORDER_CROSS)},      {9, 3, piece(BORDER_HORIZONTAL)},
        {11, 3, piece(BORDER_CROSS)},       {3, 4, piece(BORDER_BOTTOM_LEFT)}, {7, 4, piece(BORDER_CROSS)},
        {11, 4, piece(BORDER_BOTTOM_RIGHT)}, {5, 4, piece(BORDER_HORIZONTAL)},
        {7, 1, end({0, v, 0, 0})},          {7, 5, end({v, 0, 0, 0})},
        {1, 3, end({0, 0, 0, h})},          {13, 3, end({0, 0, h, 0})},
    };
    for (const Expect& e : cells)
      EXPECT_EQ(at_cell(e.col, e.line), e.code) << "kind " << kind + 1 << " column " << e.col << " line " << e.line
                                                << ": " << shown(text()[e.line - 1]);
    EXPECT_TRUE(pairs_whole());
  }
}

TEST_F(LineDrawingTest, DrawingAcrossAVerticalLineMakesACrossing) {
  const std::string bar = pair_text(border_char(0, BORDER_VERTICAL));
  doc({"  " + bar, "  " + bar, "  " + bar});
  at(1, 2);
  draw({kw_char('d'), KW_RIGHT, KW_RIGHT});
  EXPECT_EQ(shown(text()[1]), "─┼─");
}

TEST_F(LineDrawingTest, ErasingWalksALineAway) {
  const std::string dash = pair_text(border_char(0, BORDER_HORIZONTAL));
  doc({dash + dash + dash + dash + "x"});
  draw({kw_char('e'), KW_RIGHT, KW_RIGHT, KW_RIGHT, KW_RIGHT});
  EXPECT_EQ(text()[0], "        x");

  const std::string bar = pair_text(border_char(4, BORDER_VERTICAL));
  doc({bar, bar, bar});
  draw({kw_char('e'), KW_DOWN, KW_DOWN, KW_DOWN});
  EXPECT_EQ(text(), (std::vector<std::string>{"", "", ""}));
}

TEST_F(LineDrawingTest, ErasingAGraphicCharacterBlanksIt) {
  doc({"\xD9\x41\xD4\x81z"});
  draw({kw_char('e'), KW_RIGHT});
  EXPECT_EQ(text()[0], "    z");
  EXPECT_EQ(ed.text.doc.modified, 1);
}

TEST_F(LineDrawingTest, TheCursorKeepsToOddColumnsAndWritesRepairPairs) {
  // Column 4 holds the lead byte of a syllable that spans 4 and 5.
  doc({"abc" + johab("가"_j) + "d"});
  at(2, 1);
  draw({kw_char('d')});
  // The mode started on column 1; │ went over a and b.
  EXPECT_EQ(shown(text()[0]), "│c가d");
  doc({"abc" + johab("가"_j) + "d"});
  draw({KW_RIGHT, kw_char('d')});
  // Column 3: the pair at 4..5 lost its lead byte, so its second byte is blank.
  EXPECT_EQ(shown(text()[0]), "ab│ d");
  EXPECT_TRUE(pairs_whole());
}

TEST_F(LineDrawingTest, TheRightEdgeHoldsTheCursorOnColumn253) {
  doc({""});
  at(251, 1);
  draw({KW_RIGHT, KW_RIGHT, kw_char('d')});
  EXPECT_EQ(col(), 253);
  const std::string line = text()[0];
  ASSERT_EQ(line.size(), 254u);
  EXPECT_EQ(code_of(line.substr(252, 2)), border_char(0, BORDER_VERTICAL));
}

TEST_F(LineDrawingTest, MoveModeChangesNothingAndTheModeLineShowsTheSubMode) {
  doc({"abcd"});
  std::string row0;
  BomMemCell move_label{}, draw_label{};
  when_keys_run_out([&] {
    row0 = screen_text().substr(0, screen_text().find('\n'));
    mem->read_cell(40, 0, &move_label);
    mem->read_cell(3, 0, &draw_label);
  });
  for (std::uint16_t w : {KW_RIGHT, KW_DOWN, KW_LEFT}) mem->queue_key(w, 0);
  line_drawing_mode(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.drawing);
  EXPECT_EQ(text(), (std::vector<std::string>{"abcd"}));
  EXPECT_EQ(ed.text.doc.modified, 0);
  EXPECT_NE(row0.find("[D]그리기"), std::string::npos) << row0;
  // Move mode's label is inverted, the others are not.
  EXPECT_TRUE(move_label.attributes & BOM_MEM_ATTR_INVERTED);
  EXPECT_FALSE(draw_label.attributes & BOM_MEM_ATTR_INVERTED);
}

TEST_F(LineDrawingTest, DigitsChooseTheKind) {
  doc({""});
  draw({kw_char('8'), KW_RIGHT});
  EXPECT_EQ(ed.drawing.line_kind, 7);
  EXPECT_EQ(shown(text()[0]), "━━");
}

TEST_F(LineDrawingTest, AMenuHotKeyEndsTheModeAlsoFromThePicker) {
  doc({""});
  for (std::uint16_t w : {kw_char('g'), std::uint16_t{0x2D00}, kw_char('d')}) mem->queue_key(w, 0);  // Alt+X in the picker
  line_drawing_mode(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.drawing);
  EXPECT_TRUE(ed.input.keyboard.hot_key_pending());
  EXPECT_EQ(mem->pending_keys(), 1u);  // the d after it is not the mode's
  EXPECT_EQ(text(), (std::vector<std::string>{""}));
}

TEST_F(LineDrawingTest, GraphicModeStampsThePickedSymbol) {
  doc({""});
  ed.drawing.symbol_page = 1;
  ed.drawing.symbol_row = 3;
  ed.drawing.symbol_col = 8;
  draw({kw_char('g'), KW_ENTER, KW_RIGHT, KW_DOWN});
  EXPECT_EQ(text()[0], "\xD9\x68\xD9\x68");
  EXPECT_EQ(text()[1], "  \xD9\x68");
  EXPECT_EQ(ed.drawing.graphic_char, 0x68D9);
}

}  // namespace
}  // namespace bom::test
