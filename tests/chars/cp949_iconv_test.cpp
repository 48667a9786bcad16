// The CP949 conversion checked both ways against glibc's CP949 converter, for
// every two-byte code of either side.

#include <gtest/gtest.h>

#include "chars/cp949_conversion.h"
#include "chars/johab_hangul.h"
#include "chars/ks_conversion.h"
#include "iconv_codec.h"

namespace bom {
namespace {

using test::IconvCodec;

std::uint16_t read_pair(std::uint16_t cp949, unsigned& blanks) {
  std::uint8_t pair[2] = {static_cast<std::uint8_t>(cp949 >> 8), static_cast<std::uint8_t>(cp949)};
  cp949_line_to_johab(pair, 2, blanks);
  return static_cast<std::uint16_t>(pair[0] << 8 | pair[1]);
}

class Cp949Iconv : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(to_johab_.ok() && to_cp949_.ok()) << "glibc iconv lacks CP949 or JOHAB"; }
  IconvCodec to_johab_{"JOHAB", "CP949"};
  IconvCodec to_cp949_{"CP949", "JOHAB"};
};

TEST_F(Cp949Iconv, EveryModernSyllableBothWays) {
  for (char32_t s = 0xAC00; s <= 0xD7A3; ++s) {
    const std::uint16_t johab = johab_of_hangul(s);
    const auto theirs = to_cp949_.convert_code(johab);
    ASSERT_TRUE(theirs) << std::hex << johab;
    ASSERT_EQ(cp949_of_johab(johab), *theirs) << std::hex << johab;
    unsigned blanks = 0;
    ASSERT_EQ(read_pair(*theirs, blanks), johab) << std::hex << *theirs;
    ASSERT_EQ(blanks, 0u);
  }
}

TEST_F(Cp949Iconv, EveryCp949CodeReadsAsIconvReadsIt) {
  int agreed = 0, kept = 0;
  for (unsigned lead = 0x81; lead <= 0xFE; ++lead)
    for (unsigned second = 0x41; second <= 0xFE; ++second) {
      const auto code = static_cast<std::uint16_t>(lead << 8 | second);
      const auto theirs = to_johab_.convert_code(code);
      unsigned blanks = 0;
      const std::uint16_t ours = read_pair(code, blanks);
      if (theirs) {
        EXPECT_EQ(ours, *theirs) << std::hex << code;
        EXPECT_EQ(blanks, 0u) << std::hex << code;
        ++agreed;
      } else if (blanks == 0) {
        // The empty cells of the KS rows (and the rows KS leaves to users):
        // read by the row rule, they are written back as they were.
        EXPECT_EQ(cp949_of_johab(ours), code) << std::hex << code;
        ++kept;
      } else {
        // Any other code iconv does not read is the full-width space, counted.
        EXPECT_EQ(ours, JOHAB_FALLBACK) << std::hex << code;
      }
    }
  EXPECT_GT(agreed, 8822 + 8000);
  EXPECT_LT(kept, 300);
}

TEST_F(Cp949Iconv, EveryJohabCodeWritesAsIconvWritesIt) {
  for (unsigned code = 0x8000; code <= 0xFFFF; ++code) {
    const auto johab = static_cast<std::uint16_t>(code);
    const auto theirs = to_cp949_.convert_code(johab);
    if (theirs) {
      EXPECT_EQ(cp949_of_johab(johab), *theirs) << std::hex << johab;
    } else if ((johab >> 8) < 0xD4) {
      // Incomplete syllables and unused codes of the syllable area.
      EXPECT_EQ(cp949_of_johab(johab), 0) << std::hex << johab;
    }
  }
}

TEST(Cp949Lines, AWholeLineBothWaysKeepsItsLength) {
  // "똠 햏 뷁 한글" in CP949, the first three outside KS X 1001.
  const std::uint8_t cp949[] = {0x8C, 0x63, ' ', 0xC1, 0x64, ' ', 0x94, 0xEE, ' ', 0xC7, 0xD1, 0xB1, 0xDB, 'x'};
  std::uint8_t line[sizeof cp949];
  std::copy(std::begin(cp949), std::end(cp949), line);
  unsigned blanks = 0;
  ASSERT_EQ(cp949_line_to_johab(line, sizeof line, blanks), sizeof line);
  EXPECT_EQ(blanks, 0u);
  EXPECT_EQ(line[0] << 8 | line[1], johab_of_hangul(U'똠'));
  EXPECT_EQ(line[3] << 8 | line[4], johab_of_hangul(U'햏'));
  EXPECT_EQ(line[6] << 8 | line[7], johab_of_hangul(U'뷁'));
  std::uint8_t back[sizeof cp949];
  EXPECT_EQ(line_to_cp949(line, sizeof line, back, blanks), sizeof line);
  EXPECT_EQ(blanks, 0u);
  EXPECT_TRUE(std::equal(std::begin(back), std::end(back), std::begin(cp949)));
  EXPECT_EQ(cp949_blank_count(line, sizeof line), 0u);
  // A syllable without an initial has no CP949 form: a counted blank.
  const std::uint8_t vowel_first[] = {0x84, 0x65};  // fill initial, ㅏ, ㄱ
  EXPECT_EQ(cp949_blank_count(vowel_first, 2), 1u);
  EXPECT_EQ(line_to_cp949(vowel_first, 2, back, blanks), 2u);
  EXPECT_EQ(blanks, 1u);
  EXPECT_EQ(back[0] << 8 | back[1], WANSUNG_FALLBACK);
}

}  // namespace
}  // namespace bom
