/*
 * Checks the commands that delete at the cursor: by word, by character, to the end of the line and
 * backwards. A test loads lines with doc, puts the cursor with at(column, line), both counted from
 * 1, and calls a command on ed; then it compares the text and, where they matter, the cursor and
 * the block marks. Columns count bytes, so a Hangul syllable takes two, and a joined line may not
 * pass column 254.
 */
#include "edit/typing/deleting.h"
#include "edit/typing/typing.h"
#include "edit_fixture.h"

namespace bom::test {
namespace {

using DeletingTest = EditTest;

const std::string GA = johab("가"_j);
const std::string BAR = std::string("\xD4\xB3");

struct WordCase {
  const char* name;
  std::string line;
  // Cursor column before the deletion and also the one expected after it, since the word is taken
  // from the cursor rightwards.
  int col;
  std::string want;
};

class DeleteWord : public EditTest, public testing::WithParamInterface<WordCase> {};

TEST_P(DeleteWord, TakesAWordAndItsBlanksOrOneDelimiter) {
  const WordCase& p = GetParam();
  doc({p.line, "next"});
  at(p.col, 1);
  delete_word(ed);
  EXPECT_EQ(cur_text(), p.want);
  EXPECT_EQ(col(), p.col);
  EXPECT_TRUE(pairs_whole());
}

// 같 has the second byte 0x7B, the left brace: it is still part of the word.
const std::string GAT = johab("같"_j);

// Text left of the cursor stays: in "abcdef gh" at column 3, "cdef" and the blank go, which leaves
// "ab" and "gh" side by side. A delimiter goes alone, so "a,,b" at column 2 loses one comma.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteWord,
    testing::Values(WordCase{"word_and_blanks", "abc  def", 1, "def"},
                    WordCase{"one_parenthesis", "(x", 1, "x"},
                    WordCase{"delimiters_one_at_a_time", "a,,b", 2, "a,b"},
                    WordCase{"word_up_to_a_delimiter", "ab.cd", 1, ".cd"},
                    WordCase{"middle_of_word", "abcdef gh", 3, "abgh"},
                    WordCase{"hangul_word", GAT + GA + " x", 1, "x"},
                    WordCase{"control_bytes_are_word", "a\tb c", 1, "c"}),
    [](const testing::TestParamInfo<WordCase>& info) { return std::string(info.param.name); });

TEST_F(DeletingTest, HangulSecondByteMayLookLikeADelimiter) { ASSERT_EQ(GAT[1], '{'); }

TEST_F(DeletingTest, DeleteWordAtTheEndJoinsTheNextLineAtTheCursor) {
  doc({"abc", "def", "ghi"});
  at(6, 1);
  ed.text.block.block_kind = BLOCK_CHAR;
  ed.text.block.block_start_line = 2;
  ed.text.block.block_start_col = 2;
  ed.text.block.block_end_line = 3;
  ed.text.block.block_end_col = 2;
  delete_word(ed);
  // "abc" ends at column 3 and the cursor is on 6, so two blanks fill columns 4 and 5 and "def"
  // starts at 6. That takes the "e" from column 2 to 7.
  EXPECT_EQ(text(), (std::vector<std::string>{"abc  def", "ghi"}));
  EXPECT_EQ(col(), 6);
  EXPECT_EQ(ed.text.block.block_start_line, 1);  // on "e", which moved up behind the cursor
  EXPECT_EQ(ed.text.block.block_start_col, 7);
  EXPECT_EQ(ed.text.block.block_end_line, 2);
  EXPECT_TRUE(ed.text.redraw_all);
  EXPECT_TRUE(ed.text.store.undelete_ring.empty());  // the joined line is not an undeletable line
}

TEST_F(DeletingTest, JoiningAMuchTooLongLineIsRefusedWithAMessage) {
  doc({"abc", std::string(250, 'x')});
  // From column 8 the joined text would end at 7 + 250 = 257, past column 254.
  at(8, 1);
  std::string shown;
  // The screen is copied while the message waits for a key.
  when_keys_run_out([&] { shown = screen_text(); });
  delete_char(ed);
  EXPECT_EQ(text(), (std::vector<std::string>{"abc", std::string(250, 'x')}));
  EXPECT_NE(shown.find("너무 긴 줄이 생깁니다."), std::string::npos) << shown;
}

// A line ending in a lone lead byte takes nothing after it: a byte joined
// there would become its second byte. An empty next line still goes.
TEST_F(DeletingTest, NoJoinPutsTextAfterALoneLeadByte) {
  const std::vector<std::string> lines{"caf\xE9", "au lait"};
  for (const bool from_below : {false, true}) {
    doc(lines);
    if (from_below) at(1, 2);
    else at(5, 1);
    std::string shown;
    when_keys_run_out([&] { shown = screen_text(); });
    if (from_below) delete_left(ed);
    else delete_char(ed);
    EXPECT_EQ(text(), lines) << from_below;
    // The keys run out at the first message only.
    if (!from_below) {
      EXPECT_NE(shown.find("줄 끝에 홀로 남은 바이트 뒤에는 쓸 수 없습니다."), std::string::npos) << shown;
    }
  }
  doc({"caf\xE9", "", "x"});
  // Column 9 is past the end, yet no blanks may be stored up to it: the first would become the
  // second byte of the lone lead byte.
  at(9, 1);
  delete_char(ed);
  EXPECT_EQ(text(), (std::vector<std::string>{"caf\xE9", "x"}));
  at(1, 2);
  delete_left(ed);
  doc({"caf\xE9", ""});
  at(1, 2);
  delete_left(ed);
  EXPECT_EQ(text(), (std::vector<std::string>{"caf\xE9"}));
}

TEST_F(DeletingTest, DeleteCharOnTheLastLinesEndDoesNothing) {
  doc({"abc"});
  at(4, 1);
  delete_char(ed);
  EXPECT_EQ(text(), (std::vector<std::string>{"abc"}));
}

TEST_F(DeletingTest, DeleteCharTakesAWholePair) {
  doc({"a" + GA + "b"});
  // The pair fills columns 2 and 3. Losing just its second byte would leave the lead byte to pair
  // with "b".
  at(2, 1);
  delete_char(ed);
  EXPECT_EQ(cur_text(), "ab");
  EXPECT_TRUE(pairs_whole());
}

TEST_F(DeletingTest, DeleteToEndOfLineStopsAtALineCharacterWhenProtected) {
  doc({"abc" + BAR + "def"});
  at(2, 1);
  ed.settings().line_protect = 1;
  delete_to_eol(ed);
  // "bc" turns into two blanks instead of closing up, which keeps the line character on columns 4
  // and 5.
  EXPECT_EQ(cur_text(), "a  " + BAR + "def");
  ed.settings().line_protect = 0;
  delete_to_eol(ed);
  EXPECT_EQ(cur_text(), "a");
}

TEST_F(DeletingTest, BackspaceTakesTheCharacterOrPairBeforeTheCursor) {
  doc({"a" + GA + "b"});
  at(4, 1);
  delete_left(ed);
  EXPECT_EQ(cur_text(), "ab");
  EXPECT_EQ(col(), 2);
  delete_left(ed);
  EXPECT_EQ(cur_text(), "b");
  EXPECT_EQ(col(), 1);
  EXPECT_TRUE(pairs_whole());
}

TEST_F(DeletingTest, BackspaceInLeadingBlanksOutdentsToALineAbove) {
  doc({"top", "    four", "        eight"});
  at(9, 3);
  delete_left(ed);
  EXPECT_EQ(cur_text(), "    eight");
  EXPECT_EQ(col(), 5);
  delete_left(ed);
  EXPECT_EQ(cur_text(), "eight");
  EXPECT_EQ(col(), 1);
}

TEST_F(DeletingTest, BackspaceInColumnOneJoinsTheLineAbove) {
  doc({"abc", "def", "ghi"});
  at(1, 2);
  ed.text.block.block_kind = BLOCK_CHAR;
  ed.text.block.block_start_line = 2;
  ed.text.block.block_start_col = 2;
  ed.text.block.block_end_line = 3;
  ed.text.block.block_end_col = 1;
  delete_left(ed);
  EXPECT_EQ(text(), (std::vector<std::string>{"abcdef", "ghi"}));
  EXPECT_EQ(line(), 1);
  EXPECT_EQ(col(), 4);
  EXPECT_EQ(ed.text.block.block_start_line, 1);
  EXPECT_EQ(ed.text.block.block_start_col, 5);
  EXPECT_EQ(ed.text.block.block_end_line, 2);
  EXPECT_TRUE(ed.text.store.undelete_ring.empty());

  at(1, 1);
  delete_left(ed);  // line 1: nothing to join
  EXPECT_EQ(text(), (std::vector<std::string>{"abcdef", "ghi"}));
}

TEST_F(DeletingTest, BackspaceRefusesATooLongJoinSilently) {
  // 200 + 55 = 255 is one column too many, while 200 + 54 = 254 just fits and leaves the cursor on
  // 201, the first joined byte.
  doc({std::string(200, 'a'), std::string(55, 'b')});
  at(1, 2);
  delete_left(ed);
  EXPECT_EQ(line(), 2);
  EXPECT_EQ(text(), (std::vector<std::string>{std::string(200, 'a'), std::string(55, 'b')}));
  doc({std::string(200, 'a'), std::string(54, 'b')});
  at(1, 2);
  delete_left(ed);
  EXPECT_EQ(text(), (std::vector<std::string>{std::string(200, 'a') + std::string(54, 'b')}));
  EXPECT_EQ(col(), 201);
}

}  // namespace
}  // namespace bom::test
