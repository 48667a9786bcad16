// Which glyph the rule picks for a two-byte code, on fonts whose every glyph
// carries its number: Hangul glyphs below 880 in bytes 0-1, final glyphs in
// bytes 2-3 (so an OR shows both), symbol glyphs as 10000 + n in bytes 0-1.

#include <gtest/gtest.h>

#include <vector>

#include "chars/glyph_rule.h"
#include "font_test_files.h"
#include "screen/fonts.h"

namespace bom {
namespace {

using test::mark_at;

constexpr int NONE = -1;

struct Case {
  std::uint8_t lead, second;
  int first;   // expected mark in bytes 0-1 (Hangul glyph, or 10000 + symbol glyph)
  int final_glyph;  // expected Hangul final glyph in bytes 2-3, or NONE
};

class GlyphRuleTest : public ::testing::Test {
 protected:
  GlyphRuleTest() {
    for (int g = 0; g < 988; ++g) set_mark(buffers.hangul_font(), g, g < 880 ? 0 : 2, g + 1);
    for (int n = 0; n < 1177; ++n) set_mark(buffers.symbol_font(), n, 0, 10000 + n + 1);
    sources.hangul_font = buffers.hangul_font();
    sources.symbol_font = buffers.symbol_font();
  }
  static void set_mark(std::uint8_t* font, int g, int at, unsigned value) {
    font[g * 32 + at] = static_cast<std::uint8_t>(value >> 8);
    font[g * 32 + at + 1] = static_cast<std::uint8_t>(value);
  }
  void check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      std::uint8_t out[32];
      glyph_of_code(sources, c.lead, c.second, out);
      SCOPED_TRACE(::testing::Message() << std::hex << int(c.lead) << " " << int(c.second));
      EXPECT_EQ(static_cast<int>(mark_at(out, 0, 0)), c.first + 1);
      EXPECT_EQ(static_cast<int>(mark_at(out, 0, 2)), c.final_glyph + 1);
    }
  }
  FontBuffers buffers;
  GlyphSources sources;
};

TEST_F(GlyphRuleTest, SyllablesWithoutFinalComeFromBlockA) {
  check({
      {0x88, 0x61, 23, NONE},  // 가: initial 1, medial 1
      {0x88, 0x72, 23, NONE},  // final field 18 is no final
      {0x88, 0x60, 23, NONE},  // nor is field 0
      {0x88, 0x41, 22, NONE},  // the letter giyeok alone
      {0x84, 0x41, 0, NONE},   // nothing but fill codes
      {0x89, 0x01, 22, NONE},  // medial field 8 is not a medial: the initial alone
      {0xD3, 0xA1, 19 * 22 + 21, NONE},  // 히: the last glyph of block A
  });
}

TEST_F(GlyphRuleTest, SyllablesWithFinalOrBlockBWithTheFinalSetOfTheirMedial) {
  check({
      {0xD0, 0x65, 440 + 19 * 22 + 1, 880 + 3},        // 한: medial a, final set 0
      {0xA5, 0xB1, 440 + 8 * 22 + 9, 880 + 81 + 15},   // 봄: medial o, set 3
      {0xB6, 0xA5, 440 + 12 * 22 + 15, 880 + 27 + 3},  // 원: medial weo, set 1
      {0xD0, 0x9D, 440 + 19 * 22 + 2, 880 + 54 + 26},  // 햏: medial ae, set 2, the last final
      {0x8A, 0xE9, 440 + 1 * 22 + 17, 880 + 7},        // 귈: medial wi, set 0
      {0x84, 0x44, 440, 880 + 81 + 2},                 // the cluster letter giyeok-sios alone
      {0xD9, 0x2F, 440, 880 + 81 + 13},                // a symbol lead byte with a second byte below 0x30
  });
}

TEST_F(GlyphRuleTest, GraphicCharacters) {
  check({
      {0xD4, 0x81, 10000 + 0, NONE},
      {0xD4, 0xB3, 10000 + 50, NONE},
      {0xD4, 0xFD, 10000 + 124, NONE},
      {0xD4, 0x80, 10000 + kNoGlyph, NONE},
      {0xD4, 0xFE, 10000 + kNoGlyph, NONE},
      {0xD4, 0xFF, 10000 + kNoGlyph, NONE},
  });
}

TEST_F(GlyphRuleTest, SymbolRowsAndTheirGaps) {
  check({
      {0xD9, 0x31, 10000 + kNoGlyph, NONE},  // slot 0 of row 0xD9 has no glyph
      {0xD9, 0x32, 10000 + 125, NONE},
      {0xD9, 0x7E, 10000 + 201, NONE},
      {0xD9, 0x91, 10000 + 202, NONE},
      {0xD9, 0xE5, 10000 + 286, NONE},
      {0xD9, 0xE6, 10000 + kNoGlyph, NONE},  // past the row's last slot
      {0xD9, 0x30, 10000 + kNoGlyph, NONE},
      {0xD9, 0x7F, 10000 + kNoGlyph, NONE},
      {0xD9, 0x90, 10000 + kNoGlyph, NONE},
      {0xD9, 0xFF, 10000 + kNoGlyph, NONE},
      {0xDA, 0x31, 10000 + 287, NONE},
      {0xDA, 0xFE, 10000 + 474, NONE},
      {0xDB, 0x31, 10000 + 475, NONE},
      {0xDB, 0xE4, 10000 + 636, NONE},
      {0xDB, 0xE5, 10000 + kNoGlyph, NONE},
      {0xDC, 0xFE, 10000 + 824, NONE},
      {0xDD, 0xF3, 10000 + 1001, NONE},
      {0xDD, 0xF4, 10000 + kNoGlyph, NONE},
      {0xDE, 0x31, 10000 + 1002, NONE},
      {0xDE, 0xF1, 10000 + 1176, NONE},
      {0xDE, 0xF2, 10000 + kNoGlyph, NONE},
  });
}

const std::uint8_t* hanja_glyph(void* context, std::uint16_t code) {
  auto* seen = static_cast<std::uint16_t*>(context);
  *seen = code;
  static std::uint8_t glyph[32] = {0x77, 0x77};
  return glyph;
}

TEST_F(GlyphRuleTest, HanjaComeFromTheHookWhenThereIsOne) {
  std::uint16_t seen = 0;
  sources.hanja_glyph_hook = hanja_glyph;
  sources.hanja_glyph_context = &seen;
  std::uint8_t out[32];
  glyph_of_code(sources, 0xE0, 0x31, out);
  EXPECT_EQ(mark_at(out, 0, 0), 0x7777u);
  EXPECT_EQ(seen, 0x31E0);  // the lead byte in the low 8 bits

  sources.hanja_glyph_hook = nullptr;  // BOM.HAN not open: the code is drawn as Hangul
  check({{0xE0, 0x31, 440, 880 + 81 + 15}});
}

}  // namespace
}  // namespace bom
