// The PDF the preview tool writes for a print job: a page for every sheet,
// the text modes' text as text, the bit-image and raster modes' pixels as
// the preview draws them, and a document already there kept.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "chars/utf8_johab.h"
#include "print/print_preview.h"
#include "print/printer_job.h"
#include "print_fixture.h"
#include "print_fonts.h"
#include "temp_dir.h"
#include "command_output.h"

namespace bom::test {
namespace {

// A Korean document of a few sheets, in UTF-8: Hangul, Latin, symbols,
// Hanja, line characters, indentation, empty lines.
std::vector<std::string> document() {
  std::vector<std::string> lines;
  for (int i = 1; i <= 130; ++i) {
    if (i % 10 == 0) lines.push_back("");
    else if (i % 7 == 0) lines.push_back("    들여 쓴 줄 " + std::to_string(i) + ":  빈칸 둘");
    else if (i % 5 == 0) lines.push_back("韓國 ※☎ ┌─┬─┐ 표의 " + std::to_string(i) + "째 줄");
    else lines.push_back("봄 편집기 인쇄 시험 " + std::to_string(i) + ": 한글과 English, 숫자 1234.");
  }
  return lines;
}

std::string johab_of(const std::string& utf8) {
  // Two bytes of room for every input byte and one over. The converter writes straight into the
  // string, which is then cut to the length it reports.
  std::string out(2 * utf8.size() + 1, '\0');
  const Utf8Converted got = utf8_to_johab(reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size(),
                                          reinterpret_cast<std::uint8_t*>(out.data()), false);
  out.resize(got.length);
  return out;
}

std::string print_stream(std::uint16_t mode, const PrintGlyphs& glyphs) {
  // Runs document() through a PrinterJob into a BenchPrinter, which gathers the bytes in place of
  // a real printer. The checks are EXPECT and not ASSERT because ASSERT returns without a value,
  // which a function returning a string cannot do.
  PrintSheet sheet;
  sheet.mode = mode;
  sheet.paper_lines = 66;
  // The 130 lines fall on the sheets as 60, 60 and 10. The raster test needs at least two sheets,
  // as it looks at the second.
  sheet.last_print_line = 60;  // a form feed after every 60 lines: 3 sheets
  BenchPrinter printer;
  std::vector<std::uint8_t> buffer(16318);
  PrinterJob job(sheet, glyphs, buffer, printer);
  job.printer_begin();
  for (const std::string& line : document()) EXPECT_EQ(job.print_line(johab_of(line)), 1);
  EXPECT_EQ(job.printer_end(), 1);
  return printer.bytes;
}

std::string run(const std::string& command) { return run_command(command).text; }

int status_of(const std::string& command) {
  // The shell's output is thrown away, so only the exit status counts here; use run() to read what
  // a command says.
  const int status = std::system((command + " >/dev/null 2>&1").c_str());
  // std::system gives a wait status, not an exit code. A command ended by a signal has no exit
  // code and comes back as -1, which matches no status the tests expect.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string prnview_pdf(const TempDir& dir, const std::string& job, const std::string& pdf,
                        const std::string& more = "") {
  // Writes the job file as a side effect, under the same name each time, so run the returned
  // command before building the next one.
  dir.write("job.prn", job);
  // Paths are in single quotes for the shell, while `more` goes in as it is so that it can hold
  // several words, such as an option and its value. A value with blanks in it must bring its own
  // quotes.
  return std::string("'") + BOM_PROG_DIR + "prnview' --pdf '" + pdf + "' " + more + " '" + (dir / "job.prn") + "'";
}

std::string info_field(const std::string& info, const std::string& field) {
  // Takes the first line that starts with the field's name and a colon, and returns what follows
  // the blanks after it: "Pages:   3" gives "3". A field that is not there gives an empty string,
  // so the comparison in the test fails instead of the lookup.
  std::istringstream lines(info);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind(field + ":", 0) == 0) return line.substr(line.find_first_not_of(' ', field.size() + 1));
  return {};
}

// Lines of text with each run of blanks made one and the ends trimmed (a
// text extractor tells word breaks, not how many blanks there were), empty
// ones left out.
std::vector<std::string> text_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::string words;
    for (char c : line) {
      // pdftotext ends a page with a form feed, which getline leaves at the front of the next
      // page's first line. Kept, it would make that line differ from the document's.
      if (c == '\f') continue;
      // A blank is dropped at the start of a line and after another blank, so an indented line
      // with two blanks inside compares equal to its words with one blank between them. Both the
      // expected and the extracted text go through here.
      if (c == ' ' && (words.empty() || words.back() == ' ')) continue;
      words += c;
    }
    while (!words.empty() && words.back() == ' ') words.pop_back();
    if (!words.empty()) lines.push_back(words);
  }
  return lines;
}

