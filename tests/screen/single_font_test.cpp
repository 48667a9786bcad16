// English, line and symbol font files: exact lengths, and where they land.

#include <gtest/gtest.h>

#include <vector>

#include "font_test_files.h"
#include "screen/fonts.h"

namespace bom {
namespace {

// Gives the first split bytes one value and the remainder another, so a test can tell which part
// of a file was loaded. A split beyond length is cut to length, and a split of 0 leaves the whole
// vector at rest.
std::vector<std::uint8_t> filled(std::size_t length, std::uint8_t first, std::uint8_t rest, std::size_t split) {
  std::vector<std::uint8_t> bytes(length, rest);
  for (std::size_t k = 0; k < split && k < length; ++k) bytes[k] = first;
  return bytes;
}

class SingleFontTest : public ::testing::Test {
 protected:
  test::FontDir dir;
  FontBuffers buffers;
};

TEST_F(SingleFontTest, EnglishFontFillsCodes0To127FromEitherLength) {
  for (std::size_t length : {ENGLISH_FONT_BYTES, ENGLISH_FONT_LONG_BYTES}) {
    SCOPED_TRACE(length);
    // No test file contains 0xEE, so a byte that still holds it was not written. Refilling on each
    // pass keeps the first length's result from hiding a failure of the second.
    std::fill_n(buffers.single_font(), SINGLE_FONT_BYTES, 0xEE);
    const auto path = dir.write("E.FNT", filled(length, 0x11, 0x22, ENGLISH_FONT_BYTES));
    ASSERT_EQ(load_english_font(path, buffers.single_font()), 1);
    const std::uint8_t* font = buffers.single_font();
    // 128 codes of 16 bytes each make 2048 bytes.
    EXPECT_EQ(std::count(font, font + 2048, 0x11), 2048);
    EXPECT_EQ(std::count(font + 2048, font + 4096, 0xEE), 2048);  // the second half of 4096 is not used
  }
}

TEST_F(SingleFontTest, LineFontFillsCodes128To147Only) {
  std::fill_n(buffers.single_font(), SINGLE_FONT_BYTES, 0xEE);
  ASSERT_EQ(load_line_font(dir.write("bom.lin", filled(LINE_FONT_BYTES, 0x33, 0x33, 0)), buffers.single_font()), 1);
  const std::uint8_t* font = buffers.single_font();
  // Codes 128 to 147 are 20 glyphs of 16 bytes, 320 in all, at offsets 2048 to 2367. The two
  // checks below look at the bytes on either side, 2047 and 2368.
  EXPECT_EQ(std::count(font + 128 * 16, font + 148 * 16, 0x33), 320);
  EXPECT_EQ(font[128 * 16 - 1], 0xEE);
  EXPECT_EQ(font[148 * 16], 0xEE);
}

TEST_F(SingleFontTest, SymbolFontLoadsItsGlyphsAndLeavesTheSpareBytes) {
  std::fill_n(buffers.symbol_font(), SYMBOL_FONT_BYTES, 0xEE);
  ASSERT_EQ(load_symbol_font(dir.write("S.FNT", filled(SYMBOL_FILE_BYTES, 0x44, 0x44, 0)), buffers.symbol_font()), 1);
  const std::uint8_t* font = buffers.symbol_font();
  EXPECT_EQ(std::count(font, font + SYMBOL_FILE_BYTES, 0x44), static_cast<long>(SYMBOL_FILE_BYTES));
  EXPECT_EQ(std::count(font + SYMBOL_FILE_BYTES, font + SYMBOL_FONT_BYTES, 0xEE), 32);
}

TEST_F(SingleFontTest, WrongLengthsAreRefusedWithoutTouchingTheBuffers) {
  struct Case {
    // A function pointer carries no default arguments, so the error pointer that other tests leave
    // out must be passed here.
    int (*load)(const std::string&, std::uint8_t*, DosError*);
    bool symbol;
    std::size_t length;
  };
  // Lengths one off each accepted size catch a loose comparison. 3072 lies between the two
  // accepted English lengths, 640 is twice the line font, and 37696 is 32 bytes over the symbol
  // file, as large as the buffer with its spare bytes.
  const Case cases[] = {
      {load_english_font, false, 0},    {load_english_font, false, 2047}, {load_english_font, false, 2049},
      {load_english_font, false, 3072}, {load_english_font, false, 4097}, {load_line_font, false, 319},
      {load_line_font, false, 321},     {load_line_font, false, 640},     {load_symbol_font, true, 37663},
      {load_symbol_font, true, 37665},  {load_symbol_font, true, 37696},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    std::uint8_t* buffer = c.symbol ? buffers.symbol_font() : buffers.single_font();
    const std::size_t size = c.symbol ? SYMBOL_FONT_BYTES : SINGLE_FONT_BYTES;
    std::fill_n(buffer, size, 0xEE);
    // Set anew for each case, so kInvalidData can't be left from the case before.
    DosError error = DosError::kNone;
    EXPECT_EQ(c.load(dir.write("X.FNT", std::vector<std::uint8_t>(c.length, 1)), buffer, &error), 0);
    EXPECT_EQ(error, DosError::kInvalidData);
    EXPECT_EQ(std::count(buffer, buffer + size, 0xEE), static_cast<long>(size));
  }
}

TEST_F(SingleFontTest, MissingFilesFail) {
  DosError error = DosError::kNone;
  EXPECT_EQ(load_english_font(dir.path("NO.FNT"), buffers.single_font(), &error), 0);
  EXPECT_EQ(error, DosError::kFileNotFound);
  // Here the error pointer is omitted, so failure must be reported by the return value alone.
  EXPECT_EQ(load_line_font(dir.path("bom.lin"), buffers.single_font()), 0);
  EXPECT_EQ(load_symbol_font(dir.path("NO.FNT"), buffers.symbol_font()), 0);
}

}  // namespace
}  // namespace bom
