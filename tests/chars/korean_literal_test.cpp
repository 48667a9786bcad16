/*
 * The Johab bytes that _j yields are compared first with fixed codes, then with iconv's conversion
 * of the same text from UTF-8.
 */
#include "chars/korean_literal.h"

#include <gtest/gtest.h>

#include <string>

#include "iconv_codec.h"

namespace bom {
namespace {

std::string bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out.push_back(static_cast<char>(v));
  return out;
}

TEST(KoreanLiteral, KnownJohabBytes) {
  EXPECT_EQ(std::string("한글"_j.view()), bytes({0xD0, 0x65, 0x8B, 0x69}));
  EXPECT_EQ(std::string("가 힝"_j.view()), bytes({0x88, 0x61, 0x20, 0xD3, 0xB7}));
  // A lone letter holds fillers in its absent fields: 0x8841 is initial 2, medial 2, final 1,
  // while 가, 0x8861, has medial 3.
  EXPECT_EQ(std::string("ㄱㅏ"_j.view()), bytes({0x88, 0x41, 0x84, 0x61}));
  constexpr auto text = "A1 봄"_j;
  // Three one-byte ASCII characters plus two bytes for 봄; the terminator is not counted.
  EXPECT_EQ(text.size(), 5u);
  EXPECT_EQ(text.c_str()[5], '\0');
}

TEST(KoreanLiteral, AgreesWithIconv) {
  test::IconvCodec to_johab("JOHAB", "UTF-8");
  ASSERT_TRUE(to_johab.ok());
  // Every compatibility letter, and syllables from the corners of the
  // initial, medial and final fields.
  constexpr auto letters = "ㄱㄲㄳㄴㄵㄶㄷㄸㄹㄺㄻㄼㄽㄾㄿㅀㅁㅂㅃㅄㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎㅏㅐㅑㅒㅓㅔㅕㅖㅗㅘㅙㅚㅛㅜㅝㅞㅟㅠㅡㅢㅣ"_j;
  // This text must stay identical to the literal above, letter for letter.
  EXPECT_EQ(to_johab.convert("ㄱㄲㄳㄴㄵㄶㄷㄸㄹㄺㄻㄼㄽㄾㄿㅀㅁㅂㅃㅄㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎㅏㅐㅑㅒㅓㅔㅕㅖㅗㅘㅙㅚㅛㅜㅝㅞㅟㅠㅡㅢㅣ"),
            std::string(letters.view()));
  constexpr auto syllables = "각갛깋힣힐핥뷁쀍봄 여름, 가을 & 겨울!"_j;
  EXPECT_EQ(to_johab.convert("각갛깋힣힐핥뷁쀍봄 여름, 가을 & 겨울!"), std::string(syllables.view()));
}

}  // namespace
}  // namespace bom
