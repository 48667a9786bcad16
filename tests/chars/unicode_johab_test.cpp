// From Unicode back to the editor's codes.
#include <gtest/gtest.h>

#include "chars/johab_unicode.h"
#include "chars/unicode_johab.h"
#include "chars/korean_literal.h"

namespace bom {
namespace {

std::uint16_t code_of(std::string_view pair) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(pair[0]) << 8 | static_cast<std::uint8_t>(pair[1]));
}

TEST(UnicodeJohabTest, HangulSyllablesAndJamo) {
  EXPECT_EQ(johab_of_unicode(U'한'), code_of("한"_j.view()));
  EXPECT_EQ(johab_of_unicode(U'글'), code_of("글"_j.view()));
  EXPECT_EQ(johab_of_unicode(U'똠'), code_of("똠"_j.view()));  // not among Wansung's 2350
  EXPECT_EQ(johab_of_unicode(U'ㄱ'), code_of("ㄱ"_j.view()));
}

TEST(UnicodeJohabTest, EveryCodeTheEditorShowsComesBack) {
  // Symbols, Hanja and syllables: Johab -> Unicode -> Johab.
  int checked = 0;
  for (int lead = 0x84; lead <= 0xF9; ++lead) {
    for (int second = 0x31; second <= 0xFE; ++second) {
      const char32_t c = johab_to_unicode(static_cast<std::uint8_t>(lead), static_cast<std::uint8_t>(second));
      // A lone jamo has several Johab forms (with fill codes); any one will do.
      const bool jamo_piece = lead < 0xD4 && c >= 0x3131 && c <= 0x318E;
      if (c == kNoCharacter || jamo_piece) continue;
      const std::uint16_t back = johab_of_unicode(c);
      ASSERT_NE(back, 0) << std::hex << lead << " " << second;
      EXPECT_EQ(johab_to_unicode(static_cast<std::uint8_t>(back >> 8), static_cast<std::uint8_t>(back & 0xFF)), c);
      ++checked;
    }
  }
  EXPECT_GT(checked, 11172 + 4888);
}

TEST(UnicodeJohabTest, CharactersWithoutACodeGiveZero) {
  EXPECT_EQ(johab_of_unicode(U'a'), 0);
  EXPECT_EQ(johab_of_unicode(U'😀'), 0);
  EXPECT_EQ(johab_of_unicode(U'\u0E01'), 0);  // Thai
  EXPECT_NE(johab_of_unicode(U'\uFF1F'), 0);  // the full-width question mark, the placeholder
}

TEST(UnicodeJohabTest, SingleBytesForAsciiAndTheFrameLines) {
  EXPECT_EQ(single_byte_of_unicode(U'A'), 'A');
  EXPECT_EQ(single_byte_of_unicode(U' '), ' ');
  EXPECT_EQ(single_byte_of_unicode(U'┌'), 0x80);
  EXPECT_EQ(single_byte_of_unicode(U'│'), 0x83);
  EXPECT_EQ(single_byte_of_unicode(U'é'), 0);
  for (int code = 0x80; code <= 0x93; ++code) {
    const std::uint8_t back = single_byte_of_unicode(single_byte_to_unicode(static_cast<std::uint8_t>(code)));
    EXPECT_EQ(single_byte_to_unicode(back), single_byte_to_unicode(static_cast<std::uint8_t>(code)));
  }
}

}  // namespace
}  // namespace bom