class PrnviewPdf : public testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so no test goes on to print with
  // fonts that did not load.
  void SetUp() override { ASSERT_TRUE(fonts_.ok()) << "the built fonts are needed in " << BOM_PROG_DIR; }
  // Renders the stream inside the test process, from the same bytes the tool reads from job.prn.
  // Its pages are what the tool's PDF is measured against.
  std::vector<PreviewPage> preview(const std::string& stream, const PreviewOptions& options = {}) {
    return render_print_stream(std::span(reinterpret_cast<const std::uint8_t*>(stream.data()), stream.size()),
                               fonts_.glyphs(), options);
  }
  TempDir dir_;
  prnview::PrintFonts fonts_{portable_places(BOM_PROG_DIR)};
};

TEST_F(PrnviewPdf, TextModesGiveEveryPageWithTheDocumentsTextAsText) {
  std::string whole;
  for (const std::string& line : document()) whole += line + "\n";
  const std::vector<std::string> expected = text_lines(whole);
  // 130 lines less the 13 empty ones. Checked first so that a mistake in text_lines() cannot
  // shrink the expected list unnoticed.
  ASSERT_EQ(expected.size(), 117u);
  for (std::uint16_t mode : {0, 3}) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    const std::string stream = print_stream(mode, fonts_.glyphs());
    const std::string pdf = dir_ / ("text-" + std::to_string(mode) + ".pdf");
    ASSERT_EQ(status_of(prnview_pdf(dir_, stream, pdf, "--title '시험 문서.TXT'")), 0);
    const std::string info = run("pdfinfo '" + pdf + "'");
    // Compared with the preview and then with the plain number 3, so a page lost by both the tool
    // and the preview is still caught.
    EXPECT_EQ(info_field(info, "Pages"), std::to_string(preview(stream).size())) << info;
    EXPECT_EQ(info_field(info, "Pages"), "3");
    EXPECT_EQ(info_field(info, "Title"), "시험 문서.TXT");
    // PDF points are 72 to the inch: 8.5 by 11 inches is 612 by 792.
    EXPECT_NE(info_field(info, "Page size").find("612 x 792"), std::string::npos) << "Letter by default";
    // In the order printed, line by line, every character.
    EXPECT_EQ(text_lines(run("pdftotext -raw '" + pdf + "' -")), expected);
  }
}

// The picture of a PBM file (P4) as ink, a set bit where ink is.
std::vector<std::uint8_t> pbm_ink(const std::string& path, int& width, int& height) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  in >> magic >> width >> height;
  // One whitespace byte stands between the height and the pixels, and >> leaves it unread. Without
  // this the picture would be read one byte off.
  in.get();
  std::vector<std::uint8_t> ink(static_cast<std::size_t>(width) * height);
  // P4 rows are padded to whole bytes: a width of 2550 takes (2550 + 7) / 8 = 319 bytes. The
  // result holds one byte per pixel, without the padding.
  const int row_bytes = (width + 7) / 8;
  std::vector<char> row(static_cast<std::size_t>(row_bytes));
  for (int y = 0; y < height; ++y) {
    in.read(row.data(), row_bytes);
    // The leftmost pixel is the highest bit. For x = 10 that is byte 1, shifted right by 7 - 2 =
    // 5.
    for (int x = 0; x < width; ++x)
      ink[static_cast<std::size_t>(y) * width + x] = (static_cast<std::uint8_t>(row[x / 8]) >> (7 - x % 8)) & 1;
  }
  return ink;
}

