// From Unicode back to the editor's codes.
#include <gtest/gtest.h>

#include "chars/johab_hangul.h"

#include <optional>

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

TEST(UnicodeToJohab, KsCharactersAndThoseWithoutAForm) {
  // Expected codes as iconv -t JOHAB gives them.
  struct Case {
    char32_t c;
    std::optional<std::uint16_t> johab;
  };
  const Case cases[] = {
      {U'가', 0x8861}, {U'한', 0xD065}, {U'ㄱ', 0x8841}, {U'※', 0xD968}, {U'一', 0xF179},
      {U'？', 0xDA4F}, {U'\u3000', 0xD931},
      {U'a', std::nullopt},        // ASCII is not a two-byte character
      {U'\u00E9', std::nullopt},   // é
      {U'\u20AC', std::nullopt},   // €: a KS cell the editor has no glyph for
      {U'\U0001F600', std::nullopt},
      {U'\u4E02', std::nullopt},   // a Hanja outside KS X 1001
  };
  for (const Case& c : cases) EXPECT_EQ(unicode_to_johab(c.c), c.johab) << static_cast<unsigned>(c.c);
  EXPECT_EQ(unheld_stand_in_johab(), 0xD97B);  // 〓
}

TEST(UnicodeToJohab, EverySyllableAndWhatTheScreenShowsComesBack) {
  for (char32_t c = 0xAC00; c <= 0xD7A3; ++c) ASSERT_EQ(unicode_to_johab(c), johab_of_hangul(c)) << static_cast<unsigned>(c);
  // Whatever code it gives, the screen shows as that same character.
  for (char32_t c = 0x80; c < 0x10000; ++c) {
    if (const std::optional<std::uint16_t> johab = unicode_to_johab(c)) {
      ASSERT_EQ(johab_to_unicode(static_cast<std::uint8_t>(*johab >> 8), static_cast<std::uint8_t>(*johab & 0xFF)), c) << static_cast<unsigned>(c);
    }
  }
}

}  // namespace
}  // namespace bom
