// The cups: printer sink against a scheduler of the test's own.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>

#include "pc/printer_port.h"
#include "private_cups.h"
#include "temp_dir.h"

namespace bom {
namespace {

// Sends each char through std::uint8_t so that bytes from 0x80 up reach the port as 128 to 255
// even where char is signed. A failed ASSERT leaves only this helper, so the calling test still
// goes on to its end_job() checks.
void print_text(PrinterPort& port, const std::string& text) {
  for (char c : text) ASSERT_EQ(port.print_char(static_cast<std::uint8_t>(c)), PRINTER_READY);
}

// Ends the job at the port while the printer waits for it; what arrived.
std::string end_job_at(PrinterPort& port, test::SocketPrinter& printer, std::uint8_t& status) {
  std::string arrived;
  // job() waits on a thread of its own because end_job() must run on this one meanwhile; arrived
  // is read only after join().
  std::thread take([&] { arrived = printer.job(); });
  status = port.end_job();
  // With no job on its way, job() would keep waiting and join() with it, so the wait is ended
  // first.
  if (status != PRINTER_READY) printer.give_up();
  take.join();
  return arrived;
}

// Error output is merged into the text, so a failing check that prints it also shows what
// pdftotext complained about.
std::string text_of_pdf(const test::TempDir& dir, const std::string& pdf) {
  dir.write("got.pdf", pdf);
  std::string text;
  FILE* pipe = popen(("pdftotext -raw '" + (dir / "got.pdf") + "' - 2>&1").c_str(), "r");
  char chunk[4096];
  for (std::size_t n; pipe && (n = fread(chunk, 1, sizeof chunk, pipe)) > 0;) text.append(chunk, n);
  if (pipe) pclose(pipe);
  return text;
}

class CupsSink : public testing::Test {
 protected:
  // Must stay above cups_, which is built from its path; members are destroyed in reverse, so the
  // directory also outlasts the scheduler.
  test::TempDir dir_;
  test::PrivateCups cups_{dir_.path()};
  test::SocketPrinter printer_;
};

TEST_F(CupsSink, ARawQueueGetsTheBytesAsTheyAreUnderTheDocumentsName) {
  ASSERT_TRUE(cups_.add_queue("escp", printer_.uri(), true));
  PrinterPort port("cups:escp");
  port.set_job({"편지.txt", false, false});
  // Every byte value, far more than is held in memory before it is spooled.
  std::string job = "\x1b@hello\x1bJ\x18\r\f";
  // 7 and 256 share no factor, so any 256 steps in a row give each byte value once: 0, 7, ... 252,
  // then 259 % 256 = 3.
  for (int i = 0; i < 100000; ++i) job += static_cast<char>(i * 7 % 256);
  print_text(port, job);
  std::uint8_t status = 0;
  const std::string arrived = end_job_at(port, printer_, status);
  EXPECT_EQ(status, PRINTER_READY) << port.trouble();
  EXPECT_EQ(arrived, job);
  // rfind from position 0 is a prefix test; what follows the hyphen is left open.
  EXPECT_EQ(port.accepted().rfind("escp-", 0), 0u) << port.accepted();
  EXPECT_EQ(cups_.job_titles("escp"), std::vector<std::string>{"편지.txt"});
}

TEST_F(CupsSink, AnOrdinaryQueueGetsThePagesAsAPdfWithTheirText) {
  ASSERT_TRUE(cups_.add_queue("office", printer_.uri(), false));
  PrinterPort port("cups:office");
  port.set_program_directory(BOM_PROG_DIR);
  port.set_job({"report.txt", true, false});
  // ESC/P text in Wansung: 한글 and a Latin word, a line numbered, 500 lines.
  std::string job = "\x1b@";
  for (int i = 1; i <= 500; ++i) job += "\xC7\xD1\xB1\xDB text " + std::to_string(i) + "\x1bJ\x18\r";
  print_text(port, job + "\f");
  std::uint8_t status = 0;
  const std::string arrived = end_job_at(port, printer_, status);
  EXPECT_EQ(status, PRINTER_READY) << port.trouble();
  ASSERT_EQ(arrived.rfind("%PDF-", 0), 0u);
  const std::string text = text_of_pdf(dir_, arrived);
  // The newline closes the number, since "text 1" alone would also match "text 10" or "text 100".
  EXPECT_NE(text.find("한글 text 1\n"), std::string::npos) << text;
  EXPECT_NE(text.find("한글 text 500\n"), std::string::npos) << text;
  EXPECT_EQ(cups_.job_titles("office"), std::vector<std::string>{"report.txt"});
}

TEST_F(CupsSink, AMissingQueueAndAStoppedSchedulerAreIoErrorsWithTheReason) {
  PrinterPort missing("cups:nosuch");
  print_text(missing, "x");
  // Masked, so other status bits may be set as well.
  EXPECT_EQ(missing.end_job() & PRINTER_IO_ERROR, PRINTER_IO_ERROR);
  EXPECT_NE(missing.trouble().find("nosuch"), std::string::npos) << missing.trouble();
  EXPECT_TRUE(missing.accepted().empty());

  // The queue is added before the stop because the retry below needs it.
  ASSERT_TRUE(cups_.add_queue("escp", printer_.uri(), true));
  cups_.stop();
  PrinterPort stopped("cups:escp");
  print_text(stopped, "y");
  EXPECT_EQ(stopped.end_job() & PRINTER_IO_ERROR, PRINTER_IO_ERROR);
  EXPECT_NE(stopped.trouble().find("no print scheduler answers at 127.0.0.1:"), std::string::npos) << stopped.trouble();
  // Kept for a try once the scheduler is back.
  cups_.start();
  std::uint8_t status = 0;
  // Nothing is printed again: the "y" that arrives is what the port held since its failed
  // end_job().
  const std::string arrived = end_job_at(stopped, printer_, status);
  EXPECT_EQ(status, PRINTER_READY) << stopped.trouble();
  EXPECT_EQ(arrived, "y");
}

TEST_F(CupsSink, ARefusedJobIsAnIoErrorWithTheSchedulersReason) {
  ASSERT_TRUE(cups_.add_queue("closed", printer_.uri(), true));
  ASSERT_TRUE(cups_.refuse_jobs("closed"));
  PrinterPort port("cups:closed");
  print_text(port, "x");
  EXPECT_EQ(port.end_job() & PRINTER_IO_ERROR, PRINTER_IO_ERROR);
  EXPECT_NE(port.trouble().find("not accepting jobs"), std::string::npos) << port.trouble();
  EXPECT_TRUE(port.accepted().empty());
  // The refused job must leave no entry in the queue either.
  EXPECT_TRUE(cups_.job_titles("closed").empty());
}

}  // namespace
}  // namespace bom
