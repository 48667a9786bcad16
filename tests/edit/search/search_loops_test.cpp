/*
 * Runs the find loop, the replace loop and the repeat command on small documents, and judges them
 * by the cursor, the text, the modified flag and the screen. A test first sets the document, and
 * the cursor or block if needed, then calls search_for, which reads the options against that text,
 * and then starts the loop. Keys and the screen hook must be in place before the loop runs, since
 * its dialogs read them while it is running. A dialog that finds no key left gets Esc, so a test
 * without queued keys also shows that a replacement was made without asking.
 */
#include "edit/search/search_loops.h"

#include "edit/editor/editor.h"
#include "edit/search/search_commands.h"
#include "edit/typing/line_restore.h"
#include "search_fixture.h"

namespace bom::test {
namespace {

using FindLoopTest = SearchTest;
using ReplaceLoopTest = SearchTest;

const std::string HAN = johab("한"_j);
const std::string GUL = johab("글"_j);
const std::string BOM = johab("봄"_j);
// Kept as plain source text, unlike the Johab strings above, because it is looked up in what
// screen_text() returns.
const std::string NOT_FOUND = "그런 문자열이 없는데요.";
const std::string TOO_LONG = "행이 너무 커지네요.";

TEST_F(FindLoopTest, PutsTheCursorJustAfterTheMatch) {
  doc({"first", "a " + HAN + GUL + " b"});
  search_for(HAN + GUL);
  run_find_loop(ed.text, ed.screen, ed.input, ed.ui, ed.search);
  EXPECT_EQ(line(), 2);
  EXPECT_EQ(col(), 7);
}

// The second match covers columns 2 and 3. Counting from behind the first match instead would find
// no second one.
TEST_F(FindLoopTest, NthOccurrenceCountsOverlappingMatches) {
  doc({"aaa"});
  search_for("aa", "2");
  run_find_loop(ed.text, ed.screen, ed.input, ed.ui, ed.search);
  EXPECT_EQ(col(), 4);  // the match that starts at column 2
}

// The first and last byte of a one-byte match are the same, so a search that started again on the
// last byte would count column 1 twice and stop at column 2. The real second match is in column 3.
TEST_F(FindLoopTest, NthOccurrenceOfOneByteIsNotTheSameMatchAgain) {
  doc({"a a a"});
  search_for("a", "2");
  run_find_loop(ed.text, ed.screen, ed.input, ed.ui, ed.search);
  EXPECT_EQ(col(), 4);
}

TEST_F(FindLoopTest, NthOccurrenceAcrossLines) {
  doc({BOM + " " + BOM, "x", BOM});
  search_for(BOM, "3");
  run_find_loop(ed.text, ed.screen, ed.input, ed.ui, ed.search);
  EXPECT_EQ(line(), 3);
  EXPECT_EQ(col(), 3);
}

TEST_F(FindLoopTest, MissingTextIsReportedAndTheCursorStays) {
  doc({"abc", "def"});
  // Column 2 is neither the start of the line nor the column after abc, so a cursor moved to
  // either would show.
  at(2, 1);
  search_for("abc", "3");
  keep_screen_at_wait();
  run_find_loop(ed.text, ed.screen, ed.input, ed.ui, ed.search);
  EXPECT_NE(seen.find(NOT_FOUND), std::string::npos) << seen;
  EXPECT_EQ(line(), 1);
  EXPECT_EQ(col(), 2);
}

TEST_F(FindLoopTest, BlockOnlyStopsAtTheBlocksLastLine) {
  doc({"x", "a", "b", "x"});
  ed.text.block = BlockState{BLOCK_LINE, 2, 0, 3, 0, 0, 0, 1, 0};
  search_for("x", "l");
  keep_screen_at_wait();
  run_find_loop(ed.text, ed.screen, ed.input, ed.ui, ed.search);
  EXPECT_EQ(line(), 1);
  EXPECT_EQ(col(), 1);
  search_for("b", "l");
  run_find_loop(ed.text, ed.screen, ed.input, ed.ui, ed.search);
  EXPECT_EQ(line(), 3);
}

TEST_F(FindLoopTest, RepeatFindsTheNextOneFromTheCursor) {
  doc({"ab ab", "ab"});
  search_for("ab", "g");
  // Set by hand because the loop is called directly here; repeat_search goes by this field to
  // choose what to run again.
  ed.search.last_search_op = SEARCH_OP_FIND;
  run_find_loop(ed.text, ed.screen, ed.input, ed.ui, ed.search);
  EXPECT_EQ(col(), 3);
  repeat_search(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.search);
  EXPECT_EQ(col(), 6);
  repeat_search(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.search);
  EXPECT_EQ(line(), 2);
  EXPECT_EQ(col(), 3);
}

TEST_F(FindLoopTest, RepeatDoesNothingAfterACancelledCommand) {
  doc({"ab ab"});
  // Starts as a find so that the later SEARCH_OP_NONE must come from the cancelled prompt;
  // otherwise the repeat would move the cursor to column 3.
  ed.search.last_search_op = SEARCH_OP_FIND;
  search_for("ab");
  keys({KW_ESC});
  find_text(ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.search);  // Esc at the first prompt
  EXPECT_EQ(ed.search.last_search_op, SEARCH_OP_NONE);
  repeat_search(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.search);
  EXPECT_EQ(col(), 1);
}

struct ReplaceAllCase {
  const char* name;
  std::vector<std::string> lines;
  std::string find, by;
  std::vector<std::string> want;
};

class ReplaceAll : public SearchTest, public testing::WithParamInterface<ReplaceAllCase> {};

TEST_P(ReplaceAll, EveryOccurrence) {
  const ReplaceAllCase& c = GetParam();
  doc(c.lines);
  search_for(c.find, "ga", c.by);
  run_replace_loop(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.search);
  EXPECT_EQ(text(), c.want);
  EXPECT_TRUE(pairs_whole());
  // Holds for a table row only if at least one replacement is made in it, so a case without a
  // match does not belong in the table.
  EXPECT_EQ(ed.text.doc.modified, 1);
}

// The search goes on behind the inserted text, so "aa" with a replaced by "ba" ends as "baba"
// instead of finding the new a for ever. Blanks left at the end of a line do not show in the text:
// "ab b" becomes "a". Wildcards are replaced together with the columns they cover, so "xyb"
// shrinks to one "_", and so do a whole syllable and its b.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceAll,
    testing::Values(
        ReplaceAllCase{"shorter", {"abcabc"}, "abc", "x", {"xx"}},
        ReplaceAllCase{"never_searches_the_replacement", {"aa"}, "a", "ba", {"baba"}},
        ReplaceAllCase{"removed", {"a-b-c", "-"}, "-", "", {"abc", ""}},
        // An empty line holds no blank: it stays empty and the lines after it are reached.
        ReplaceAllCase{"blanks_past_an_empty_line", {"a b", "", "c d"}, " ", "_", {"a_b", "", "c_d"}},
        ReplaceAllCase{"blanks_removed_past_an_empty_line", {"", "a b", "", "c d"}, " ", "", {"", "ab", "", "cd"}},
        // Several in one line: the line's end moves with each replacement.
        ReplaceAllCase{"blanks_left_at_the_end", {"ab b", "b"}, "b", "  ", {"a", ""}},
        ReplaceAllCase{"lengthened_several_times", {"x xx x", "xx"}, "x", "yyy", {"yyy yyyyyy yyy", "yyyyyy"}},
        ReplaceAllCase{"before_a_lone_lead_byte_at_the_end", {"a a\x88"}, "a", "bb", {"bb bb\x88"}},
        ReplaceAllCase{"hangul_by_latin", {HAN + GUL + " " + HAN}, HAN, "k", {"k" + GUL + " k"}},
        ReplaceAllCase{"latin_by_hangul", {"x y x"}, "x", BOM + BOM, {BOM + BOM + " y " + BOM + BOM}},
        ReplaceAllCase{"not_on_a_second_byte", {johab("가"_j) + "b ab"}, "ab", "Z", {johab("가"_j) + "b Z"}},
        ReplaceAllCase{"wildcards_replace_the_columns_before",
                       {"b", "xyb" + HAN + "b"},
                       "\x01\x01" "b",
                       "_",
                       {"b", "__"}}),
    [](const testing::TestParamInfo<ReplaceAllCase>& info) { return std::string(info.param.name); });

TEST_F(ReplaceLoopTest, ReplaceAllLengthensALineToExactly254Columns) {
  doc({std::string(63, 'x') + "zz", "x"});
  search_for("x", "ga", "yyyy");
  keep_screen_at_wait();
  run_replace_loop(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.search);
  EXPECT_EQ(text()[0], std::string(252, 'y') + "zz");
  EXPECT_EQ(text()[1], "yyyy");
  EXPECT_EQ(seen.find(TOO_LONG), std::string::npos);
}

// Replacements made before the refusal are kept, and the cursor stays on the line that would not
// fit. The extra first line sets that line apart from the starting one.
TEST_F(ReplaceLoopTest, ReplaceAllStopsAtALineThatWouldPass254Columns) {
  doc({"a", std::string(60, 'x'), "x"});
  search_for("x", "ga", "yyyyy");
  keep_screen_at_wait();
  run_replace_loop(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.search);
  EXPECT_NE(seen.find(TOO_LONG), std::string::npos);
  // 48 replacements fit (48 * 5 + 12 = 252); the 49th would make 256.
  EXPECT_EQ(text()[1], std::string(240, 'y') + std::string(12, 'x'));
  EXPECT_EQ(text()[2], "x");  // the loop stopped there
  EXPECT_EQ(line(), 2);
}

// Several matches in a line are replaced in the edit line and the line is
// stored once; the last line is stored too, and read again, so that
// restoring the line keeps what was replaced.
TEST_F(ReplaceLoopTest, ReplaceAllStoresEveryLineAndEndsAfterTheLastReplacement) {
  doc({"a a", "b", "a b a", "b"});
  search_for("a", "ga", "xy");
  run_replace_loop(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.search);
  const std::vector<std::string> want = {"xy xy", "b", "xy b xy", "b"};
  // Read from the store and not from the edit line, so a line that was changed but not stored is
  // noticed.
  for (std::uint16_t i = 1; i <= 4; ++i) EXPECT_EQ(ed.text.store.line_text(i), want[i - 1]) << i;
  EXPECT_EQ(line(), 3);
  // "xy b xy" ends in column 7, and the cursor stands just after the last replacement.
  EXPECT_EQ(col(), 8);
  restore_line(ed.text, ed.screen.geo);
  EXPECT_EQ(cur_text(), "xy b xy");
}

TEST_F(ReplaceLoopTest, OnlyInsideTheBlock) {
  doc({"cat", "cat cat", "cat", "cat"});
  ed.text.block = BlockState{BLOCK_CHAR, 2, 5, 3, 1, 0, 0, 1, 0};
  search_for("cat", "lan", "dog");
  run_replace_loop(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.search);
  EXPECT_EQ(text(), (std::vector<std::string>{"cat", "dog dog", "dog", "cat"}));
}

// N passes over the a in column 1 and Y replaces the one in column 3. Without the a option the
// loop then ends, leaving the cursor at column 4 and the last two untouched.
TEST_F(ReplaceLoopTest, ConfirmationNoOffersTheNextAndAnyOtherKeyReplacesOnce) {
  doc({"a a a a"});
  keys({KW_N, KW_Y});
  search_for("a", "", "b");
  run_replace_loop(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.search);
  EXPECT_EQ(cur_text(), "a b a a");
  EXPECT_EQ(col(), 4);
}

TEST_F(ReplaceLoopTest, ConfirmationShowsTheQuestionAndTheMatchInverted) {
  doc({"xx " + HAN + " yy"});
  search_for(HAN, "", "k");
  std::string shown;
  std::vector<int> inverted;
  when_keys_run_out([&] {
    // The hook may run again when further keys are wanted; the first screen is the one to keep.
    if (!shown.empty()) return;
    shown = screen_text();
    // cursor_y counts from 1, while the cells are read from row and column 0.
    const int row = ed.text.cursor.cursor_y - 1;
    for (int x = 0; x < 10; ++x) {
      BomMemCell cell{};
      mem->read_cell(x, row, &cell);
      if (cell.attributes & BOM_MEM_ATTR_INVERTED) inverted.push_back(x);
    }
  });
  run_replace_loop(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.search);
  EXPECT_NE(shown.find("새 문자열로 바꿀까요 (Y/N) ?"), std::string::npos) << shown;
  EXPECT_EQ(inverted, (std::vector<int>{3, 4}));  // the two cells of 한 at columns 4 and 5
  EXPECT_EQ(cur_text(), "xx " + HAN + " yy");     // Esc: nothing replaced
}

// N with Shift or Ctrl counts as a no as well: the two keys pass over columns 1 and 3, and Esc
// ends the loop at the third question. Nothing was replaced, so the document must not be marked as
// modified.
TEST_F(ReplaceLoopTest, EscAtTheConfirmationKeepsEarlierReplacements) {
  doc({"a a a"});
  keys({KW_SHIFT_N, KW_CTRL_N, KW_ESC});
  search_for("a", "", "b");
  run_replace_loop(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.search);
  EXPECT_EQ(cur_text(), "a a a");
  EXPECT_EQ(ed.text.doc.modified, 0);
}

// No key is queued, so a question would get Esc and leave the text as it was. Matches before and
// after the second one stay.
TEST_F(ReplaceLoopTest, NthOccurrenceWithoutAsking) {
  doc({"ab ab ab"});
  search_for("ab", "n2", "X");
  run_replace_loop(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.search);
  EXPECT_EQ(cur_text(), "ab X ab");
}

TEST_F(ReplaceLoopTest, RepeatAfterReplaceAllReplacesTheRestFromTheCursor) {
  doc({"ab", "ab", "ab"});
  search_for("ab", "a", "c");
  ed.search.last_search_op = SEARCH_OP_REPLACE;
  ed.search.search_last_line = 1;  // as if only line 1 had been in range
  run_replace_loop(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.search);
  EXPECT_EQ(text(), (std::vector<std::string>{"c", "ab", "ab"}));
  at(1, 2);
  repeat_search(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.search);
  EXPECT_EQ(text(), (std::vector<std::string>{"c", "c", "c"}));
}

TEST_F(ReplaceLoopTest, RepeatAfterAReplaceAsksAgain) {
  doc({"ab ab"});
  search_for("ab", "", "c");
  ed.search.last_search_op = SEARCH_OP_REPLACE;
  // One Y for the loop and one for the repeat; a question left without a key would get Esc and its
  // ab would remain.
  keys({KW_Y, KW_Y});
  run_replace_loop(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.search);
  repeat_search(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.search);
  EXPECT_EQ(cur_text(), "c c");
}

TEST_F(ReplaceLoopTest, MissingTextUnderReplaceAllIsReportedOnlyWithoutAnyMatch) {
  doc({"abc"});
  search_for("zz", "a", "y");
  keep_screen_at_wait();
  run_replace_loop(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.search);
  EXPECT_NE(seen.find(NOT_FOUND), std::string::npos);
}

// The option n skips the question, so the unchanged text comes from the line protection and not
// from an Esc. The match takes in both bytes of the line-drawing character.
TEST_F(ReplaceLoopTest, LineProtectionThatHoldsTheMatchLeavesTheLineAlone) {
  const std::string vertical = "\xD4\xB3";  // a line-drawing character
  doc({"ab" + vertical + "cd"});
  ed.settings().line_protect = 1;
  search_for("b" + vertical, "n", "xyz");
  keep_screen_at_wait();
  run_replace_loop(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.search);
  EXPECT_EQ(cur_text(), "ab" + vertical + "cd");
}

}  // namespace
}  // namespace bom::test

namespace bom::test {
namespace {

// Replacing every blank with nothing, the cursor past the end of an empty
// line (where a recent document's position left it): the blanks there are
// the line's filler and the loop ends.
TEST_F(ReplaceLoopTest, AllBlanksReplacedFromPastTheLineEndEnds) {
  // Column 1 is where the empty line ends and column 100 lies far past it. A blank is found at
  // both, and replacing filler with nothing would leave the same blank to be found again, so the
  // loop has to stop there without marking a change.
  for (int column : {1, 100}) {
    doc({""});
    at(column, 1);
    search_for(" ", "a", "");
    keep_screen_at_wait();
    run_replace_loop(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.search);
    EXPECT_EQ(text(), std::vector<std::string>{""}) << column;
    EXPECT_EQ(ed.text.doc.modified, 0) << column;
  }
}

}  // namespace
}  // namespace bom::test
