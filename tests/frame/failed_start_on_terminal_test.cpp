// A start that fails on the terminal after the screen was set up ("Not
// enough work space."): the terminal is asked nothing it would answer after
// the editor has gone, where the shell would read the answer as typed text.
#include <gtest/gtest.h>

#include "frame/child_process.h"
#include "frame/program_dir.h"

namespace bom::test {
namespace {

TEST(FailedStartOnTerminalTest, NoQuestionIsLeftForTheShellToReadTheAnswerOf) {
  ProgramDir dir("term");
  ASSERT_TRUE(dir.ok()) << dir.error();
  Launch launch = dir.launch();
  launch.on_pty = true;
  launch.env["TERM"] = "xterm-256color";
  launch.env["BOM_PC_HEAP_KB"] = "64";
  const Finished run = run_to_end(launch);
  EXPECT_TRUE(run.ending.exited);
  EXPECT_EQ(run.ending.status, 1);
  EXPECT_NE(run.out.find("Not enough work space."), std::string::npos) << run.out;
  // The screen was taken (the alternate screen) and given back ...
  EXPECT_NE(run.out.find("\033[?1049h"), std::string::npos) << run.out;
  // ... without the cursor position question, whose answer (^[[2;2R) would
  // reach the shell.
  EXPECT_EQ(run.out.find("\033[6n"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace bom::test
