#include "edit/typing/word_motion.h"

#include "edit/editor/editor.h"
#include "edit_fixture.h"

namespace bom::test {
namespace {

using WordMotionTest = EditTest;

TEST_F(WordMotionTest, WordRightStopsAfterTheLastWordThenGoesToTheNextText) {
  doc({"one two, three  ", "", "", "    next"});
  std::vector<std::pair<int, int>> stops;
  for (int i = 0; i < 5; ++i) {
    word_right(ed.text, ed.screen.geo);
    stops.emplace_back(line(), col());
  }
  EXPECT_EQ(stops, (std::vector<std::pair<int, int>>{{1, 5}, {1, 10}, {1, 15}, {4, 5}, {4, 9}}));
  word_right(ed.text, ed.screen.geo);  // the last line's end: nothing more
  EXPECT_EQ(line(), 4);
  EXPECT_EQ(col(), 9);
}

TEST_F(WordMotionTest, WordLeftGoesToWordStartsThenToTheEndOfTheLineAbove) {
  doc({"first line", "", "    one, two"});
  at(13, 3);
  std::vector<std::pair<int, int>> stops;
  for (int i = 0; i < 4; ++i) {
    word_left(ed.text, ed.screen.geo);
    stops.emplace_back(line(), col());
  }
  // From the indented line's first word: past the empty line to the end of line 1.
  EXPECT_EQ(stops, (std::vector<std::pair<int, int>>{{3, 10}, {3, 5}, {1, 11}, {1, 7}}));
  at(1, 1);
  word_left(ed.text, ed.screen.geo);
  EXPECT_EQ(line(), 1);
  EXPECT_EQ(col(), 1);
}

TEST_F(WordMotionTest, HangulBytesBelongToWords) {
  // The second byte of 한 is 0x61 ('a') and of 글 0x69: they never split a word.
  const std::string word = johab("한글"_j);
  ASSERT_EQ(word.size(), 4u);
  doc({word + " " + word + "ab.cd"});
  word_right(ed.text, ed.screen.geo);
  EXPECT_EQ(col(), 6);
  word_right(ed.text, ed.screen.geo);
  EXPECT_EQ(col(), 13);  // after "한글ab" and the full stop
  word_left(ed.text, ed.screen.geo);
  EXPECT_EQ(col(), 6);
  word_left(ed.text, ed.screen.geo);
  EXPECT_EQ(col(), 1);
}

TEST_F(WordMotionTest, SeparatorsOnlyBeforeTheCursorGoToTheFirstText) {
  doc({"  ...  abc"});
  at(6, 1);
  word_left(ed.text, ed.screen.geo);
  EXPECT_EQ(col(), 3);
}

}  // namespace
}  // namespace bom::test
