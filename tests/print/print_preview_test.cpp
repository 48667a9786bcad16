#include "print/print_preview.h"

#include <gtest/gtest.h>

#include <string>

#include "print_fixture.h"
#include "print_fonts.h"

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

TEST(PrintPreview, FormFeedFloodsStopAtThePageLimitAndSaySo) {
  static BenchFonts fonts;
  PreviewOptions options;
  options.page_width_inches = 2;
  options.page_height_inches = 1;
  options.max_pages = 7;
  auto summary_of = [&](const std::string& stream) {
    return render_print_stream(std::span(reinterpret_cast<const std::uint8_t*>(stream.data()), stream.size()),
                               fonts.glyphs, options, [](PreviewPage&&) {});
  };
  const PrintSummary flood = summary_of(std::string(100000, '\f'));
  EXPECT_EQ(flood.pages, 7);
  EXPECT_TRUE(flood.cut_short);
  const PrintSummary feeds = summary_of(std::string(100000, '\n'));
  EXPECT_EQ(feeds.pages, 7);
  EXPECT_TRUE(feeds.cut_short);
  const PrintSummary exact = summary_of(std::string(7, '\f'));
  EXPECT_EQ(exact.pages, 7);
  EXPECT_FALSE(exact.cut_short);
}

TEST(PrintPreview, ContinuousPaperGivesEverySheetOfALongJob) {
  // 300 lines of 1/6 inch with no form feed, as ESC/P with the last print
  // line at the paper's end sends them: 50 sheets of one inch, each inked.
  std::string stream = "\x1b@";
  for (int i = 0; i < 300; ++i) stream += "B\r\n";
  const auto pages = render(stream);
  ASSERT_EQ(pages.size(), 50u);
  for (std::size_t i = 0; i < pages.size(); ++i) EXPECT_GT(ink_of(pages[i]), 0u) << "sheet " << i + 1;
  // Line feeds of 24/180 inch by ESC J, far past the old look-ahead.
  std::string escp = "\x1b@";
  for (int i = 0; i < 599; ++i) escp += "B\x1bJ\x18\r";
  EXPECT_EQ(render(escp + "\f").size(), 80u);
}

TEST(PrintPreview, TheFullWidthSpaceOfTextIsBlank) {
  // The screen font draws the full-width space as a box; a printer prints a blank.
  const prnview::PrintFonts fonts(portable_places(BOM_PROG_DIR));
  ASSERT_TRUE(fonts.ok()) << "the built fonts are needed in " << BOM_PROG_DIR;
  auto ink = [&](const std::string& stream, PreviewCode code) {
    PreviewOptions options;
    options.code = code;
    options.page_width_inches = 2;
    options.page_height_inches = 1;
    const auto pages = render_print_stream(
        std::span(reinterpret_cast<const std::uint8_t*>(stream.data()), stream.size()), fonts.glyphs(), options);
    return pages.size() == 1 ? ink_of(pages[0]) : 99999;
  };
  EXPECT_EQ(ink("\x1b@\xA1\xA1\f", PreviewCode::kWansung), 0u) << "Wansung A1 A1";
  EXPECT_EQ(ink("\x1b@\xD9\x31\f", PreviewCode::kJohab), 0u) << "Johab D9 31";
  EXPECT_GT(ink("\x1b@\xA1\xA2\f", PreviewCode::kWansung), 0u) << "the symbol beside it has ink";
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
