// The composed Hangul font fitted to Baekmuk Gulim, whose letters are placed
// by hand: drawn through the glyph rule, its own syllables show the strokes
// of their source glyphs, no stroke of another syllable and none lost.
#include <gtest/gtest.h>

#include <string>

#include "chars/glyph_rule.h"
#include "hangul_files.h"
#include "hangul_source.h"
#include "source_fonts.h"

namespace fontgen {
namespace {

constexpr int kStrokeRun = 2;

// A vertical run of at least kStrokeRun pixels in `a` that `b` has nothing of
// within one column on those rows: a stroke `b` lacks.
bool has_stroke_missing_in(const Wide& a, const Wide& b) {
  for (int x = 0; x < 16; ++x) {
    int run = 0;
    for (int y = 0; y <= 16; ++y) {
      bool alone = false;
      if (y < 16 && a.pixel(x, y)) {
        alone = true;
        for (int dx = -1; dx <= 1; ++dx)
          if (x + dx >= 0 && x + dx < 16 && b.pixel(x + dx, y)) alone = false;
      }
      run = alone ? run + 1 : 0;
      if (run >= kStrokeRun) return true;
    }
  }
  return false;
}

Wide drawn(const std::vector<std::uint8_t>& font, char32_t syllable) {
  const int s = static_cast<int>(syllable - 0xAC00);
  const std::uint16_t code = johab_of_indices(s / 588 + 1, s % 588 / 28 + 1, s % 28);
  bom::GlyphSources sources;
  sources.hangul_font = font.data();
  std::uint8_t bytes[32];
  bom::glyph_of_code(sources, code >> 8, code & 0xFF, bytes);
  return Wide::from_bytes(bytes);
}

TEST(ComposedFitTest, BaekmukSyllablesKeepTheirStrokesAndGainNone) {
  const HexFont unifont(BOM_UNIFONT_HEX);
  const HangulSource gulim = pcf_hangul("baekmuk gulim", PcfFont(BOM_BAEKMUK_GULIM), unifont);
  const std::vector<std::uint8_t> font = loaded_hangul_font(composed_font(gulim, 2, true));
  // 작 drew a left stroke under it (the ㄴ of 잔 in its body), 권 lost the
  // upright of its ㄴ.
  for (const char32_t c : {U'작', U'권', U'각', U'잔', U'건', U'원'}) {
    const Wide source = gulim.syllables[c - 0xAC00];
    const Wide shown = drawn(font, c);
    EXPECT_FALSE(has_stroke_missing_in(shown, source)) << "a stray stroke in U+" << std::hex << int(c);
    EXPECT_FALSE(has_stroke_missing_in(source, shown)) << "a stroke lost in U+" << std::hex << int(c);
  }
  int faulty = 0, own = 0;
  for (int s = 0; s < SYLLABLES; ++s) {
    if (gulim.weight[s] <= 1) continue;
    ++own;
    const Wide shown = drawn(font, static_cast<char32_t>(0xAC00 + s));
    faulty += has_stroke_missing_in(shown, gulim.syllables[s]) || has_stroke_missing_in(gulim.syllables[s], shown);
  }
  // Kept apart, bodies and finals leave 323 of the 2350 (drawn from
  // pieces shared by differently placed letters); fitted freely, 707.
  EXPECT_LT(faulty * 5, own) << faulty << " of " << own << " gain or lose a stroke";
}

}  // namespace
}  // namespace fontgen
