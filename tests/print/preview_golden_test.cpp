// Golden pages: a short Korean document with Hanja, symbols and a line-drawn
// box printed in every mode and drawn by the preview. A missing reference is
// written as a candidate to look at; a page that differs from its reference
// is left beside it as -ACTUAL.png.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "print/page_png.h"
#include "print/print_preview.h"
#include "print/printer_job.h"
#include "print_fixture.h"
#include "print_fonts.h"
#include "chars/ks_conversion.h"

namespace bom::test {
namespace {

// The document, written in Wansung (KS X 1001) and held in Johab as the
// editor holds text.
std::vector<std::string> document() {
  const std::vector<std::string> wansung = {
      "BOM print \xC7\xD1\xB1\xDB \xC0\xCE\xBC\xE2",  // 한글 인쇄
      "\xF9\xDB\xCF\xD0 \xA1\xD8\xA2\xCF",             // 韓國 ※☎
      "\xA6\xA3\xA6\xA1\xA6\xA4",                      // ┌─┐
      "\xA6\xA2" "AB" "\xA6\xA2",                        // │AB│
      "\xA6\xA6\xA6\xA1\xA6\xA5",                      // └─┘
  };
  std::vector<std::string> johab;
  for (std::string line : wansung) {
    text_to_johab(reinterpret_cast<std::uint8_t*>(line.data()), line.size());
    johab.push_back(line);
  }
  return johab;
}

std::string print_stream(std::uint16_t mode, const PrintGlyphs& glyphs) {
  PrintSheet sheet;
  sheet.mode = mode;
  sheet.left_col = 5;
  BenchPrinter printer;
  std::vector<std::uint8_t> buffer(16318);
  PrinterJob job(sheet, glyphs, buffer, printer);
  job.printer_begin();
  for (const std::string& line : document()) EXPECT_EQ(job.print_line(line), 1);
  EXPECT_EQ(job.printer_end(), 1);
  return printer.bytes;
}

std::size_t differing_pixels(const PreviewPage& a, const PreviewPage& b) {
  if (a.width != b.width || a.height != b.height) return SIZE_MAX;
  std::size_t n = 0;
  for (std::size_t i = 0; i < a.ink.size(); ++i) n += (a.ink[i] != 0) != (b.ink[i] != 0);
  return n;
}

class PreviewGolden : public testing::TestWithParam<int> {};

TEST_P(PreviewGolden, PageMatchesItsReference) {
  const int mode = GetParam();
  const prnview::PrintFonts fonts(portable_places(BOM_PROG_DIR));
  ASSERT_TRUE(fonts.ok()) << "the built fonts are needed in " << BOM_PROG_DIR;
  const std::string stream = print_stream(static_cast<std::uint16_t>(mode), fonts.glyphs());
  const auto pages = render_print_stream(
      std::span(reinterpret_cast<const std::uint8_t*>(stream.data()), stream.size()), fonts.glyphs(), {});
  ASSERT_EQ(pages.size(), 1u);
  std::size_t ink = 0;
  for (auto p : pages[0].ink) ink += p;
  EXPECT_GT(ink, 500u) << "the page has text on it";

  const std::string dir = std::string(BOM_SOURCE_DIR) + "tests/print/golden/";
  const std::string reference = dir + "mode-" + std::to_string(mode) + ".png";
  const std::string actual = dir + "mode-" + std::to_string(mode) + "-ACTUAL.png";
  std::filesystem::remove(actual);
  const auto expected = read_page_png(reference);
  if (!expected) {
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(write_page_png(pages[0], reference));
    FAIL() << "no reference page: a candidate was written to " << reference << "; look at it and commit it";
  }
  const std::size_t diff = differing_pixels(*expected, pages[0]);
  if (diff != 0) {
    write_page_png(pages[0], actual);
    FAIL() << diff << " pixels differ from " << reference << "; the page printed now is " << actual;
  }
}

// Named as their reference pages are: Mode0 is golden/mode-0.png.
INSTANTIATE_TEST_SUITE_P(AllModes, PreviewGolden, testing::Range(0, 10),
                         [](const testing::TestParamInfo<int>& info) { return "Mode" + std::to_string(info.param); });

}  // namespace
}  // namespace bom::test
