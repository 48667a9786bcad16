/*
 * Checks how the option text of a search becomes flags and an occurrence number, and how a search
 * then sets up its range and pattern. The parameterised cases pass a string straight to
 * read_search_options and need no document. The ParseOptionsTest cases go through search_for and
 * read the outcome from ed.search, so the document, cursor and block marks must be in place before
 * that call.
 */
#include "edit/search/search_options.h"

#include "search_fixture.h"

namespace bom::test {
namespace {

struct OptionCase {
  const char* name;
  std::string options;
  std::uint8_t flags;
  std::uint32_t occurrence;
};

class ReadOptions : public testing::TestWithParam<OptionCase> {};

TEST_P(ReadOptions, LettersAndDigits) {
  const OptionCase& c = GetParam();
  const SearchOptions got = read_search_options(c.options);
  EXPECT_EQ(got.flags, c.flags);
  EXPECT_EQ(got.occurrence, c.occurrence);
}

// Digits are gathered into one number whatever letters stand between them, so 2l5 gives 25 plus
// the block flag. No digits and a plain 0 both give 1. In the Hangul case the second byte of 가 is
// an 'a', which must not count as the option letter.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadOptions,
    testing::Values(OptionCase{"empty", "", 0, 1},
                    OptionCase{"g3u_any_case", "g3u", SEARCH_GLOBAL | SEARCH_IGNORE_CASE, 3},
                    OptionCase{"G3U", "G3U", SEARCH_GLOBAL | SEARCH_IGNORE_CASE, 3},
                    OptionCase{"digits_anywhere", "2l5", SEARCH_IN_BLOCK, 25},
                    OptionCase{"every_letter", "aglnuw", 0x3F, 1},
                    OptionCase{"unknown_letters_ignored", "xyz?b", 0, 1},
                    OptionCase{"zero_is_one", "0", 0, 1},
                    OptionCase{"leading_zeros", "007", 0, 7},
                    OptionCase{"past_16_bits_not_wrapped", "70000", 0, 70000},
                    OptionCase{"eleven_digits_held_at_largest", "99999999999", 0, 4294967295u},
                    OptionCase{"hangul_ignored", johab("가"_j) + "n", SEARCH_NO_ASK, 1}),
    [](const testing::TestParamInfo<OptionCase>& info) { return std::string(info.param.name); });

using ParseOptionsTest = SearchTest;

TEST_F(ParseOptionsTest, RangeRunsFromTheCursorToTheEnd) {
  doc({"one", "two", "three"});
  at(3, 2);
  search_for("o", "u");
  EXPECT_EQ(ed.search.search_line, 2);
  EXPECT_EQ(ed.search.search_col, 3);
  EXPECT_EQ(ed.search.search_last_line, 3);
  EXPECT_STREQ(ed.search.search_options.data(), "U");  // upper-cased in place
}

TEST_F(ParseOptionsTest, GlobalStartsAtTheTop) {
  doc({"one", "two", "three"});
  at(3, 2);
  search_for("o", "g");
  EXPECT_EQ(ed.search.search_line, 1);
  EXPECT_EQ(ed.search.search_col, 1);
}

TEST_F(ParseOptionsTest, BlockOnlyTakesTheBlocksWholeLinesAfterGlobal) {
  doc({"one", "two", "three", "four"});
  at(2, 4);
  ed.text.block.block_kind = BLOCK_CHAR;
  ed.text.block.block_start_line = 2;
  ed.text.block.block_start_col = 3;
  ed.text.block.block_end_line = 3;
  ed.text.block.block_end_col = 2;
  ed.text.block.block_shown = 1;
  search_for("o", "gl");
  EXPECT_EQ(ed.search.search_line, 2);
  EXPECT_EQ(ed.search.search_col, 1);
  EXPECT_EQ(ed.search.search_last_line, 3);
}

TEST_F(ParseOptionsTest, BlockOnlyWithoutAShownBlockIsIgnored) {
  doc({"one", "two", "three"});
  at(2, 2);
  search_for("o", "l");
  EXPECT_EQ(ed.search.search_line, 2);
  EXPECT_EQ(ed.search.search_col, 2);
  EXPECT_EQ(ed.search.search_last_line, 3);
}

TEST_F(ParseOptionsTest, CaseFoldingUpperCasesLatinOnly) {
  // The second byte of 가 is 0x61, an 'a' when read alone.
  const std::string ga = johab("가"_j);
  ASSERT_EQ(ga[1], 'a');
  // Folding byte by byte would turn the 0x61 inside 가 into 0x41 and so change the syllable.
  search_for("ab" + ga + "c", "u");
  const SearchState& s = ed.search;
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(s.search_pattern.data()), s.pattern_length), "AB" + ga + "C");
}

TEST_F(ParseOptionsTest, LeadingWildcardsLeaveThePatternAndMoveTheStart) {
  doc({"abc"});
  // The literal is split because a hex escape takes in every hex digit that follows, and b is one.
  search_for("\x01\x01" "b");
  const SearchState& s = ed.search;
  EXPECT_EQ(s.lead_skip, 2);
  EXPECT_EQ(s.pattern_length, 1);
  EXPECT_EQ(s.search_pattern[0], 'b');
  // The cursor is at column 1 and two wildcards are skipped, so the search for b starts at 1 + 2 =
  // 3.
  EXPECT_EQ(s.search_col, 3);
}

}  // namespace
}  // namespace bom::test
