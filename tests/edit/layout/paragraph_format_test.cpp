/*
 * Reflows marked lines into one paragraph, and aligns or moves blocks of lines, checking the
 * resulting text together with the block, cursor and modified flag. A test loads lines with doc,
 * sets margins, marks a line block and then calls the formatter; doc and the block are set again
 * before a second run in the same test. Johab text takes one column per byte, so string sizes
 * stand for widths throughout.
 */
#include "edit/layout/paragraph_format.h"

#include "edit/editor/editor.h"
#include "edit/layout/block_align.h"
#include "edit/layout/move_lines.h"
#include "edit_fixture.h"

namespace bom::test {
namespace {

const std::string HAN = johab("한"_j);
const std::string GUL = johab("글"_j);

class ParagraphTest : public EditTest {
 protected:
  void margins(int left, int right, int indent = 2, int unit = FORMAT_BY_CHAR, int spacing = 0) {
    Settings& s = ed.settings();
    s.left_margin = static_cast<std::uint16_t>(left);
    s.right_margin = static_cast<std::uint16_t>(right);
    s.first_line_indent = static_cast<std::int16_t>(indent);
    s.format_unit = static_cast<std::uint16_t>(unit);
    s.line_spacing = static_cast<std::uint16_t>(spacing);
  }
  // The columns stay 0 because a line block covers whole lines; first and last are both inside it.
  void line_block(int first, int last) {
    ed.text.block =
        BlockState{BLOCK_LINE, static_cast<std::uint16_t>(first), 0, static_cast<std::uint16_t>(last), 0, 0, 0, 1, 0};
  }
  // Every line's display width (columns).
  static int width(const std::string& s) { return static_cast<int>(s.size()); }
};

TEST_F(ParagraphTest, DefaultsIndentTheFirstLineAndJustifyTheOthers) {
  std::vector<std::string> lines;
  for (int i = 0; i < 6; ++i) lines.push_back("the quick brown fox jumps over the lazy dog");
  doc(lines);
  margins(4, 75);
  line_block(1, 6);
  format_paragraph(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui);
  const std::vector<std::string> out = text();
  ASSERT_GE(out.size(), 3u);
  // Left margin 4 plus indent 2 gives column 6, so five spaces come first; later lines start at
  // column 4 after three.
  EXPECT_EQ(out[0].find_first_not_of(' '), 5u);  // column 6
  for (std::size_t i = 1; i < out.size(); ++i) EXPECT_EQ(out[i].find_first_not_of(' '), 3u) << i;
  // The last line is left out, because the end of a paragraph is not stretched to the right
  // margin.
  for (std::size_t i = 0; i + 1 < out.size(); ++i) EXPECT_EQ(width(out[i]), 75) << out[i];
  EXPECT_LE(width(out.back()), 75);
  EXPECT_EQ(ed.text.block.block_start_line, 1);
  // The block's end follows the new number of lines, so the marked area still covers the whole
  // paragraph.
  EXPECT_EQ(ed.text.block.block_end_line, out.size());
  EXPECT_EQ(ed.text.block.block_kind, BLOCK_LINE);
  // The cursor lands on the first character of the paragraph, behind the indent.
  EXPECT_EQ(line(), 1);
  EXPECT_EQ(col(), 6);
  EXPECT_EQ(ed.text.doc.modified, 1);
}

// A line ending in a lone lead byte would get the next line's text after
// it: such a paragraph is left as it is, with a message; as the last line
// it keeps the byte at the paragraph's end.
TEST_F(ParagraphTest, ALoneLeadByteIsNeverJoinedToTheNextLine) {
  margins(1, 75);
  const std::vector<std::string> lines{"caf\xE9", "au lait"};
  doc(lines);
  line_block(1, 2);
  std::string shown;
  // The screen is copied from inside the hook, while the message is still on it; after the call
  // there may be nothing left to read.
  when_keys_run_out([&] { shown = screen_text(); });
  format_paragraph(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui);
  EXPECT_EQ(text(), lines);
  EXPECT_NE(shown.find("줄 끝에 홀로 남은 바이트 뒤에는 쓸 수 없습니다."), std::string::npos) << shown;
  doc({"au lait", "caf\xE9"});
  line_block(1, 2);
  format_paragraph(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui);
  // The two leading spaces are the default indent from margin 1; the lone byte is harmless here
  // because no text follows it.
  EXPECT_EQ(text(), (std::vector<std::string>{"  au lait caf\xE9"}));
}

TEST_F(ParagraphTest, HangulAndLatinBetweenMargins10And60) {
  std::string hangul_words;
  for (int i = 0; i < 30; ++i) hangul_words += HAN + GUL + HAN + " ";
  doc({"before", hangul_words, "Latin words in between, " + hangul_words, "after"});
  // Columns 10 to 60 hold 51. Seven hangul words of 6 columns with 6 spaces take 48, so justifying
  // has to spread 3 more.
  margins(10, 60, 0, FORMAT_BY_WORD);
  line_block(2, 3);
  format_paragraph(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui);
  const std::vector<std::string> out = text();
  EXPECT_EQ(out.front(), "before");
  EXPECT_EQ(out.back(), "after");
  // The first and last lines lie outside the block and are skipped.
  for (std::size_t i = 1; i + 1 < out.size(); ++i) {
    const std::string& l = out[i];
    EXPECT_EQ(l.find_first_not_of(' '), 9u) << l;
    EXPECT_LE(width(l), 60) << l;
    // out.size() - 2 is the paragraph's last line, which is only held to the limit checked above.
    if (i + 2 < out.size()) {
      EXPECT_EQ(width(l), 60) << l;  // justified
    }
    // never a word cut: every word is whole
    for (std::size_t p = l.find_first_not_of(' '); p < l.size();) {
      // p and q bracket one word. A search that finds nothing gives npos, which is larger than any
      // size and so ends the loop.
      std::size_t q = l.find(' ', p);
      if (q == std::string::npos) q = l.size();
      const std::string word = l.substr(p, q - p);
      EXPECT_TRUE(word == HAN + GUL + HAN || word == "Latin" || word == "words" || word == "in" ||
                  word == "between,")
          << "'" << word << "' in " << l;
      p = l.find_first_not_of(' ', q);
    }
  }
  // The words come out in order, none lost.
  std::string joined;
  // Rebuilds the text with one space after each word, which undoes both the line breaks and the
  // widened gaps. The input ends in a space too, so the two can be compared directly.
  for (std::size_t i = 1; i + 1 < out.size(); ++i) {
    std::string l = out[i];
    for (std::size_t p = l.find_first_not_of(' '); p != std::string::npos;) {
      std::size_t q = l.find(' ', p);
      joined += l.substr(p, q == std::string::npos ? std::string::npos : q - p) + " ";
      p = q == std::string::npos ? q : l.find_first_not_of(' ', q);
    }
  }
  EXPECT_EQ(joined, hangul_words + "Latin words in between, " + hangul_words);
}

TEST_F(ParagraphTest, ATwoByteCharacterAtTheRightMarginGoesToTheNextLine) {
  // Column 10 is the margin: ab + 4 pairs end at 10 only by splitting one.
  doc({"abc" + HAN + HAN + HAN + HAN});
  margins(1, 10, 0, FORMAT_BY_CHAR);
  line_block(1, 1);
  format_paragraph(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui);
  // abc and three pairs end at column 9, and the fourth pair would need columns 10 and 11, so it
  // moves down whole. With no space in the line to widen, column 10 stays empty.
  EXPECT_EQ(text(), (std::vector<std::string>{"abc" + HAN + HAN + HAN, HAN}));
}

TEST_F(ParagraphTest, JustifyingALineOfHangulWithOneSpace) {
  doc({HAN + HAN + HAN + " " + GUL + GUL + GUL + GUL + GUL + GUL});
  margins(1, 20, 0, FORMAT_BY_WORD);
  line_block(1, 1);
  format_paragraph(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui);
  // 19 columns with one gap, broken when the joining space reaches column
  // 21: the one gap takes the missing column.
  EXPECT_EQ(text(), (std::vector<std::string>{HAN + HAN + HAN + "  " + GUL + GUL + GUL + GUL + GUL + GUL}));
  // 한 글글 takes 7 columns, and the next word needs a space and 16 more, 24 in all against a margin
  // of 20, so the line breaks there.
  doc({HAN + " " + GUL + GUL + " " + GUL + GUL + GUL + GUL + GUL + GUL + GUL + GUL});
  line_block(1, 1);
  format_paragraph(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui);
  // First line 한 글글: 7 columns, one gap takes the 13 missing columns.
  EXPECT_EQ(text()[0], HAN + std::string(14, ' ') + GUL + GUL);
  EXPECT_EQ(width(text()[0]), 20);
}

TEST_F(ParagraphTest, PunctuationNeverStartsALineAloneWhenBreakingByCharacters) {
  // Nine letters fill the margin exactly and would leave the full stop alone on the next line, so
  // the i goes down with it. The first line then stays at 8 columns, having no gap to stretch.
  doc({"abcdefghi."});
  margins(1, 9, 0, FORMAT_BY_CHAR);
  line_block(1, 1);
  format_paragraph(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui);
  EXPECT_EQ(text(), (std::vector<std::string>{"abcdefgh", "i."}));
}

TEST_F(ParagraphTest, RaggedLeavesLinesUnjustifiedAndSpacingAddsEmptyLines) {
  doc({"aa bb cc dd ee ff"});
  margins(1, 8, 0, FORMAT_BY_WORD_RAGGED, 1);
  line_block(1, 1);
  format_paragraph(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui);
  // "aa bb cc" is exactly 8 columns wide. A spacing of 1 puts one empty line between the two lines
  // and none after the last.
  EXPECT_EQ(text(), (std::vector<std::string>{"aa bb cc", "", "dd ee ff"}));
}

TEST_F(ParagraphTest, ALongWordIsBrokenAtTheMarginWhenBreakingByWords) {
  doc({"x " + std::string(25, 'w')});
  margins(1, 10, 0, FORMAT_BY_WORD);
  line_block(1, 1);
  format_paragraph(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui);
  // The 25 letters do not fit behind x, so x stands alone without padding, and the word is cut
  // into 10, 10 and 5.
  EXPECT_EQ(text(), (std::vector<std::string>{"x", std::string(10, 'w'), std::string(10, 'w'), std::string(5, 'w')}));
}

TEST_F(ParagraphTest, BlankLinesInsideTheBlockJoinOneParagraph) {
  // An empty line does not end the paragraph: it adds nothing, and its neighbours are joined by a
  // single space.
  doc({"one", "", "two", "three"});
  margins(1, 40, 0);
  line_block(1, 4);
  format_paragraph(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui);
  EXPECT_EQ(text(), (std::vector<std::string>{"one two three"}));
}

TEST_F(ParagraphTest, NegativeIndentBeyondTheMarginStartsAtColumnOne) {
  doc({"abc"});
  // 3 - 5 would be column -2, so the start is held at column 1.
  margins(3, 40, -5);
  line_block(1, 1);
  format_paragraph(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui);
  EXPECT_EQ(text(), (std::vector<std::string>{"abc"}));
}

TEST_F(ParagraphTest, TooManyLinesLeavesEverythingAsItWas) {
  // Only 2 lines are free. The 200 letters at 10 columns need 20 lines in place of one, 19 more
  // than before, so the formatter has to refuse.
  std::vector<std::string> lines(ed.text.store.max_lines - 2, "x");
  lines[0] = std::string(200, 'a');
  doc(lines);
  // at takes the column first and then the line, as the checks on line() and col() below show.
  at(2, 5);
  margins(1, 10, 0);
  line_block(1, 1);
  const BlockState block = ed.text.block;
  std::string seen;
  when_keys_run_out([&] {
    // Keeps the first screen only, since the hook may run again after the message has gone.
    if (seen.empty()) seen = screen_text();
  });
  format_paragraph(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui);
  EXPECT_NE(seen.find("너무 많은 행이 있는 문서네요."), std::string::npos) << seen;
  EXPECT_EQ(text(), lines);
  EXPECT_EQ(ed.text.store.line_count, lines.size());
  // The slot behind the last line must still be empty, so no part of the refused paragraph is left
  // in the table.
  EXPECT_EQ(ed.text.store.line_table.get(lines.size() + 1u), nullptr);
  EXPECT_EQ(ed.text.block.block_start_line, block.block_start_line);
  EXPECT_EQ(ed.text.block.block_shown, 1);
  EXPECT_EQ(line(), 5);
  EXPECT_EQ(col(), 2);
  // A refused format must not mark the document as changed.
  EXPECT_EQ(ed.text.doc.modified, 0);
}

TEST_F(ParagraphTest, UndeleteBringsTheOldLinesBack) {
  doc({"aa bb", "cc", "end"});
  margins(1, 40, 0);
  line_block(1, 2);
  format_paragraph(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui);
  ASSERT_EQ(text(), (std::vector<std::string>{"aa bb cc", "end"}));
  // Formatting puts both replaced lines where undelete finds them. Two calls bring them back in
  // their old order above the formatted line, which itself stays.
  ed.text.store.undelete_line();
  ed.text.store.undelete_line();
  EXPECT_EQ(text(), (std::vector<std::string>{"aa bb", "cc", "aa bb cc", "end"}));
}

TEST_F(ParagraphTest, BlockMenuTurnsTheBlockIntoLinesAndTakesTheKey) {
  doc({"abc", "de"});
  ed.text.block = BlockState{BLOCK_CHAR, 1, 2, 2, 1, 0, 0, 1, 0};
  // The low byte is the character, 0x72 for r, and the high byte is the keyboard's scan code.
  mem->queue_key(0x1372, 0);  // r
  align_block_menu(ed);
  EXPECT_EQ(ed.text.block.block_kind, BLOCK_LINE);
  // No margins are set here, so the settings the fixture starts with apply: 72 + 3 and 73 + 2 both
  // end at column 75.
  EXPECT_EQ(text(), (std::vector<std::string>{std::string(72, ' ') + "abc", std::string(73, ' ') + "de"}));
}

TEST_F(ParagraphTest, BlockMenuOtherKeyDoesNothingButKeepsTheLineBlock) {
  doc({"abc"});
  ed.text.block = BlockState{BLOCK_CHAR, 1, 1, 1, 2, 0, 0, 1, 0};
  mem->queue_key(0x2D78, 0);  // x
  align_block_menu(ed);
  // The character block becomes a line block even when the key picks no alignment, while the text
  // and modified stay as they were.
  EXPECT_EQ(ed.text.block.block_kind, BLOCK_LINE);
  EXPECT_EQ(text(), (std::vector<std::string>{"abc"}));
  EXPECT_EQ(ed.text.doc.modified, 0);
}

struct BlockAlignCase {
  const char* name;
  void (*align)(Editor&);
  std::string line;
  std::string want;
};

// Built on ParagraphTest so that the cases can use its margins and line_block.
class BlockAlign : public ParagraphTest, public testing::WithParamInterface<BlockAlignCase> {};

TEST_P(BlockAlign, EachLine) {
  const BlockAlignCase& c = GetParam();
  doc({"top", c.line});
  margins(4, 75);
  line_block(2, 2);
  c.align(ed);
  EXPECT_EQ(text()[1], c.want);
  // The line above the block shows that alignment keeps to the marked lines.
  EXPECT_EQ(text()[0], "top");
}

// Unlike the alignment of a single line, a block line that does not fit stays as it is, leading
// spaces included: 75 and 73 characters exceed the 72 columns between margins 4 and 75, and 252
// behind three spaces would make 255.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlockAlign,
    testing::Values(BlockAlignCase{"right", align_block_right, "  abc", std::string(72, ' ') + "abc"},
                    BlockAlignCase{"right_too_long_stays", align_block_right, "  " + std::string(75, 'x'),
                                   "  " + std::string(75, 'x')},
                    BlockAlignCase{"left", align_block_left, "      " + HAN, "   " + HAN},
                    BlockAlignCase{"left_too_long_stays", align_block_left, " " + std::string(252, 'x'),
                                   " " + std::string(252, 'x')},
                    BlockAlignCase{"center", align_block_center, "ab", std::string(38, ' ') + "ab"},
                    BlockAlignCase{"center_too_wide_stays", align_block_center, std::string(73, 'x'),
                                   std::string(73, 'x')},
                    BlockAlignCase{"blank_stays_empty", align_block_right, "", ""}),
    [](const testing::TestParamInfo<BlockAlignCase>& info) { return std::string(info.param.name); });

TEST_F(ParagraphTest, MoveLinesAboveRotatesTheBlockUpOrDown) {
  doc({"1", "2", "3", "4", "5"});
  line_block(4, 5);
  move_lines_above(ed.text, ed.screen.geo, 2);
  EXPECT_EQ(text(), (std::vector<std::string>{"1", "4", "5", "2", "3"}));
  EXPECT_EQ(ed.text.block.block_start_line, 2);
  EXPECT_EQ(ed.text.block.block_end_line, 3);
  EXPECT_EQ(line(), 2);
  // The cursor's line goes back into the store before the next move rearranges the lines.
  ed.text.store.store_edit_line();
  // 6 is one past the last of five lines, which moves the block to the end: two lines before 6
  // start at 4.
  move_lines_above(ed.text, ed.screen.geo, 6);
  EXPECT_EQ(text(), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(ed.text.block.block_start_line, 4);
  move_lines_above(ed.text, ed.screen.geo, 5);  // already there
  EXPECT_EQ(text(), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
}

}  // namespace
}  // namespace bom::test
