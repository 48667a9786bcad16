// The printer's sinks failing: a file whose every host call fails in turn
// loses and doubles nothing once the job is sent again, and a command that
// cannot start, ends early or fails is an error, never a printed job.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

#include "host_faults.h"
#include "pc/printer_port.h"
#include "temp_dir.h"

namespace bom {
namespace {

// Sends the job as the print job does after each question answered yes:
// a byte not taken is sent again, once the trouble is mended. The number of
// error statuses seen.
int send_job(PrinterPort& port, const std::string& job, const std::function<void()>& mend = [] {}) {
  int troubles = 0;
  for (char c : job) {
    while (port.print_char(static_cast<std::uint8_t>(c)) != PRINTER_READY) {
      if (++troubles > 20) return troubles;
      mend();
    }
  }
  while (port.end_job() != PRINTER_READY) {
    if (++troubles > 20) return troubles;
    mend();
  }
  return troubles;
}

TEST(PrinterSinkFaults, AFileSinkLosesAndDoublesNothing) {
  std::string job;
  for (int i = 0; i < 3000; ++i) job += "line " + std::to_string(i) + "\r\n";
  const int tried = test::sweep_host_faults([&](const test::HostFaultPlan& plan) {
    test::TempDir dir;
    dir.write("out.prn", "earlier job\f");
    PrinterPort port(dir / "out.prn");
    port.set_time_out_ms(50);
    int troubles = 0;
    {
      test::HostFaults faults;
      plan.apply(faults);
      troubles = send_job(port, job, [&] { faults.clear_free_space(); });
      plan.record(faults);
    }
    if (plan.clean()) {
      EXPECT_EQ(troubles, 0);
    }
    // A fault that hit the sending was shown (a close that fails loses nothing of a local file).
    if (plan.call == test::HostCall::kWrite || plan.call == test::HostCall::kCreate || plan.free_space) {
      EXPECT_GT(troubles, 0) << plan.at << ": a failed write was reported as printed";
    }
    EXPECT_LE(troubles, 20) << plan.at;
    EXPECT_EQ(dir.read("out.prn"), "earlier job\f" + job) << plan.at;
  });
  std::printf("printing to a file: %d fault points\n", tried);
}

TEST(PrinterSinkFaults, ACommandThatFailsIsAnErrorAtEveryJobSize) {
  struct Case {
    const char* command;
    const char* why;
    std::size_t smallest;  // the smallest job whose failure shows
  };
  // A command that ends with status 0 without reading a job small enough to
  // wait in the socket's buffer cannot be told from one that printed it.
  const Case cases[] = {
      {"|/nonexistent/printer-program", "cannot start", 1},
      {"|true", "ends at once", 200000},
      {"|head -c 100 >/dev/null", "ends after 100 bytes", 200000},
      {"|cat >/dev/null; exit 3", "reads everything, then fails", 1},
      {"|kill -9 $$", "killed", 1},
  };
  int tried = 0;
  for (const Case& c : cases) {
    for (std::size_t size : {std::size_t{1}, std::size_t{5000}, std::size_t{200000}}) {
      if (size < c.smallest) continue;
      PrinterPort port(c.command);
      port.set_time_out_ms(2000);
      std::uint8_t status = PRINTER_READY;
      for (std::size_t i = 0; i < size && status == PRINTER_READY; ++i) status = port.print_char('x');
      if (status == PRINTER_READY) status = port.end_job();
      EXPECT_EQ(status & PRINTER_IO_ERROR, PRINTER_IO_ERROR) << c.why << ", " << size << " bytes";
      ++tried;
    }
  }
  std::printf("printing to a failing command: %d fault points\n", tried);
}

TEST(PrinterSinkFaults, ACommandThatSucceedsIsNoError) {
  test::TempDir dir;
  PrinterPort port("|cat > '" + (dir / "piped.prn") + "'; exit 0");
  EXPECT_EQ(send_job(port, "hello"), 0);
  EXPECT_EQ(dir.read("piped.prn"), "hello");
}

}  // namespace
}  // namespace bom
