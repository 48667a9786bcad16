/*
 * Tests the search at two levels: a table of cases looks through one line of bytes, and the later
 * tests walk a stored document line by line. The table goes through two helpers that build a
 * search state from a pattern and option letters and then search from a given column. The document
 * tests call find_next repeatedly on the editor's own state, which carries the position from one
 * call to the next. Columns start at 1 and count bytes, so a Korean syllable takes two. The table
 * expects the column where a match begins, while the document tests see the column of its last
 * byte.
 */
#include "edit/search/find_next.h"

#include "search_fixture.h"

namespace bom::test {
namespace {

// A search state for one pattern; flags as the option letters give them.
SearchState state_for(const std::string& text, const std::string& options = "") {
  SearchState s;
  std::copy(text.begin(), text.end(), s.search_text.begin());
  // The length marks where the pattern ends, so a pattern may hold any byte; the text has to fit
  // the search_text array, as the copy does not check it.
  s.search_length = static_cast<std::uint16_t>(text.size());
  s.search_flags = read_search_options(options).flags;
  // Comes last because it is given nothing but s: text, length and flags must be in place by then.
  make_search_pattern(s);
  return s;
}

int find(const std::string& pattern, const std::string& line, int from = 1, const std::string& options = "") {
  const SearchState s = state_for(pattern, options);
  // The start moves right by lead_skip to leave room for leading wildcards: with two of them the b
  // in column 1 of "b" cannot match, while the one in column 3 of "bxb" can.
  return find_in_line(s, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(line.data()), line.size()),
                      from + s.lead_skip);
}

const std::string GA = johab("가"_j);    // 0x88 0x61: its second byte reads as 'a'
const std::string HAN = johab("한"_j);
const std::string GUL = johab("글"_j);
const std::string BOM = johab("봄"_j);

struct FindCase {
  const char* name;
  std::string pattern;
  std::string line;
  std::string options;
  int from;
  // With leading wildcards this is the column after them: two wildcards and b in "bxb" give 3, not
  // 1.
  int want;  // first column of the match, 0 for none
};

class FindInLine : public testing::TestWithParam<FindCase> {};

TEST_P(FindInLine, FirstAcceptableMatch) {
  const FindCase& c = GetParam();
  EXPECT_EQ(find(c.pattern, c.line, c.from, c.options), c.want);
}

// Under w the two scripts differ: Hangul beside a Latin word counts as its boundary, but a Latin
// letter beside a Hangul word does not. A blank is found at column 6 of "ab" because columns past
// the text count as blanks. The wildcard literals are split before the b since "\x01b" would be
// read as the single byte 0x1B.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindInLine,
    testing::Values(
        FindCase{"plain", "cd", "abcdef", "", 1, 3},
        FindCase{"from_the_start_column", "ab", "abab", "", 2, 3},
        FindCase{"absent", "xy", "abcdef", "", 1, 0},
        FindCase{"overlapping_from_last_byte", "aa", "aaa", "", 2, 2},
        FindCase{"not_from_a_second_byte", "ab", GA + "b", "", 1, 0},
        FindCase{"second_byte_then_a_real_match", "ab", GA + "b ab", "", 1, 5},
        FindCase{"hangul", GUL, HAN + GUL, "", 1, 3},
        FindCase{"hangul_only_itself_under_u", GA, "xA" + GA, "u", 1, 3},
        FindCase{"case_sensitive_without_u", "abc", "ABC abc", "", 1, 5},
        FindCase{"u_folds_latin", "abc", "xaBc", "u", 1, 2},
        FindCase{"u_pattern_upper", "ABC", "xabc", "u", 1, 2},
        FindCase{"u_never_folds_a_second_byte", "A", GA, "u", 1, 0},
        FindCase{"w_between_spaces", "cat", "a cat.", "w", 1, 3},
        FindCase{"w_line_start", "cat", "cat food", "w", 1, 1},
        FindCase{"w_not_inside", "cat", "concat", "w", 1, 0},
        FindCase{"w_not_prefix", "cat", "cats", "w", 1, 0},
        FindCase{"w_second_word", "cat", "concat cat", "w", 1, 8},
        FindCase{"w_digits_are_word", "cat", "1cat", "w", 1, 0},
        FindCase{"w_latin_next_to_hangul", "cat", HAN + "cat" + GUL, "w", 1, 3},
        FindCase{"w_hangul_after_space", BOM, "a " + BOM + " b", "w", 1, 3},
        FindCase{"w_hangul_inside_hangul_word", BOM, HAN + BOM, "w", 1, 0},
        FindCase{"w_hangul_before_hangul", BOM, BOM + HAN, "w", 1, 0},
        FindCase{"w_hangul_next_to_latin_letter", BOM, "a" + BOM, "w", 1, 0},
        FindCase{"w_hangul_before_delimiter", BOM, "(" + BOM + ").", "w", 1, 2},
        FindCase{"w_rejected_then_found", "ab", "abc ab", "w", 1, 5},
        FindCase{"spaces_past_the_line_end", " ", "ab", "", 6, 6},
        FindCase{"wildcards_need_columns_before", "\x01\x01" "b", "bxb", "", 1, 3},
        FindCase{"wildcards_at_the_start", "\x01\x01" "b", "b", "", 1, 0},
        FindCase{"wildcards_never_begin_on_a_second_byte", "\x01" "b", GA + "b", "", 1, 0},
        FindCase{"wildcard_over_a_whole_pair", "\x01\x01" "b", GA + "b", "", 1, 3},
        FindCase{"only_wildcards_find_nothing", "\x01\x01", "abc", "", 1, 0}),
    [](const testing::TestParamInfo<FindCase>& info) { return std::string(info.param.name); });

using FindNextTest = SearchTest;

TEST_F(FindNextTest, GoesLineByLineAndReportsTheLastByte) {
  doc({"abc", "xx" + HAN, HAN});
  search_for(HAN);
  ASSERT_EQ(find_next(ed.search, ed.text.store), 1);
  EXPECT_EQ(ed.search.search_line, 2);
  EXPECT_EQ(ed.search.search_col, 4);
  ASSERT_EQ(find_next(ed.search, ed.text.store), 1);  // from its last byte: the next line
  EXPECT_EQ(ed.search.search_line, 3);
  EXPECT_EQ(ed.search.search_col, 2);
  EXPECT_EQ(find_next(ed.search, ed.text.store), 0);
}

TEST_F(FindNextTest, AMatchNeverSpansTwoLines) {
  doc({"ab", "cd"});
  search_for("bc");
  EXPECT_EQ(find_next(ed.search, ed.text.store), 0);
}

TEST_F(FindNextTest, StopsAtTheLastLineOfTheRange) {
  doc({"a", "b", "x"});
  search_for("x");
  ed.search.search_last_line = 2;
  EXPECT_EQ(find_next(ed.search, ed.text.store), 0);
}

}  // namespace
}  // namespace bom::test
