#include <gtest/gtest.h>

#include "pc/printer_port.h"
#include "temp_dir.h"

namespace bom {
namespace {

void print_text(PrinterPort& port, const std::string& text) {
  for (char c : text) ASSERT_EQ(port.print_char(static_cast<std::uint8_t>(c)), PRINTER_READY);
}

TEST(PrinterPort, WithoutAPrinterEveryByteTimesOut) {
  PrinterPort port;
  EXPECT_EQ(port.print_char('A') & PRINTER_TIME_OUT, PRINTER_TIME_OUT);
  EXPECT_EQ(port.status() & PRINTER_TIME_OUT, PRINTER_TIME_OUT);
}

TEST(PrinterPort, AFileSinkCollectsTheJobs) {
  test::TempDir dir;
  PrinterPort port(dir / "out.prn");
  EXPECT_EQ(port.status(), PRINTER_READY);
  print_text(port, "first\f");
  EXPECT_EQ(port.end_job(), PRINTER_READY);
  print_text(port, std::string(10000, 'x'));  // past the flush size
  port.end_job();
  EXPECT_EQ(dir.read("out.prn"), "first\f" + std::string(10000, 'x'));
}

TEST(PrinterPort, ACommandSinkGetsTheBytesOnItsInput) {
  test::TempDir dir;
  PrinterPort port("|cat > '" + (dir / "piped.prn") + "'");
  print_text(port, "\x1b@hello");
  EXPECT_EQ(port.end_job(), PRINTER_READY);  // waits for the command
  EXPECT_EQ(dir.read("piped.prn"), "\x1b@hello");
}

TEST(PrinterPort, ACommandThatEndsEarlyIsAnIoErrorNotASignal) {
  PrinterPort port("|true");
  std::uint8_t status = PRINTER_READY;
  for (int i = 0; i < 200000 && status == PRINTER_READY; ++i) status = port.print_char('x');
  if (status == PRINTER_READY) status = port.end_job();
  EXPECT_EQ(status & PRINTER_IO_ERROR, PRINTER_IO_ERROR);
}

TEST(PrinterPort, OutOfPaperAndAnUnwritableSink) {
  PrinterPort port("/nonexistent-dir/x.prn");
  EXPECT_EQ(port.print_char('A') & PRINTER_TIME_OUT, PRINTER_TIME_OUT);
  test::TempDir dir;
  PrinterPort paper(dir / "p.prn");
  paper.set_out_of_paper(true);
  EXPECT_EQ(paper.print_char('A') & PRINTER_OUT_OF_PAPER, PRINTER_OUT_OF_PAPER);
  paper.set_out_of_paper(false);
  EXPECT_EQ(paper.print_char('A'), PRINTER_READY);
  paper.end_job();
  EXPECT_EQ(dir.read("p.prn"), "A");
}

}  // namespace
}  // namespace bom