TEST_F(PrnviewPdf, BitImageAndRasterPagesHoldThePreviewsPixels) {
  // Each mode comes with the resolution its picture must report in the PDF.
  for (auto [mode, dpi] : {std::pair<std::uint16_t, int>{5, 360}, {6, 300}, {9, 300}}) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    const std::string stream = print_stream(mode, fonts_.glyphs());
    // The same paper as --paper a4 below, 210 by 297 mm turned into inches. The two must agree, or
    // the pictures would differ in size.
    PreviewOptions a4;
    a4.page_width_inches = 210 / 25.4;
    a4.page_height_inches = 297 / 25.4;
    const auto pages = preview(stream, a4);
    const std::string pdf = dir_ / ("raster-" + std::to_string(mode) + ".pdf");
    ASSERT_EQ(status_of(prnview_pdf(dir_, stream, pdf, "--paper a4")), 0);
    const std::string info = run("pdfinfo '" + pdf + "'");
    ASSERT_EQ(info_field(info, "Pages"), std::to_string(pages.size())) << info;
    EXPECT_NE(info_field(info, "Page size").find("(A4)"), std::string::npos) << info;
    EXPECT_TRUE(text_lines(run("pdftotext '" + pdf + "' -")).empty()) << "pictures, not text";
    // The embedded picture of a page is the preview's, pixel for pixel, at
    // the sheet's resolution and not smoothed.
    const std::string list = run("pdfimages -list -f 2 -l 2 '" + pdf + "'");
    std::istringstream rows(list);
    std::string row;
    // Skips the two heading lines of the listing and keeps the third, the first picture of page 2.
    for (int i = 0; i < 3; ++i) std::getline(rows, row);
    std::istringstream fields(row);
    // One name per column, in the order printed. The heading "object ID" covers two numbers, hence
    // both object and generation; leaving one out would shift the resolutions.
    std::string page_no, num, type, w, h, color, comp, bpc, enc, interp, object, generation, x_ppi, y_ppi;
    fields >> page_no >> num >> type >> w >> h >> color >> comp >> bpc >> enc >> interp >> object >> generation >>
        x_ppi >> y_ppi;
    EXPECT_EQ(page_no, "2") << list;
    EXPECT_EQ(bpc, "1");
    EXPECT_EQ(interp, "no");
    EXPECT_EQ(x_ppi, std::to_string(dpi));
    EXPECT_EQ(y_ppi, std::to_string(dpi));
    const std::string out = dir_ / ("image-" + std::to_string(mode));
    ASSERT_EQ(status_of("pdfimages -f 2 -l 2 '" + pdf + "' '" + out + "'"), 0);
    // These stay 0 if the picture cannot be opened, so the size checks below fail before any pixel
    // is compared.
    int width = 0, height = 0;
    // pdfimages numbers the pictures it extracts from 000, whatever page they come from.
    const auto ink = pbm_ink(out + "-000.pbm", width, height);
    // The second page: the vector counts from 0, pdfimages -f and -l from 1.
    const PreviewPage& page = pages[1];
    ASSERT_EQ(width, page.width);
    ASSERT_EQ(height, page.height);
    std::size_t differ = 0, inked = 0;
    for (std::size_t i = 0; i < ink.size(); ++i) {
      differ += ink[i] != page.ink[i];
      inked += page.ink[i];
    }
    // Two blank pictures would also agree pixel for pixel, so the page must hold a fair amount of
    // ink for the comparison to mean something.
    EXPECT_GT(inked, 10000u);
    EXPECT_EQ(differ, 0u);
  }
}

TEST_F(PrnviewPdf, ADocumentThereIsKeptUnlessReplacing) {
  // Plain text in place of a PDF, so that both a kept and a replaced file can be told by their
  // first bytes.
  dir_.write("kept.pdf", "the first job");
  const std::string stream = print_stream(2, fonts_.glyphs());
  const std::string refused = run(prnview_pdf(dir_, stream, dir_ / "kept.pdf"));
  EXPECT_NE(refused.find("exists; not overwritten"), std::string::npos) << refused;
  EXPECT_EQ(dir_.read("kept.pdf"), "the first job");
  EXPECT_EQ(status_of(prnview_pdf(dir_, stream, dir_ / "kept.pdf", "--replace")), 0);
  EXPECT_EQ(dir_.read("kept.pdf").rfind("%PDF-", 0), 0u);
  // Nothing is left beside it.
  int files = 0;
  // The job file is the helper's own and is left out by its extension. Anything else the tool left
  // in the directory, such as a half-written copy, would raise the count above the one PDF.
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) files += entry.path().extension() != ".prn";
  EXPECT_EQ(files, 1);
}

}  // namespace
}  // namespace bom::test
