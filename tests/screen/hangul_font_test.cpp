// Hangul font files of every accepted length, and lengths that are refused.

#include <gtest/gtest.h>

#include <vector>

#include "font_test_files.h"
#include "screen/fonts.h"

namespace bom {
namespace {

using test::mark_at;

struct Glyph {
  int glyph;
  unsigned initial, medial, final_piece;  // marks expected in bytes 0-1, 2-3, 4-5; 0 none
};

class HangulFontTest : public ::testing::Test {
 protected:
  std::vector<std::uint8_t> load(const std::vector<std::uint8_t>& file, int expect = 1) {
    std::vector<std::uint8_t> font(HANGUL_FONT_BYTES, 0xEE);
    EXPECT_EQ(load_hangul_font(dir.write("H.FNT", file), font.data()), expect);
    return font;
  }
  static void expect_glyphs(const std::vector<std::uint8_t>& font, const std::vector<Glyph>& cases) {
    for (const Glyph& c : cases) {
      SCOPED_TRACE(c.glyph);
      EXPECT_EQ(mark_at(font.data(), c.glyph, 0), c.initial);
      EXPECT_EQ(mark_at(font.data(), c.glyph, 2), c.medial);
      EXPECT_EQ(mark_at(font.data(), c.glyph, 4), c.final_piece);
    }
  }
  test::FontDir dir;
};

TEST_F(HangulFontTest, PieceFontComposesBothBlocksAndTheFinalSets) {
  const auto font = load(test::marked_piece_font(10));
  expect_glyphs(font, {
      {0, 0, 2000, 0},            // medial set 0 as it is, fill included
      {21, 0, 2021, 0},           // the medial i alone
      {1 * 22, 1001, 0, 0},       // initial 1 of set 0 alone
      {1 * 22 + 1, 1001, 2001, 0},  // giyeok takes medial set 0
      {3 * 22 + 10, 1303, 2110, 0},  // medial 10 takes initial set 3; initial 3 medial set 1
      {16 * 22 + 14, 1216, 2014, 0},  // khieukh with medial set 0, medial 14 initial set 2
      {19 * 22 + 21, 1019, 2121, 0},
      {440, 0, 2200, 0},          // block B starts with medial set 2
      {440 + 5 * 22, 1505, 0, 0},   // initial alone of set 5
      {440 + 5 * 22 + 15, 1905, 2315, 0},  // initial set 4 + 5, medial set 1 + 2
      {440 + 1 * 22 + 9, 1601, 2209, 0},
      {880, 0, 0, 3000},          // final set 0, final 1
      {880 + 26, 0, 0, 3026},
      {880 + 27 * 2 + 4, 0, 0, 3204},
      {987, 0, 0, 3326},          // the last glyph: final 27 of set 3
  });
}

TEST_F(HangulFontTest, EightSetFontRepeatsItsBlockBSets) {
  const auto font = load(test::marked_piece_font(8));
  expect_glyphs(font, {
      {3 * 22 + 10, 1303, 2110, 0},        // block A untouched
      {440 + 2 * 22 + 1, 1502, 2301, 0},  // medial class 0: set 5 as it was
      {440 + 2 * 22 + 9, 1602, 2309, 0},   // class 1: the file's set 6
      {440 + 2 * 22 + 14, 1602, 2314, 0},  // class 2: set 7 is a copy of set 6
      {440 + 2 * 22 + 10, 1702, 2310, 0},  // class 3: set 8 is a copy of set 7
      {440 + 2 * 22 + 15, 1702, 2315, 0},  // class 4: set 9 too
      {880 + 27 * 3 + 26, 0, 0, 3326},     // finals moved up with the rest
  });
}

TEST_F(HangulFontTest, LongEightSetFontLoadsLikeItsFirst11520Bytes) {
  const std::vector<std::uint8_t> eight = test::marked_piece_font(8);
  std::vector<std::uint8_t> long_file = eight;
  long_file.resize(HANGUL_PIECES8_LONG_BYTES, 0x5A);
  EXPECT_EQ(load(long_file), load(eight));
}

TEST_F(HangulFontTest, ComposedFontLandsInItsGlyphs) {
  const auto font = load(test::marked_composed_font());
  const std::vector<std::pair<int, unsigned>> cases = {
      {0, 1},         {439, 440},       // block A as it is
      {440, 683},     {461, 704},       // block B's fill-initial row from the ieung row
      {462, 441},     {879, 858},       // the rest of block B
      {880, 859},     {906, 885},       // final set 0
      {907, 859},     {934 + 26, 885},  // sets 1 and 2 repeat it
      {961, 886},     {987, 912},       // set 3 has its own
  };
  for (auto [glyph, mark] : cases) EXPECT_EQ(mark_at(font.data(), glyph, 0), mark) << "glyph " << glyph;
}

TEST_F(HangulFontTest, OtherLengthsAreRefusedAndLeaveTheBufferAlone) {
  for (std::size_t length : {0u, 320u, 11519u, 11521u, 12799u, 12801u, 15583u, 29183u, 29185u, 31616u}) {
    SCOPED_TRACE(length);
    const auto font = load(std::vector<std::uint8_t>(length, 1), 0);
    EXPECT_EQ(font, std::vector<std::uint8_t>(HANGUL_FONT_BYTES, 0xEE));
  }
}

TEST_F(HangulFontTest, MissingFileReportsItsError) {
  std::vector<std::uint8_t> font(HANGUL_FONT_BYTES, 0);
  DosError error = DosError::kNone;
  EXPECT_EQ(load_hangul_font(dir.path("NONE.FNT"), font.data(), &error), 0);
  EXPECT_EQ(error, DosError::kFileNotFound);
}

}  // namespace
}  // namespace bom
