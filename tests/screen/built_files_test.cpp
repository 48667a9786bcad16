// The data files built into the program directory: exact sizes, every font
// of the library loads with its loader, and the glyphs the editor relies on.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <filesystem>
#include <string>
#include <vector>

#include "chars/glyph_rule.h"
#include "chars/korean_literal.h"
#include "screen/font_library.h"
#include "screen/fonts.h"

namespace bom {
namespace {

// File names are appended directly, so the macro's value must end with a path separator.
const std::string PROG_DIR = BOM_PROG_DIR;

TEST(BuiltFilesTest, EveryFileHasItsExactSize) {
  const std::vector<std::pair<std::string, std::uintmax_t>> files = {
      {"HANGUL.FNT", 12800}, {"HANGUL8.FNT", 11520}, {"HANGULC.FNT", 29184}, {"BAEKMUK.FNT", 29184},
      {"ENGLISH.FNT", 2048},  {"ENGVGA.FNT", 4096},
      {"ENGTERM.FNT", 4096}, {"ENGFIXED.FNT", 2048}, {"bom.lin", 320},       {"SYMBOL.FNT", 37664},
      {"zovizaz.lib", 24604}, {"bom.til", 4480},
  };
  for (const auto& [name, size] : files) {
    // With an error_code, file_size returns the largest uintmax_t for a missing file instead of
    // throwing, so the loop goes on and names every bad file.
    std::error_code error;
    EXPECT_EQ(std::filesystem::file_size(PROG_DIR + name, error), size) << name;
  }
}

TEST(BuiltFilesTest, EveryLibraryFontLoadsAndHasAPreview) {
  std::vector<std::uint8_t> io_buffer(16318);
  FontBuffers buffers;
  for (FontKind kind : {FontKind::kHangul, FontKind::kEnglish}) {
    FontLibrary lib;
    ASSERT_EQ(read_font_library(PROG_DIR + "zovizaz.lib", kind, io_buffer.data(), lib), 1);
    EXPECT_GE(lib.count, 2);
    for (std::size_t n = 0; n < lib.count; ++n) {
      const std::string name = lib.name(n);
      SCOPED_TRACE(name);
      EXPECT_LE(name.size(), 12u);
      EXPECT_EQ(kind == FontKind::kHangul ? load_hangul_font(PROG_DIR + name, buffers.hangul_font())
                                          : load_english_font(PROG_DIR + name, buffers.single_font()),
                1);
      const std::uint8_t* preview = lib.preview(n);
      EXPECT_GT(std::count_if(preview, preview + PREVIEW_BYTES, [](std::uint8_t b) { return b != 0; }), 20);
    }
  }
}

// Every Hangul font draws each letter alone (what shows while a syllable is
// typed) and every syllable with some ink.
TEST(BuiltFilesTest, HangulFontsDrawLoneLettersAndAllSyllables) {
  // Packs a letter combination into 16 bits: the top bit, then five bits each for the initial,
  // medial and final. Index 0 means the letter is absent. johab(1, 1, 0) is 0x8000 | 2 << 10 | 3
  // << 5 | 1, or 0x8861; johab(0, 0, 0) is 0x8441, the fill code that draws nothing.
  auto johab = [](int i, int m, int f) {
    // Medial values leave out 8, 9, 16, 17, 24 and 25, so they come from a table instead of a sum.
    static const int medial_field[22] = {2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 18, 19, 20, 21, 22, 23, 26, 27, 28, 29};
    // Finals skip the value 18: index 16 becomes 17 and index 17 becomes 19.
    const int final_field = f == 0 ? 1 : f <= 16 ? f + 1 : f + 2;
    return static_cast<std::uint16_t>(0x8000 | (i + 1) << 10 | medial_field[m] << 5 | final_field);
  };
  FontBuffers buffers;
  GlyphSources sources;
  // Set once before any font is loaded: the loop loads every font into this same buffer, so ink
  // sees whichever came last.
  sources.hangul_font = buffers.hangul_font();
  auto ink = [&](std::uint16_t code) {
    std::uint8_t out[32];
    glyph_of_code(sources, code >> 8, code & 0xFF, out);
    int n = 0;
    for (std::uint8_t b : out) n += std::popcount(b);
    return n;
  };
  for (const char* name : {"HANGUL.FNT", "HANGUL8.FNT", "HANGULC.FNT", "BAEKMUK.FNT"}) {
    SCOPED_TRACE(name);
    ASSERT_EQ(load_hangul_font(PROG_DIR + name, buffers.hangul_font()), 1);
    for (int i = 1; i <= 19; ++i) EXPECT_GE(ink(johab(i, 0, 0)), 6) << "initial " << i;
    for (int m = 1; m <= 21; ++m) EXPECT_GE(ink(johab(0, m, 0)), 6) << "medial " << m;
    for (int f = 1; f <= 27; ++f) EXPECT_GE(ink(johab(0, 0, f)), 4) << "final " << f;
    // The 19 * 21 * 28 = 11172 syllables are counted, so a bad font gives one failure with a total
    // rather than thousands.
    int blank = 0;
    for (int i = 1; i <= 19; ++i)
      for (int m = 1; m <= 21; ++m)
        for (int f = 0; f <= 27; ++f) blank += ink(johab(i, m, f)) < 12;
    EXPECT_EQ(blank, 0);
  }
}

// The 16x16 glyph of a code from the default fonts.
class DefaultFontsTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running on unloaded fonts. The line font is not
  // put in sources; line_pixel reads it straight from single_font.
  void SetUp() override {
    ASSERT_EQ(load_hangul_font(PROG_DIR + "HANGUL.FNT", buffers.hangul_font()), 1);
    ASSERT_EQ(load_symbol_font(PROG_DIR + "SYMBOL.FNT", buffers.symbol_font()), 1);
    ASSERT_EQ(load_line_font(PROG_DIR + "bom.lin", buffers.single_font()), 1);
    sources.hangul_font = buffers.hangul_font();
    sources.symbol_font = buffers.symbol_font();
  }
  int pixels(std::uint8_t lead, std::uint8_t second) {
    std::uint8_t out[32];
    glyph_of_code(sources, lead, second, out);
    int n = 0;
    for (std::uint8_t b : out) n += std::popcount(b);
    return n;
  }
  // Each code has 16 one-byte rows with the leftmost pixel in bit 7: row 2 of code 0x81 is byte
  // 2066.
  bool line_pixel(int code, int x, int y) {
    return (buffers.single_font()[code * 16 + y] >> (7 - x)) & 1;
  }
  FontBuffers buffers;
  GlyphSources sources;
};

TEST_F(DefaultFontsTest, SyllablesSymbolsAndTheNoGlyphBoxAreDrawn) {
  const auto text = "한글 봄"_j;
  EXPECT_GT(pixels(text.data()[0], text.data()[1]), 20);
  // Bytes 0 to 3 hold two syllables and byte 4 the space, so the last syllable starts at 5.
  EXPECT_GT(pixels(text.data()[5], text.data()[6]), 20);
  EXPECT_GT(pixels(0xD4, 0x82), 10);  // a graphic character
  EXPECT_GT(pixels(0xD9, 0x31), 10);  // the no-glyph box
  EXPECT_EQ(pixels(0x84, 0x41), 0);   // the fill code draws nothing
}

TEST_F(DefaultFontsTest, FrameCornersJoinTheirEdges) {
  // Every line that leaves a piece across a cell edge is met by its neighbour.
  auto right_ends = [&](int code) { std::vector<int> r; for (int y = 0; y < 16; ++y) if (line_pixel(code, 7, y)) r.push_back(y); return r; };
  auto left_ends = [&](int code) { std::vector<int> r; for (int y = 0; y < 16; ++y) if (line_pixel(code, 0, y)) r.push_back(y); return r; };
  auto bottom_ends = [&](int code) { std::vector<int> r; for (int x = 0; x < 8; ++x) if (line_pixel(code, x, 15)) r.push_back(x); return r; };
  auto top_ends = [&](int code) { std::vector<int> r; for (int x = 0; x < 8; ++x) if (line_pixel(code, x, 0)) r.push_back(x); return r; };
  // Two empty edges would compare equal too, so the corner is first shown to have a line reaching
  // its right edge.
  EXPECT_FALSE(right_ends(0x80).empty());
  // Codes 0x80 to 0x88 form a three by three frame, row by row from the top left. Each check
  // compares the pixel positions on two touching edges, so a shift of one pixel fails.
  EXPECT_EQ(right_ends(0x80), left_ends(0x81));  // top-left, top edge
  EXPECT_EQ(right_ends(0x81), left_ends(0x82));  // top edge, top-right
  EXPECT_EQ(bottom_ends(0x80), top_ends(0x83));  // top-left over the left edge
  EXPECT_EQ(bottom_ends(0x83), top_ends(0x86));  // left edge over bottom-left
  EXPECT_EQ(bottom_ends(0x82), top_ends(0x85));
  EXPECT_EQ(bottom_ends(0x85), top_ends(0x88));
  EXPECT_EQ(right_ends(0x86), left_ends(0x87));
  EXPECT_EQ(right_ends(0x87), left_ends(0x88));
  EXPECT_EQ(right_ends(0x84), left_ends(0x84));  // the separator runs on
}

}  // namespace
}  // namespace bom
