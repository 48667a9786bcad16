/*
 * Checks the exact bytes PrinterJob sends in its print modes, and how it behaves when the printer
 * reports trouble. Most tests go through print_lines, which runs one job from printer_begin to
 * printer_end on a fresh Job and returns what BenchPrinter recorded. The trouble tests drive a Job
 * by hand, because statuses and answers must be queued before the first byte goes out. Image
 * expectations rest on the bench glyphs: in 'A', row r has one pixel at column r % 8, and 'B' is
 * solid.
 */
#include "print/printer_job.h"

#include <gtest/gtest.h>

#include <vector>

#include "print_fixture.h"
#include "chars/korean_literal.h"

namespace bom::test {
namespace {

constexpr std::size_t IO_BYTES = 16318;

// Members are built in declaration order, so the fonts, the printer and the buffer must stay above
// job, whose constructor receives them.
struct Job {
  explicit Job(PrintSheet sheet) : buffer(IO_BYTES), job(sheet, fonts.glyphs, buffer, printer) {}
  BenchFonts fonts;
  BenchPrinter printer;
  std::vector<std::uint8_t> buffer;
  PrinterJob job;
};

// left_col counts from 1, so the default means no margin; left_col 3 puts two blanks before the
// text.
PrintSheet sheet_of(std::uint16_t mode, std::uint16_t left_col = 1) {
  PrintSheet sheet;
  sheet.mode = mode;
  sheet.left_col = left_col;
  return sheet;
}

std::string print_lines(PrintSheet sheet, const std::vector<std::string>& lines) {
  Job j(sheet);
  j.job.printer_begin();
  for (const auto& line : lines) EXPECT_EQ(j.job.print_line(line), 1);
  EXPECT_EQ(j.job.printer_end(), 1);
  EXPECT_EQ(j.printer.jobs_ended, 1);
  return j.printer.bytes;
}

// The decimal count before W is the number of data bytes: a two-byte row becomes ESC *b2W and the
// two bytes.
std::string raster_row(const std::string& data) {
  return "\x1b*b" + std::to_string(data.size()) + "W" + data;
}

TEST(PrinterJob, TextModesSendTheLineWithItsMarginAndLineEnd) {
  const std::string han = std::string("한"_j.view());
  const std::string ks = bytes_of({0xC7, 0xD1});
  // Modes 0 and 2 send Hangul bytes as they are, while 1 and 3 send the code in ks. Modes 2 and 3
  // open with ESC @ and end a line with ESC J n and a carriage return, where n is 24 plus
  // line_gap: a gap of 6 gives 30.
  struct Case {
    std::uint16_t mode;
    std::uint16_t left_col;
    std::uint16_t gap;
    std::string text;
    std::string expected;
  } cases[] = {
      {0, 3, 0, "AB", bytes_of({0x20, 0x20, 0x41, 0x42, 0x0A, 0x0D, 0x0C})},
      {0, 1, 0, han, han + "\n\r\f"},
      {1, 1, 0, han + "A", ks + "A\n\r\f"},
      {2, 1, 0, han, "\x1b@" + han + bytes_of({0x1B, 0x4A, 24, 0x0D, 0x0C})},
      {3, 1, 0, han, "\x1b@" + ks + bytes_of({0x1B, 0x4A, 24, 0x0D, 0x0C})},
      {3, 2, 6, "", "\x1b@ " + bytes_of({0x1B, 0x4A, 30, 0x0D, 0x0C})},
  };
  for (const auto& c : cases) {
    PrintSheet sheet = sheet_of(c.mode, c.left_col);
    sheet.line_gap = c.gap;
    EXPECT_EQ(print_lines(sheet, {c.text}), c.expected) << "mode " << c.mode;
  }
}

TEST(PrinterJob, ModesOutsideTheTablePrintNothing) {
  EXPECT_EQ(print_lines(sheet_of(10), {"AB"}), "");
}

TEST(PrinterJob, PclModesAskForTheirResolutionAndSendSixteenRowsALine) {
  // The literal is split after \x1b because a hex escape takes in every hex digit that follows,
  // and E is one.
  const std::pair<std::uint16_t, std::string> starts[] = {
      {6, "\x1b" "E\x1b*t300R"}, {7, "\x1b" "E\x1b*t150R"}, {8, "\x1b" "E\x1b*t100R"}, {9, "\x1b" "E\x1b*t75R"}};
  for (const auto& [mode, start] : starts) {
    std::string expected = start;
    // Each glyph adds one byte per row: row 10 is 0x20 for 'A', since 10 % 8 is 2, then 0xFF for
    // 'B'.
    for (int r = 0; r < 16; ++r) expected += raster_row(bytes_of({0x80 >> (r % 8), 0xFF}));
    expected += "\f";
    EXPECT_EQ(print_lines(sheet_of(mode), {"AB"}), expected) << "mode " << mode;
  }
}

TEST(PrinterJob, PclEmptyLineStillSendsSixteenRowsAndTheGapRows) {
  PrintSheet sheet = sheet_of(6);
  sheet.line_gap = 2;
  std::string expected = "\x1b" "E\x1b*t300R";
  // Rows with no data still go out with a zero count, since each one moves down a row: 16 for the
  // line and 2 for the gap.
  for (int r = 0; r < 16 + 2; ++r) expected += "\x1b*b0W";
  expected += "\f";
  EXPECT_EQ(print_lines(sheet, {""}), expected);
}

TEST(PrinterJob, EightPinPrintsTwoInterleavedPasses) {
  std::string expected = "\x1b@";
  for (int pass = 0; pass < 2; ++pass) {
    expected += bytes_of({0x1B, '*', 0x01, 0x10, 0x00});
    // 'A': row r has its pixel at column r % 8; pass p holds rows p, p+2, ...
    for (int x = 0; x < 8; ++x) {
      // Bit 7 is the top pin. For x = 2 in pass 0, rows 2 and 10 match at k = 1 and 5, so the byte
      // is 0x44; pass 1 holds only odd rows and gives 0.
      int column = 0;
      for (int k = 0; k < 8; ++k)
        if ((pass + 2 * k) % 8 == x) column |= 0x80 >> k;
      expected.push_back(static_cast<char>(column));
    }
    expected += std::string(8, '\xFF');  // 'B' is solid
    expected += bytes_of({0x1B, 0x4A, 0x02, 0x0D});
  }
  expected += bytes_of({0x1B, 0x4A, 24, 0x0D, 0x0C});
  EXPECT_EQ(print_lines(sheet_of(4), {"AB"}), expected);
}

TEST(PrinterJob, TwentyFourPinSendsThreeBytesAColumnAndNothingForAnEmptyLine) {
  EXPECT_EQ(print_lines(sheet_of(5), {""}), "\x1b@" + bytes_of({0x1B, 0x4A, 24, 0x0D, 0x0C}));
  const std::string out = print_lines(sheet_of(5), {"B"});
  // ESC @, the image header, eight columns of three bytes, the line's feed and carriage return,
  // and the form feed. ASSERT stops here on a short result, as substr throws when its start lies
  // past the end.
  ASSERT_EQ(out.size(), 2u + 5u + 24u + 4u + 1u);
  EXPECT_EQ(out.substr(2, 5), bytes_of({0x1B, '*', 33, 8, 0}));
  // A solid glyph is never stretched: 16 rows set, then 8 empty.
  for (int x = 0; x < 8; ++x) EXPECT_EQ(out.substr(7 + 3 * x, 3), bytes_of({0xFF, 0xFF, 0x00})) << x;
}

TEST(PrinterJob, TwoByteCharactersTakeSixteenPixelColumns) {
  const std::string out = print_lines(sheet_of(4), {std::string("한"_j.view())});
  EXPECT_EQ(out.substr(2, 5), bytes_of({0x1B, '*', 0x01, 16, 0}));
  EXPECT_EQ(out.size(), 2u + 2 * (5u + 16u + 4u) + 4u + 1u);
}

TEST(PrinterJob, SheetHandling) {
  auto count = [](const std::string& s, const std::string& what) {
    int n = 0;
    for (auto at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
    return n;
  };
  // At 60 lines a sheet, 130 lines break after 60 and 120 and leave ten for a third sheet; at 66
  // they fill one sheet and leave 64 for a second.
  std::vector<std::string> lines(130, "A");
  {  // first line 3: two empty lines open every sheet.
    PrintSheet sheet = sheet_of(0);
    sheet.paper_lines = 10;
    sheet.first_print_line = 3;
    sheet.last_print_line = 10;
    const std::string out = print_lines(sheet, {"A", "B"});
    EXPECT_EQ(out, "\n\r\n\rA\n\rB\n\r\f");
  }
  {  // last 60 of 66: a form feed after every 60th line, and one at the end.
    PrintSheet sheet = sheet_of(2);
    sheet.paper_lines = 66;
    sheet.last_print_line = 60;
    const std::string out = print_lines(sheet, lines);
    EXPECT_EQ(count(out, "\f"), 3);
    const std::string sixtieth = "A" + bytes_of({0x1B, 0x4A, 24, 0x0D});
    EXPECT_NE(out.find(sixtieth + "\f"), std::string::npos);
  }
  {  // both 66 in ESC/P: no form feed between sheets, one at the end.
    PrintSheet sheet = sheet_of(2);
    sheet.paper_lines = 66;
    sheet.last_print_line = 66;
    EXPECT_EQ(count(print_lines(sheet, lines), "\f"), 1);
  }
  {  // both 66 in a PCL mode: the sheet is ejected all the same.
    PrintSheet sheet = sheet_of(9);
    sheet.paper_lines = 66;
    sheet.last_print_line = 66;
    EXPECT_EQ(count(print_lines(sheet, lines), "\f"), 2);
  }
}

TEST(PrinterJob, PrinterTroubleAsksAndResendsTheByte) {
  struct Case {
    std::uint8_t status;
    std::string question;
  } cases[] = {
      {PRINTER_OUT_OF_PAPER | PRINTER_SELECTED, std::string(" 종이가 없습니다. 계속 인쇄를 할까요? "_j.view())},
      {PRINTER_TIME_OUT, std::string(" 프린터가 먹통입니다. 다시 해볼까요? "_j.view())},
      {PRINTER_IO_ERROR | PRINTER_SELECTED, std::string(" 입출력에 문제가 생겼습니다. 다시 해볼까요?"_j.view())},
  };
  for (const auto& c : cases) {
    Job j(sheet_of(0));
    j.printer.statuses = {c.status, c.status};
    j.printer.answers = {1, 1};
    j.job.printer_begin();
    EXPECT_EQ(j.job.print_line("AB"), 1);
    EXPECT_EQ(j.printer.bytes, "AB\n\r");  // nothing lost, nothing doubled
    ASSERT_EQ(j.printer.questions.size(), 2u);
    EXPECT_EQ(j.printer.questions[0], c.question);
    EXPECT_EQ(j.printer.offered, (std::vector<int>{1, 1}));
  }
}

TEST(PrinterJob, DecliningOrEscapeStopsTheJob) {
  for (bool escape : {false, true}) {
    Job j(sheet_of(0));
    j.printer.statuses = {PRINTER_OUT_OF_PAPER};
    // An empty answer queue stands for Escape.
    if (!escape) j.printer.answers = {0};
    j.job.printer_begin();
    EXPECT_EQ(j.job.print_line("AB"), 0);
    // The stopped job refuses further lines without asking again, hence the single question below.
    EXPECT_EQ(j.job.print_line("CD"), 0);
    EXPECT_EQ(j.printer.bytes, "");
    EXPECT_EQ(j.printer.questions.size(), 1u);
  }
}

TEST(PrinterJob, TheLastAnswerIsOfferedNextTime) {
  Job j(sheet_of(0));
  j.printer.statuses = {PRINTER_TIME_OUT, PRINTER_TIME_OUT};
  j.printer.answers = {1, 1};
  j.job.printer_begin();
  EXPECT_EQ(j.job.print_line("A"), 1);
  EXPECT_EQ(j.printer.offered, (std::vector<int>{1, 1}));
}

TEST(PrinterJob, WideLinesLongerThanTheQueueGoOutWhole) {
  // 299 margin columns and 254 text columns in 24-pin: 13272 image bytes.
  const std::string text(254, 'B');
  const std::string out = print_lines(sheet_of(5, 300), {text});
  const unsigned columns = 8 * (299 + 254);
  ASSERT_EQ(out.size(), 2u + 5u + 3u * columns + 4u + 1u);
  // 4424 columns are 0x1148, sent as 0x48 and then 0x11.
  EXPECT_EQ(out.substr(2, 5), bytes_of({0x1B, '*', 33, static_cast<int>(columns & 0xFF), static_cast<int>(columns >> 8)}));
  EXPECT_EQ(out.substr(7 + 3 * 299 * 8, 3), bytes_of({0xFF, 0xFF, 0x00}));
  // The same width in PCL: rows too long to build above the queue.
  const std::string raster = print_lines(sheet_of(6, 300), {text});
  std::string row(299, '\0');
  row += std::string(254, '\xFF');
  // Two whole rows side by side show that a 553-byte row arrives unbroken and that the next one
  // follows directly.
  EXPECT_NE(raster.find(raster_row(row) + raster_row(row)), std::string::npos);
}

}  // namespace
}  // namespace bom::test
