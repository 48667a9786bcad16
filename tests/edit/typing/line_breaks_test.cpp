#include "edit/typing/line_breaks.h"

#include "edit/editor/editor.h"
#include "edit_fixture.h"

namespace bom::test {
namespace {

using LineBreaksTest = EditTest;

const std::string BAR = std::string("\xD4\xB3");

TEST_F(LineBreaksTest, EnterSplitsTheLineInInsertMode) {
  doc({"abcdef", "last"});
  at(4, 1);
  new_line(ed);
  EXPECT_EQ(text(), (std::vector<std::string>{"abc", "def", "last"}));
  EXPECT_EQ(line(), 2);
  EXPECT_EQ(col(), 1);
  EXPECT_TRUE(ed.text.redraw_all);
}

TEST_F(LineBreaksTest, EnterWithAutoIndentIndentsLikeTheTextAbove) {
  ed.settings().auto_indent = 1;
  doc({"    abcdef", "last"});
  at(8, 1);
  new_line(ed);
  EXPECT_EQ(text(), (std::vector<std::string>{"    abc", "    def", "last"}));
  EXPECT_EQ(line(), 2);
  EXPECT_EQ(col(), 5);
  // At column 1 the line above becomes empty: the indentation comes from
  // further up, and goes in front of the moved text's own blanks.
  at(1, 2);
  new_line(ed);
  EXPECT_EQ(text(), (std::vector<std::string>{"    abc", "", "        def", "last"}));
  EXPECT_EQ(col(), 5);
}

TEST_F(LineBreaksTest, AutoIndentNeverMakesTheLineTooLong) {
  ed.settings().auto_indent = 1;
  doc({std::string(10, ' ') + "x", std::string(250, 'b')});
  at(1, 2);
  new_line(ed);  // an indentation of 11 would pass column 254: the text starts at 5
  const std::vector<std::string> lines = text();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2], std::string(4, ' ') + std::string(250, 'b'));
  EXPECT_EQ(col(), 5);
}

TEST_F(LineBreaksTest, EnterInOverwriteModeOnlyMoves) {
  ed.settings().insert_mode = 0;
  doc({"abcdef", "   next"});
  at(4, 1);
  new_line(ed);
  EXPECT_EQ(text(), (std::vector<std::string>{"abcdef", "   next"}));
  EXPECT_EQ(line(), 2);
  EXPECT_EQ(col(), 1);
  ed.settings().auto_indent = 1;
  at(4, 1);
  new_line(ed);
  EXPECT_EQ(col(), 4);
  new_line(ed);  // the last line: a new one is added
  EXPECT_EQ(text(), (std::vector<std::string>{"abcdef", "   next", ""}));
  EXPECT_EQ(line(), 3);
}

TEST_F(LineBreaksTest, EnterDoesNotSplitProtectedLineDrawings) {
  ed.settings().line_protect = 1;
  doc({"ab" + BAR + "cd", "xyz"});
  at(2, 1);
  new_line(ed);
  EXPECT_EQ(text(), (std::vector<std::string>{"ab" + BAR + "cd", "xyz"}));
  EXPECT_EQ(line(), 2);
  EXPECT_EQ(col(), 2);
  new_line(ed);  // no line character at or after the cursor, none below: a split
  EXPECT_EQ(text(), (std::vector<std::string>{"ab" + BAR + "cd", "x", "yz"}));
}

TEST_F(LineBreaksTest, TabFollowsTheWordsOfTheLineAbove) {
  doc({"one two   three", "x"});
  at(2, 2);
  follow_upper_line(ed.settings(), ed.text, ed.screen.geo);
  EXPECT_EQ(col(), 5);
  EXPECT_EQ(cur_text(), "x");  // blanks after the text are not stored
  follow_upper_line(ed.settings(), ed.text, ed.screen.geo);
  EXPECT_EQ(col(), 11);
  follow_upper_line(ed.settings(), ed.text, ed.screen.geo);  // the last word above: to the end of its text
  EXPECT_EQ(col(), 16);
  follow_upper_line(ed.settings(), ed.text, ed.screen.geo);  // no longer line above and text before the cursor: no move
  EXPECT_EQ(col(), 16);

  doc({"one two   three", "xy"});
  at(2, 2);
  follow_upper_line(ed.settings(), ed.text, ed.screen.geo);
  EXPECT_EQ(cur_text(), "x   y");  // insert mode opens the columns
  EXPECT_EQ(col(), 5);
  ed.settings().insert_mode = 0;
  doc({"one two   three", "xy"});
  at(2, 2);
  follow_upper_line(ed.settings(), ed.text, ed.screen.geo);
  EXPECT_EQ(cur_text(), "xy");
  EXPECT_EQ(col(), 5);
}

TEST_F(LineBreaksTest, TabInABlankLineGoesToTheIndentationAbove) {
  doc({"  ab", "        "});
  at(7, 2);
  follow_upper_line(ed.settings(), ed.text, ed.screen.geo);
  EXPECT_EQ(col(), 3);
  at(1, 1);
  follow_upper_line(ed.settings(), ed.text, ed.screen.geo);  // line 1: nothing
  EXPECT_EQ(col(), 1);
}

}  // namespace
}  // namespace bom::test
