// Our conversion checked against glibc's EUC-KR and JOHAB converters. The two
// agree on every code iconv knows except the KS Hangul letters (row 0xA4,
// 0xA1..0xD3): we map that row by the symbol-row arithmetic like any other
// symbol row (KS 0xA4 0xA1 <-> Johab 0xDA 0xA1), iconv to the Johab lone
// letters (0x88 0x41 for ㄱ), which we do not convert.

#include <gtest/gtest.h>

#include <set>

#include "chars/ks_conversion.h"
#include "iconv_codec.h"

namespace bom {
namespace {

using test::IconvCodec;

bool is_ks_letter(std::uint16_t ks) { return ks >= 0xA4A1 && ks <= 0xA4D3; }

class KsIconv : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(to_johab_.ok() && to_euc_kr_.ok()) << "glibc iconv lacks EUC-KR or JOHAB";
  }
  IconvCodec to_johab_{"JOHAB", "EUC-KR"};
  IconvCodec to_euc_kr_{"EUC-KR", "JOHAB"};
};

TEST_F(KsIconv, AllSyllablesBothWays) {
  for (std::size_t i = 0; i < SYLLABLE_COUNT; ++i) {
    auto ks = static_cast<std::uint16_t>(((0xB0 + i / 94) << 8) | (0xA1 + i % 94));
    ASSERT_EQ(to_johab_.convert_code(ks), SyllableTable[i]) << i;
    ASSERT_EQ(to_euc_kr_.convert_code(SyllableTable[i]), ks) << i;
    ASSERT_EQ(johab_of_wansung(ks), SyllableTable[i]) << i;
    ASSERT_EQ(wansung_of_johab(SyllableTable[i]), ks) << i;
  }
}

TEST_F(KsIconv, KsCodesAgreeExceptTheLetterRow) {
  int compared = 0, letters = 0;
  for (unsigned a = 0xA1; a <= 0xFE; ++a)
    for (unsigned b = 0xA1; b <= 0xFE; ++b) {
      auto ks = static_cast<std::uint16_t>(a << 8 | b);
      auto theirs = to_johab_.convert_code(ks);
      if (!theirs) continue;  // a cell iconv leaves unassigned
      ++compared;
      if (is_ks_letter(ks)) {
        ++letters;
        EXPECT_EQ(johab_of_wansung(ks), 0xDA00 | b) << std::hex << ks;
        EXPECT_NE(*theirs, 0xDA00 | b) << std::hex << ks;
      } else {
        EXPECT_EQ(johab_of_wansung(ks), *theirs) << std::hex << ks;
      }
    }
  EXPECT_EQ(letters, 51);
  EXPECT_GT(compared, 8000);  // nearly every cell of KS C 5601 (glibc adds the later euro and registered signs)
}

TEST_F(KsIconv, JohabCodesAgreeExceptTheLoneLetters) {
  std::set<std::uint16_t> lone_letters;
  for (std::uint16_t ks = 0xA4A1; ks <= 0xA4D3; ++ks) lone_letters.insert(*to_johab_.convert_code(ks));
  ASSERT_EQ(lone_letters.size(), 51u);
  EXPECT_TRUE(lone_letters.count(0x8841));  // ㄱ
  EXPECT_TRUE(lone_letters.count(0x8461));  // ㅏ

  for (unsigned code = 0x8000; code <= 0xFFFF; ++code) {
    auto johab = static_cast<std::uint16_t>(code);
    auto theirs = to_euc_kr_.convert_code(johab);
    if (lone_letters.count(johab)) {
      EXPECT_TRUE(theirs && is_ks_letter(*theirs)) << std::hex << johab;
      EXPECT_EQ(wansung_of_johab(johab), WANSUNG_FALLBACK) << std::hex << johab;
    } else if (theirs) {
      EXPECT_EQ(wansung_of_johab(johab), *theirs) << std::hex << johab;
    } else if ((johab >> 8) < 0xD4) {
      // Syllables outside KS C 5601 and other codes of the syllable area.
      EXPECT_EQ(wansung_of_johab(johab), WANSUNG_FALLBACK) << std::hex << johab;
    }
  }
}

TEST_F(KsIconv, WhatOnlyWeConvert) {
  // The graphic characters are the program's own: iconv knows none of them.
  for (unsigned b = 0; b < 256; ++b) EXPECT_FALSE(to_euc_kr_.convert_code(static_cast<std::uint16_t>(0xD400 | b)));
  // The symbol position of the letter row exists only for us.
  EXPECT_FALSE(to_euc_kr_.convert_code(0xDAA1));
  EXPECT_EQ(wansung_of_johab(0xDAA1), 0xA4A1);
}

}  // namespace
}  // namespace bom
