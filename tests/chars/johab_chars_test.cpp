#include "chars/johab_chars.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "chars/korean_literal.h"

namespace bom {
namespace {

constexpr int COLUMNS = 254;

// An exploded line buffer of 254 columns: the text, spaces after it, kinds.
struct Exploded {
  std::array<std::uint8_t, COLUMNS> text;
  std::array<ByteKind, COLUMNS> kinds;

  explicit Exploded(std::string_view line) {
    text.fill(' ');
    std::copy(line.begin(), line.end(), text.begin());
    auto bytes = std::span<const std::uint8_t>(text.data(), line.size());
    kinds.fill(kSecondByte);  // so that a column the rule forgets shows up
    compute_kinds(bytes, kinds);
  }
  LineColumns columns() const { return {text, kinds}; }
  std::vector<int> kinds_of(std::size_t n) const { return {kinds.begin(), kinds.begin() + n}; }
};

std::string raw(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out.push_back(static_cast<char>(v));
  return out;
}

TEST(JohabChars, KindsFollowTheTwoByteRule) {
  struct Case {
    std::string line;
    std::vector<int> kinds;  // of the text columns and one column after
  };
  const Case cases[] = {
      {raw({0xB0, 0x41}), {1, 2, 0}},  // the 0x41 is a second byte, not the letter A
      {"A" + std::string("한글"_j.view()) + "b", {0, 1, 2, 1, 2, 0, 0}},
      {raw({0x80, 0x80, 0x80}), {1, 2, 0, 0}},  // a lead byte closing the text is a one-byte character
      {raw({0x7F, 0x20, 0x09}), {0, 0, 0, 0}},
      {"", {0}},
  };
  for (const Case& c : cases) {
    Exploded line(c.line);
    EXPECT_EQ(line.kinds_of(c.kinds.size()), c.kinds) << c.line;
    for (std::size_t i = c.line.size(); i < COLUMNS; ++i) ASSERT_EQ(line.kinds[i], kSingleByte) << i;
  }
}

TEST(JohabChars, LeadByteInTheLastColumnIsAOneByteCharacter) {
  std::string line(253, 'x');
  line += static_cast<char>(0xC8);
  Exploded exploded(line);
  EXPECT_EQ(exploded.kinds[252], kSingleByte);
  EXPECT_EQ(exploded.kinds[253], kSingleByte);
  EXPECT_EQ(next_line_char_col(exploded.columns(), 254), 255);

  // A text longer than the buffer is classified only as far as the buffer goes.
  std::array<std::uint8_t, 4> text{0x41, 0x88, 0x61, 0x88};
  std::array<ByteKind, 3> kinds{};
  compute_kinds(text, kinds);
  EXPECT_EQ(kinds, (std::array<ByteKind, 3>{kSingleByte, kLeadByte, kSecondByte}));
}

TEST(JohabChars, ByteClasses) {
  EXPECT_FALSE(is_lead_byte(0x7F));
  EXPECT_TRUE(is_lead_byte(0x80));
  EXPECT_TRUE(is_lead_byte(0xFF));
  for (int byte = 0; byte < 256; ++byte) {
    bool alnum = (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
    EXPECT_EQ(is_word_byte(static_cast<std::uint8_t>(byte)), alnum) << byte;
  }
  EXPECT_FALSE(is_hanja_lead(0xDF));
  EXPECT_TRUE(is_hanja_lead(0xE0));
  EXPECT_TRUE(is_hanja_lead(0xF9));
}

TEST(JohabChars, WordDelimiters) {
  const std::uint8_t expected[24] = {0x23, 0x3C, 0x3E, 0x2C, 0x3B, 0x2E, 0x28, 0x29, 0x5B, 0x5D, 0x7B, 0x7D,
                                     0x7E, 0x60, 0x5E, 0x27, 0x2A, 0x2B, 0x2D, 0x2F, 0x24, 0x25, 0x3A, 0x22};
  ASSERT_EQ(WORD_DELIMITERS.size(), 24u);
  for (std::size_t i = 0; i < 24; ++i) EXPECT_EQ(static_cast<std::uint8_t>(WORD_DELIMITERS[i]), expected[i]) << i;
  EXPECT_EQ(WORD_END_DELIMITERS, " " + std::string(WORD_DELIMITERS));
  EXPECT_TRUE(is_word_delimiter('#'));
  EXPECT_FALSE(is_word_delimiter(' '));
  EXPECT_TRUE(is_word_end_delimiter(' '));
  EXPECT_FALSE(is_word_delimiter('!'));
  EXPECT_FALSE(is_word_delimiter('_'));
  EXPECT_FALSE(is_word_end_delimiter(0));
}

TEST(JohabChars, LineCharRanges) {
  struct Case {
    std::uint8_t lead, second;
    bool line_char;
  };
  const Case cases[] = {
      {0xD4, 0xB3, true},  {0xD4, 0xDA, true},  {0xD4, 0xB2, false}, {0xD4, 0xDB, false},
      {0xDB, 0xA1, true},  {0xDB, 0xE4, true},  {0xDB, 0xA0, false}, {0xDB, 0xE5, false},
      {0xB3, 0xD4, false},  // bytes swapped: the lead byte is the low byte of the code
      {0xD5, 0xC4, false}, {0xDA, 0xA1, false},
  };
  for (const Case& c : cases) EXPECT_EQ(is_line_char(char_code(c.lead, c.second)), c.line_char) << int(c.lead) << " " << int(c.second);
  EXPECT_EQ(char_code(0xD4, 0xB3), 0xB3D4);
  int count = 0;
  for (unsigned code = 0; code < 0x10000; ++code) count += is_line_char(static_cast<std::uint16_t>(code));
  EXPECT_EQ(count, 40 + 68);
}

TEST(JohabChars, BlankAndWordScans) {
  Exploded line("ab  " + std::string("한"_j.view()) + " ,. ");
  auto text = std::span<const std::uint8_t>(line.text);
  // Columns: a b _ _ 한(5,6) _ , . _ and spaces to 254.
  EXPECT_FALSE(rest_is_blank(text, 1));
  EXPECT_FALSE(rest_is_blank(text, 9));
  EXPECT_TRUE(rest_is_blank(text, 10));
  EXPECT_TRUE(rest_is_blank(text, 254));
  EXPECT_TRUE(rest_is_blank(text, 255));

  EXPECT_FALSE(no_word_from(text, 3));  // the syllable follows
  EXPECT_FALSE(no_word_from(text, 6));  // its second byte is above 0x7F too
  EXPECT_TRUE(no_word_from(text, 7));   // only blanks and punctuation remain

  EXPECT_TRUE(no_word_upto(text, 0));
  EXPECT_FALSE(no_word_upto(text, 1));
  EXPECT_FALSE(no_word_upto(text, 4));  // b at column 2
  Exploded punct(" ,;ab");
  EXPECT_TRUE(no_word_upto(std::span<const std::uint8_t>(punct.text), 3));
  EXPECT_FALSE(no_word_upto(std::span<const std::uint8_t>(punct.text), 4));
}

TEST(JohabChars, WordColumns) {
  Exploded line(raw({'x', '-', 0xB0, 0x41, ' '}));
  std::vector<bool> word;
  for (int col = 1; col <= 5; ++col) word.push_back(is_word_column(line.columns(), col));
  EXPECT_EQ(word, (std::vector<bool>{true, false, true, true, false}));
  EXPECT_FALSE(is_word_column(line.columns(), 0));
  EXPECT_FALSE(is_word_column(line.columns(), 255));
}

TEST(JohabChars, NextLineCharCol) {
  // 가 at 1-2, a at 3, ─ (own) at 4-5, the KS ─ at 6-7.
  Exploded line(raw({0x88, 0x61, 'a', 0xD4, 0xC4, 0xDB, 0xA1}));
  EXPECT_EQ(next_line_char_col(line.columns(), 1), 4);
  EXPECT_EQ(next_line_char_col(line.columns(), 4), 4);
  EXPECT_EQ(next_line_char_col(line.columns(), 5), 6);  // the second byte of a pair is stepped over
  EXPECT_EQ(next_line_char_col(line.columns(), 7), 255);
  EXPECT_EQ(next_line_char_col(Exploded("plain text").columns(), 1), 255);

  // The pair is read from its lead byte: 0xD4 as a second byte does not start one.
  Exploded shifted(raw({0x88, 0xD4, 0xC4, 0x41}));
  EXPECT_EQ(next_line_char_col(shifted.columns(), 1), 255);
}

struct Document {
  std::vector<std::string> lines;  // line 1 first
  LineTextSource source() const {
    return [this](int index) {
      const std::string& line = lines.at(static_cast<std::size_t>(index - 1));
      return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(line.data()), line.size());
    };
  }
};

TEST(JohabChars, LineHasLineChar) {
  Document doc{{"plain", raw({'a', 0xD4, 0xB3}), raw({0x88, 0xD4, 0xC4}), raw({0xDB, 0xE4}), raw({0xDB})}};
  std::vector<bool> found;
  for (int i = 1; i <= 5; ++i) found.push_back(line_has_line_char(doc.source(), i));
  EXPECT_EQ(found, (std::vector<bool>{false, true, false, true, false}));
}

TEST(JohabChars, IndentOfLineAbove) {
  Document doc{{"", "    four", "", "", "x", "  two", "", "here"}};
  struct Case {
    int index, indent;
  };
  const Case cases[] = {{1, 1}, {2, 1}, {3, 5}, {5, 5}, {6, 1}, {7, 3}, {8, 3}};
  for (const Case& c : cases) EXPECT_EQ(indent_of_line_above(doc.source(), c.index), c.indent) << c.index;
}

TEST(JohabChars, IndentBelow) {
  Document doc{{"  two", "      six", "", "    four", "        eight", "here"}};
  struct Case {
    int col, index, indent;
  };
  const Case cases[] = {
      {9, 6, 5},  // line 5 (9) is not smaller; line 4 (5) is
      {5, 6, 3},  // lines 5, 4 and 2 are not smaller than 5; line 1 (3) is
      {3, 6, 1},  // none smaller than 3
      {8, 4, 7},  // the empty line 3 is skipped, line 2 (7) qualifies
      {8, 1, 1},  // nothing above line 1
      {10, 2, 3},
  };
  for (const Case& c : cases) EXPECT_EQ(indent_below(doc.source(), c.col, c.index), c.indent) << c.col << " " << c.index;
}

}  // namespace
}  // namespace bom
