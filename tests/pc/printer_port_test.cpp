/*
 * Drives a PrinterPort against no sink, plain files, shell commands and a FIFO, and checks the
 * status each byte gets. PRINTER_READY means the byte was taken; after another status the caller
 * still holds it and has to send it again. Output files are read back only after end_job, since
 * bytes may wait in a buffer until then. Error statuses are masked because other bits may be set
 * beside the one tested.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "pc/printer_port.h"
#include "temp_dir.h"

namespace bom {
namespace {

// A failed ASSERT_EQ returns from this helper only, so the calling test carries on.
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
  // The second job follows the first in the same file: 6 bytes, then 10000.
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
  // The command may exit after some bytes were accepted, so the error can show at any byte, or
  // only in end_job.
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
  // A single A: the byte refused while paper was out was not kept for later.
  EXPECT_EQ(dir.read("p.prn"), "A");
}

TEST(PrinterPort, APrinterThatStopsTakingBytesTimesOutAndLosesNothing) {
  test::TempDir dir;
  const std::string fifo = dir / "lp0";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  PrinterPort port(fifo);
  port.set_time_out_ms(20);
  // Nobody at the other end: the printer is not there.
  EXPECT_EQ(port.print_char('A') & PRINTER_TIME_OUT, PRINTER_TIME_OUT);
  // O_NONBLOCK opens without waiting for a writer, and makes read fail on an empty pipe, which
  // ends drain instead of blocking it.
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  // The reader takes nothing until the pipe is full: a time-out, the byte
  // not taken.
  std::string sent;
  std::uint8_t status = PRINTER_READY;
  for (int i = 0; i < 1 << 20 && status == PRINTER_READY; ++i) {
    const auto byte = static_cast<std::uint8_t>('a' + i % 26);
    status = port.print_char(byte);
    // Only accepted bytes count, so sent.size() equals the index of the refused byte. After 70000
    // accepted bytes the retry is 'a' + 8, or 'i'.
    if (status == PRINTER_READY) sent.push_back(static_cast<char>(byte));
  }
  ASSERT_EQ(status & PRINTER_TIME_OUT, PRINTER_TIME_OUT);
  std::string received;
  char chunk[65536];
  auto drain = [&] {
    for (ssize_t n; (n = read(reader, chunk, sizeof chunk)) > 0;) received.append(chunk, static_cast<std::size_t>(n));
  };
  drain();
  // Sent again once the printer takes bytes: everything arrives, in order.
  const auto retry = static_cast<std::uint8_t>('a' + sent.size() % 26);
  while (port.print_char(retry) != PRINTER_READY) drain();
  sent.push_back(static_cast<char>(retry));
  while (port.end_job() != PRINTER_READY) drain();
  // Collects what the successful end_job wrote after the last drain.
  drain();
  close(reader);
  EXPECT_EQ(received.size(), sent.size());
  EXPECT_TRUE(received == sent);
}

TEST(PrinterPort, ACommandThatStopsReadingTimesOutAndIsEndedWithTheJob) {
  PrinterPort port("|sleep 600");
  port.set_time_out_ms(20);
  std::uint8_t status = PRINTER_READY;
  // sleep never reads its input, so the bytes pile up until one is refused.
  for (int i = 0; i < 1 << 22 && status == PRINTER_READY; ++i) status = port.print_char('x');
  EXPECT_EQ(status & PRINTER_TIME_OUT, PRINTER_TIME_OUT);
  port.initialize();  // the user gave up: the command is stopped, not waited for
}

}  // namespace
}  // namespace bom
