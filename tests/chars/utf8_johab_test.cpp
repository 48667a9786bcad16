// UTF-8 and Johab: syllables as typing leaves them go out as conjoining
// jamo with a filler and come back as the same code.
#include "chars/utf8_johab.h"

#include <gtest/gtest.h>

#include <string>

namespace bom {
namespace {

std::string johab_of_utf8(const std::string& utf8) {
  std::string out(utf8.size() * 2, '\0');
  const Utf8Converted c = utf8_to_johab(reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size(),
                                        reinterpret_cast<std::uint8_t*>(out.data()), false);
  EXPECT_EQ(c.stand_ins, 0u) << utf8;
  out.resize(c.length);
  return out;
}

std::string code_text(std::uint16_t code) { return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)}; }

TEST(Utf8Johab, AVowelFirstSyllableIsWrittenWithTheChoseongFiller) {
  // fill initial, ㅡ (medial field 27), final ㅁ (field 17): 2-set "m a".
  const std::uint16_t code = 0x8000 | 1 << 10 | 27 << 5 | 17;
  std::string utf8;
  johab_to_utf8(code_text(code), utf8);
  EXPECT_EQ(utf8, "\u115F\u1173\u11B7");
  EXPECT_EQ(johab_of_utf8(utf8), code_text(code));
}

TEST(Utf8Johab, EverySyllablePartWithAFinalComesBack) {
  int written = 0;
  for (unsigned initial = 1; initial <= 20; ++initial) {
    for (unsigned medial : {2u, 3u, 7u, 10u, 29u}) {
      for (unsigned final = 2; final <= 29; ++final) {
        if (final == 18) continue;  // unused field value
        const bool partial = initial == 1 || medial == 2;
        if (initial == 1 && medial == 2) continue;  // a final alone is a jamo of its own
        const std::uint16_t code = static_cast<std::uint16_t>(0x8000 | initial << 10 | medial << 5 | final);
        std::string utf8;
        johab_to_utf8(code_text(code), utf8);
        EXPECT_EQ(johab_of_utf8(utf8), code_text(code)) << std::hex << code;
        if (partial) {
          EXPECT_EQ(utf8.size(), 9u) << std::hex << code;  // three conjoining jamo
          ++written;
        }
      }
    }
  }
  EXPECT_GT(written, 0);
}

// A filler the editor cannot take whole is still no syllable of its own.
TEST(Utf8Johab, ALoneFillerIsAStandIn) {
  const std::string utf8 = "\u115F";
  std::string out(8, '\0');
  const Utf8Converted c = utf8_to_johab(reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size(),
                                        reinterpret_cast<std::uint8_t*>(out.data()), false);
  EXPECT_EQ(c.stand_ins, 1u);
}

}  // namespace
}  // namespace bom

namespace bom {
namespace {

// ASCII runs and syllables go straight, in texts longer than the writer's
// own buffer: a run of every length at the start, between syllables and at
// the end, and the same text many times over comes back byte for byte.
TEST(Utf8Johab, AsciiRunsAndSyllablesComeBackInTextsOfAnyLength) {
  for (std::size_t n = 0; n <= 19; ++n) {
    const std::string run(n, 'a' + static_cast<char>(n % 26));
    std::string utf8 = run + "한" + run + "글" + run + "\xE3\x84\xB1" + run;  // and ㄱ, a letter
    std::string long_text;
    for (int i = 0; i < 60; ++i) long_text += utf8;
    for (const std::string& text : {utf8, long_text}) {
      const std::string johab = johab_of_utf8(text);
      std::string back;
      johab_to_utf8(johab, back);
      EXPECT_EQ(back, text) << n << " " << text.size();
    }
  }
}

}  // namespace
}  // namespace bom
