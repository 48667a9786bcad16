#include "chars/glyph_rule.h"
#include "chars/johab_unicode.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

namespace bom {
namespace {

// The C library's own JOHAB converter, for cross-checking.
class IconvJohab {
 public:
  IconvJohab() : cd_(iconv_open("UTF-32LE", "JOHAB")) {}
  ~IconvJohab() {
    if (ok()) iconv_close(cd_);
  }
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // 0 when the converter rejects the pair.
  char32_t convert(std::uint8_t lead, std::uint8_t second) {
    char in[2] = {static_cast<char>(lead), static_cast<char>(second)};
    unsigned char out[8];
    char* in_ptr = in;
    char* out_ptr = reinterpret_cast<char*>(out);
    std::size_t in_left = 2, out_left = sizeof out;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd_, &in_ptr, &in_left, &out_ptr, &out_left) == static_cast<std::size_t>(-1) ||
        out_left != 4) {
      return 0;
    }
    return out[0] | out[1] << 8 | out[2] << 16 | static_cast<char32_t>(out[3]) << 24;
  }

 private:
  iconv_t cd_;
};

bool valid_second(std::uint8_t lead, int second) {
  if (lead <= 0xD3) return (second >= 0x41 && second <= 0x7E) || (second >= 0x81 && second <= 0xFE);
  return (second >= 0x31 && second <= 0x7E) || (second >= 0x91 && second <= 0xFE);
}

// A Hangul code that is not a whole syllable: a fill code or an unused value
// in the initial or medial field, or an unused final (0 or 18).
bool is_incomplete_syllable(std::uint16_t code) {
  const int final_field = code & 31;
  return INITIAL_INDEX[(code >> 10) & 31] == 0 || MEDIAL_INDEX[(code >> 5) & 31] == 0 ||
         (final_field != 1 && FINAL_INDEX[final_field] == 0);
}

