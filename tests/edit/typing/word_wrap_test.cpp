/*
 * Checks that typing past the right margin breaks the line at a blank, and where the text, the
 * cursor and the marked block end up. Each test sets up a document, puts the cursor in it with at
 * (column first, then line), types through the fixture and reads the result back from the editor.
 * The margins set in SetUp apply unless a test changes them before typing.
 */
#include "edit/typing/word_wrap.h"
#include "edit_fixture.h"

namespace bom::test {
namespace {

class WordWrapTest : public EditTest {
 protected:
  void SetUp() override {
    EditTest::SetUp();
    ed.settings().length_limit = 1;
    ed.settings().left_margin = 1;
    ed.settings().right_margin = 20;
  }
};

TEST_F(WordWrapTest, TypingPastTheMarginMovesTheWordToANewLine) {
  // 19 columns: three letters would make 22, past the margin at 20, so dddd moves down with them
  // and the blank before it is dropped.
  doc({"aaaa bbbb cccc dddd"});
  at(20, 1);
  type("eee");
  EXPECT_EQ(text(), (std::vector<std::string>{"aaaa bbbb cccc", "ddddeee"}));
  EXPECT_EQ(line(), 2);
  EXPECT_EQ(col(), 8);  // after the e just typed
  EXPECT_TRUE(ed.text.redraw_all);
}

TEST_F(WordWrapTest, TheNewLineIsIndentedToTheLeftMargin) {
  ed.settings().left_margin = 4;
  // Three blanks of indent and 17 columns of text fill column 20, so x is the 21st; the new line
  // starts at column 4, again behind three blanks.
  doc({"   aaaa bbbb cccc dd"});
  at(21, 1);
  type("x");
  EXPECT_EQ(text(), (std::vector<std::string>{"   aaaa bbbb cccc", "   ddx"}));
  EXPECT_EQ(line(), 2);
  EXPECT_EQ(col(), 7);
}

TEST_F(WordWrapTest, TheWordGoesInFrontOfAShortNextLine) {
  doc({"aaaa bbbb cccc ddddd", "ee ff"});
  at(21, 1);
  type("x");
  EXPECT_EQ(text(), (std::vector<std::string>{"aaaa bbbb cccc", "dddddx ee ff"}));
  EXPECT_EQ(line(), 2);
  // dddddx fills columns 1 to 6, so the cursor stands on the blank put in before ee.
  EXPECT_EQ(col(), 7);
}

// Text ending in a lone lead byte (a file's line cut after it) takes a line
// of its own: in front of the next line the blank after it would become its
// second byte.
TEST_F(WordWrapTest, AWordEndingInALoneLeadByteGetsALineOfItsOwn) {
  doc({"aaaa bbbb cccc dddd\xE9", "ee ff"});
  at(1, 1);
  type("x");
  EXPECT_EQ(text(), (std::vector<std::string>{"xaaaa bbbb cccc", "dddd\xE9", "ee ff"}));
  EXPECT_TRUE(pairs_whole());
}

TEST_F(WordWrapTest, AnEmptyNextLineStaysBetweenTheParagraphs) {
  doc({"aaaa bbbb cccc ddddd", "", "next"});
  at(21, 1);
  type("x");
  EXPECT_EQ(text(), (std::vector<std::string>{"aaaa bbbb cccc", "dddddx", "", "next"}));
}

TEST_F(WordWrapTest, TypingInsideTheFirstPartKeepsTheCursorThere) {
  doc({"aaaa bbbb cccc dddde"});
  at(3, 1);
  // The line overflows at its end although the typing is at column 3: dddde moves and the cursor
  // stays behind its x.
  type("x");
  EXPECT_EQ(text(), (std::vector<std::string>{"aaxaa bbbb cccc", "dddde"}));
  EXPECT_EQ(line(), 1);
  EXPECT_EQ(col(), 4);
}

TEST_F(WordWrapTest, OneWordWiderThanTheMarginsBreaksAfterIt) {
  // No blank lies within the 20 columns, so the break falls at the first one after the word, at
  // column 23.
  doc({std::string(22, 'a') + " b"});
  at(25, 1);
  type("c");
  EXPECT_EQ(text(), (std::vector<std::string>{std::string(22, 'a'), "bc"}));
  doc({std::string(30, 'a')});
  at(31, 1);
  type("c");  // nothing to break at: the line just grows
  EXPECT_EQ(text(), (std::vector<std::string>{std::string(31, 'a').replace(30, 1, "c")}));
}

TEST_F(WordWrapTest, WrappingDropsTheBlock) {
  doc({"aaaa bbbb cccc ddddd"});
  ed.text.block.block_kind = BLOCK_CHAR;
  ed.text.block.block_start_line = ed.text.block.block_end_line = 1;
  ed.text.block.block_start_col = 1;
  ed.text.block.block_end_col = 3;
  ed.text.block.block_shown = 1;
  at(21, 1);
  type("x");
  EXPECT_EQ(ed.text.block.block_start_line, 0);
  EXPECT_EQ(ed.text.block.block_shown, 0);
}

TEST_F(WordWrapTest, HangulWordsWrapWhole) {
  const std::string word = johab("한글"_j);
  // Four words of 4 bytes and three blanks; the two bytes of the next syllable make 21.
  doc({word + " " + word + " " + word + " " + word});  // 19 columns
  at(20, 1);
  EXPECT_EQ(type_syllable(johab("봄"_j)), 1);
  EXPECT_EQ(text(), (std::vector<std::string>{word + " " + word + " " + word, word + johab("봄"_j)}));
  EXPECT_EQ(line(), 2);
  EXPECT_EQ(col(), 7);
  EXPECT_TRUE(pairs_whole());
}

}  // namespace
}  // namespace bom::test
