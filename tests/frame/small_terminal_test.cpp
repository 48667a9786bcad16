// A terminal too small for the editor: the user is told why, after the
// terminal is restored, where nothing wipes it.
#include <gtest/gtest.h>

#include "frame/child_process.h"
#include "frame/program_dir.h"

namespace bom::test {
namespace {

TEST(SmallTerminalTest, TheRealReasonIsShownUnderTheBanner) {
  ProgramDir dir("term");
  ASSERT_TRUE(dir.ok()) << dir.error();
  Launch launch = dir.launch();
  launch.on_pty = true;
  launch.pty_columns = 80;
  launch.pty_rows = 23;
  launch.env["TERM"] = "xterm-256color";
  const Finished run = run_to_end(launch);
  EXPECT_TRUE(run.ending.exited);
  EXPECT_EQ(run.ending.status, 1);
  // What is on the screen at the end: the output after the last clear.
  const std::size_t clear = run.out.rfind("\033[2J");
  const std::string last = clear == std::string::npos ? run.out : run.out.substr(clear);
  EXPECT_NE(last.find("DerIvi Zuderu BOM Version 1.2-vexo"), std::string::npos) << run.out;
  EXPECT_NE(last.find("BOM needs a terminal of at least 80x24; this one is 80x23."), std::string::npos) << run.out;
  EXPECT_NE(last.find("Make the terminal larger and start BOM again."), std::string::npos) << run.out;
  // What to do is to resize: neither the setup program nor another driver.
  EXPECT_EQ(last.find("RIREDORU"), std::string::npos) << run.out;
  EXPECT_EQ(last.find("riredoru"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace bom::test
