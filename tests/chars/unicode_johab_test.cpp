#include "chars/unicode_johab.h"

#include <gtest/gtest.h>

#include <optional>

#include "chars/johab_hangul.h"
#include "chars/johab_unicode.h"

namespace bom {
namespace {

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
  EXPECT_EQ(unheld_stand_in_johab(), 0xDA4F);
}

TEST(UnicodeToJohab, EverySyllableAndWhatTheScreenShowsComesBack) {
  for (char32_t c = 0xAC00; c <= 0xD7A3; ++c) ASSERT_EQ(unicode_to_johab(c), johab_of_hangul(c)) << static_cast<unsigned>(c);
  // Whatever code it gives, the screen shows as that same character.
  for (char32_t c = 0x80; c < 0x10000; ++c) {
    if (const std::optional<std::uint16_t> johab = unicode_to_johab(c))
      ASSERT_EQ(johab_to_unicode(static_cast<std::uint8_t>(*johab >> 8), static_cast<std::uint8_t>(*johab & 0xFF)), c) << static_cast<unsigned>(c);
  }
}

}  // namespace
}  // namespace bom
