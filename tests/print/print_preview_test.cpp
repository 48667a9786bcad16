#include "print/print_preview.h"

#include <gtest/gtest.h>

#include <string>

#include "print_fixture.h"

namespace bom::test {
namespace {

std::vector<PreviewPage> render(const std::string& stream, PreviewOptions options = {}) {
  static BenchFonts fonts;
  options.page_width_inches = 2;
  options.page_height_inches = 1;
  return render_print_stream(std::span(reinterpret_cast<const std::uint8_t*>(stream.data()), stream.size()),
                             fonts.glyphs, options);
}

std::size_t ink_of(const PreviewPage& page) {
  std::size_t n = 0;
  for (auto p : page.ink) n += p;
  return n;
}

TEST(PrintPreview, SheetsComeFromFormFeeds) {
  const struct {
    const char* what;
    std::string stream;
    std::vector<bool> inked;  // per sheet
  } cases[] = {
      {"nothing", "", {}},
      {"a form feed alone ejects a blank sheet", "\f", {false}},
      {"text and its form feed", "B\n\r\f", {true}},
      {"text with no form feed still shows", "B", {true}},
      {"a blank sheet between two", "B\f\fB\f", {true, false, true}},
      {"a PCL job", "\x1b" "E\x1b*t75R\x1b*b1W\xff\f", {true}},
  };
  for (const auto& c : cases) {
    const auto pages = render(c.stream);
    ASSERT_EQ(pages.size(), c.inked.size()) << c.what;
    for (std::size_t i = 0; i < pages.size(); ++i) EXPECT_EQ(ink_of(pages[i]) > 0, c.inked[i]) << c.what << " " << i;
  }
}

TEST(PrintPreview, ContinuousPaperRunsOntoTheNextSheetButLaserRasterStops) {
  // 10 line feeds of 1/6 inch: past the end of a 1-inch sheet.
  const auto dot_matrix = render(std::string(10, '\n') + "B\f");
  ASSERT_EQ(dot_matrix.size(), 2u);
  EXPECT_EQ(ink_of(dot_matrix[0]), 0u);
  EXPECT_GT(ink_of(dot_matrix[1]), 0u);
  // 400 raster rows at 300 dpi: 1.33 inches; what falls below is cut.
  std::string pcl = "\x1b" "E\x1b*t300R";
  for (int i = 0; i < 400; ++i) pcl += std::string("\x1b*b1W") + '\x80';
  const auto laser = render(pcl + "\f");
  ASSERT_EQ(laser.size(), 1u);
  EXPECT_EQ(ink_of(laser[0]), 300u - 150u);  // from the half-inch top margin to the end
}

TEST(PrintPreview, RasterRowsLandWhereTheResolutionPutsThem) {
  // One 75-dpi pixel is 4x4 at 300 dpi; at 300 dpi it is one.
  for (auto [res, side] : {std::pair{"75", 4}, {"150", 2}, {"100", 3}, {"300", 1}}) {
    const auto pages = render(std::string("\x1b" "E\x1b*t") + res + "R\x1b*b1W\x80\f");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(ink_of(pages[0]), static_cast<std::size_t>(side * side)) << res;
    EXPECT_TRUE(pages[0].inked(75, 150)) << "top left of the printable area";
  }
}

TEST(PrintPreview, BitImageColumnsAndPins) {
  // 24-pin: one column with the top and bottom pins set.
  const auto tall = render(std::string("\x1b@\x1b*") + '\x21' + '\x01' + '\0' + std::string("\x80\x00\x01", 3));
  ASSERT_EQ(tall.size(), 1u);
  EXPECT_TRUE(tall[0].inked(0, 0));
  EXPECT_TRUE(tall[0].inked(0, 23 * 2));
  EXPECT_FALSE(tall[0].inked(0, 12 * 2));
  EXPECT_EQ(ink_of(tall[0]), 2u * 3 * 2);  // two dots of 3x2 pixels
  // 8-pin: pins 1/72 inch apart.
  const auto eight = render(std::string("\x1b@\x1b*") + '\x01' + '\x01' + '\0' + "\xC0");
  ASSERT_EQ(eight.size(), 1u);
  EXPECT_TRUE(eight[0].inked(0, 0));
  EXPECT_TRUE(eight[0].inked(0, 5));
}

TEST(PrintPreview, FormFeedFloodsStopAtThePageLimit) {
  PreviewOptions options;
  options.max_pages = 7;
  EXPECT_EQ(render(std::string(100000, '\f'), options).size(), 7u);
}

TEST(PrintPreview, GuessesTheCodeOfText) {
  auto guess = [](const std::string& s) {
    return guess_text_code(std::span(reinterpret_cast<const std::uint8_t*>(s.data()), s.size()));
  };
  EXPECT_EQ(guess("plain"), PreviewCode::kJohab);
  EXPECT_EQ(guess("\xC7\xD1\xB1\xDB"), PreviewCode::kWansung);  // 한글 in KS
  EXPECT_EQ(guess("\xD0\x65\x8B\x69"), PreviewCode::kJohab);     // 한글 in Johab
  // Bit-image bytes are not text.
  EXPECT_EQ(guess(std::string("\x1b*") + '\x01' + '\x02' + '\0' + "\x84\x41" + "\xC7\xD1"), PreviewCode::kWansung);
}

}  // namespace
}  // namespace bom::test