TEST(JohabUnicode, AgreesWithIconvOnEveryCodeItAccepts) {
  IconvJohab iconv_johab;
  ASSERT_TRUE(iconv_johab.ok());
  int compared = 0, mismatches = 0;
  for (int lead = 0x84; lead <= 0xF9; ++lead) {
    if (lead == 0xD4 || (lead >= 0xD5 && lead <= 0xD8) || lead == 0xDF) continue;  // ours / user-defined
    for (int second = 0x31; second <= 0xFE; ++second) {
      if (!valid_second(static_cast<std::uint8_t>(lead), second)) continue;
      const char32_t theirs = iconv_johab.convert(static_cast<std::uint8_t>(lead), static_cast<std::uint8_t>(second));
      const char32_t ours = johab_to_unicode(static_cast<std::uint8_t>(lead), static_cast<std::uint8_t>(second));
      if (theirs == 0) {
        // Rejected: fill-code combinations of a syllable being typed, and
        // unassigned symbol or Hanja positions, which show as blanks.
        const std::uint16_t code = static_cast<std::uint16_t>(lead << 8 | second);
        if (lead <= 0xD3) {
          EXPECT_TRUE(is_incomplete_syllable(code)) << std::hex << code;
        } else if (lead == 0xDA && second <= 0xD3) {
          // The KS Hangul letters, which the C library only accepts in the
          // Hangul area (0x8841 for ㄱ); ours keeps them where KS has them.
          EXPECT_EQ(ours, ks_to_unicode(0xA4, static_cast<std::uint8_t>(second))) << std::hex << code;
          EXPECT_EQ(ours, 0x3131u + (second - 0xA1)) << std::hex << code;
        } else {
          EXPECT_EQ(ours, kNoCharacter) << std::hex << code;
        }
        continue;
      }
      if (symbol_glyph_index(static_cast<std::uint8_t>(lead), static_cast<std::uint8_t>(second)) == kNoGlyph) {
        // Symbols added to KS after the editor's symbol rows (€, ®, ㉾):
        // blank on every screen of ours.
        EXPECT_EQ(ours, kNoCharacter) << std::hex << lead << ' ' << second;
        continue;
      }
      ++compared;
      if (theirs != ours && mismatches++ < 10) {
        ADD_FAILURE() << std::hex << "code " << lead << ' ' << second << ": iconv U+" << static_cast<unsigned>(theirs)
                      << ", ours U+" << static_cast<unsigned>(ours);
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
  EXPECT_GT(compared, 11172 + 4888);  // every modern syllable and every Hanja at least
}

TEST(JohabUnicode, IncompleteSyllablesShowTheirJamo) {
  struct Case {
    std::uint8_t lead, second;
    char32_t expected;
  } cases[] = {
      {0x88, 0x61, U'가'},      // initial, medial, no final
      {0xD3, 0xBD, U'힣'},      // the last syllable of all: ㅎ ㅣ ㅎ
      {0x88, 0x72, U'가'},      // an unused final value draws without final
      {0x88, 0x41, U'\u3131'},  // ㄱ alone
      {0x84, 0x61, U'\u314F'},  // ㅏ alone
      {0x84, 0x45, U'\u3134'},  // final ㄴ alone
      {0x88, 0x45, U'\u3131'},  // ㄱ with final ㄴ but no medial: the initial
      {0x84, 0x41, kNoCharacter},  // all three fill codes
  };
  for (const Case& c : cases) {
    EXPECT_EQ(johab_to_unicode(c.lead, c.second), c.expected) << std::hex << int(c.lead) << int(c.second);
  }
}

// What the terminal shows: a code with two or three parts of a syllable
// that Unicode has no character for comes as its conjoining jamo.
TEST(JohabUnicode, PartsWithoutASyllableShowAsJamoInSequence) {
  struct Case {
    std::uint8_t lead, second;
    std::u32string expected;
  } cases[] = {
      {0x87, 0x71, U"\u115F\u1173\u11B7"},  // fill, ㅡ, ㅁ (2-set m a)
      {0x87, 0x61, U"\u3161"},               // fill, ㅡ: the vowel alone
      {0x88, 0x45, U"\u1100\u1160\u11AB"},  // ㄱ, no medial, ㄴ
      {0x84, 0x71, U"\u115F\u1161\u11B7"},  // fill, ㅏ, ㅁ
      {0x88, 0x61, U"가"},
      {0x88, 0x41, U"\u3131"},
      {0x84, 0x45, U"\u3134"},
      {0x84, 0x41, std::u32string(1, kNoCharacter)},
      {0xD4, 0xB3, U"│"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(johab_to_display_text(c.lead, c.second), c.expected) << std::hex << int(c.lead) << int(c.second);
  }
}

TEST(JohabUnicode, GraphicCharactersSymbolsAndHanja) {
  EXPECT_EQ(johab_to_unicode(0xD4, 0xB3), U'│');
  EXPECT_EQ(johab_to_unicode(0xD4, 0xC4), U'─');
  EXPECT_EQ(johab_to_unicode(0xD4, 0xDA), U'┌');
  EXPECT_EQ(johab_to_unicode(0xD4, 0x81), U'☆');
  EXPECT_EQ(johab_to_unicode(0xD4, 0xA0), U'日');
  EXPECT_EQ(johab_to_unicode(0xD4, 0x80), kNoCharacter);
  EXPECT_EQ(johab_to_unicode(0xD4, 0xFF), kNoCharacter);
  EXPECT_EQ(johab_to_unicode(0xDB, 0xA1), U'─');  // the KS box-drawing row
  EXPECT_EQ(johab_to_unicode(0xDA, 0xA1), U'\u3131');  // KS Hangul letters row
  EXPECT_EQ(johab_to_unicode(0xD9, 0x31), kNoCharacter);
  EXPECT_EQ(johab_to_unicode(0xE0, 0x31), U'伽');
  EXPECT_EQ(johab_to_unicode(0xFF, 0xFF), kNoCharacter);
}

TEST(JohabUnicode, SingleBytes) {
  EXPECT_EQ(single_byte_to_unicode('A'), U'A');
  EXPECT_EQ(single_byte_to_unicode('\\'), U'\\');  // not the won sign
  EXPECT_EQ(single_byte_to_unicode(0), U' ');
  EXPECT_EQ(single_byte_to_unicode(1), U'☺');
  EXPECT_EQ(single_byte_to_unicode(27), U'←');
  EXPECT_EQ(single_byte_to_unicode(127), U'⌂');
  // The frame of a window and the lines of the menu bar and status line.
  const std::u32string frame = {single_byte_to_unicode(0x80), single_byte_to_unicode(0x81),
                                single_byte_to_unicode(0x82), single_byte_to_unicode(0x83),
                                single_byte_to_unicode(0x85), single_byte_to_unicode(0x86),
                                single_byte_to_unicode(0x87), single_byte_to_unicode(0x88)};
  EXPECT_EQ(frame, U"┌─┐││└─┘");
  EXPECT_EQ(single_byte_to_unicode(0x84), U'─');
  EXPECT_EQ(single_byte_to_unicode(0x89), U'─');
  EXPECT_EQ(single_byte_to_unicode(0x8A), U'─');
  for (int code = 0; code < 256; ++code) {
    const char32_t c = single_byte_to_unicode(static_cast<std::uint8_t>(code));
    EXPECT_TRUE(c >= 0x20 && c != 0x7F) << code;  // never a raw control byte
  }
}

TEST(JohabUnicode, Utf8) {
  std::string out;
  append_utf8(out, U'A');
  append_utf8(out, U'é');
  append_utf8(out, U'한');
  append_utf8(out, U'\U0001F600');
  EXPECT_EQ(out, "A\xc3\xa9\xed\x95\x9c\xf0\x9f\x98\x80");
}

}  // namespace
}  // namespace bom
