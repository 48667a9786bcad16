// Printing the marked block with ^K P, into a printer file, as a user would.
#include <gtest/gtest.h>


#include <filesystem>
#include <fstream>

#include "e2e/scenario.h"

namespace bom::test {
namespace {

constexpr std::uint16_t KW_CTRL_K = 0x250B;
constexpr std::uint16_t KW_P = 0x1970;
constexpr std::uint16_t KW_ALT_L = 0x2600;

// LPT1 goes to a file of the test's own.
class PrinterFile {
 public:
  explicit PrinterFile(EditorRun& run) { run.set_lpt1(dir_ / "lpt1.prn"); }
  std::string bytes() const { return dir_.exists("lpt1.prn") ? dir_.read("lpt1.prn") : ""; }

 private:
  TempDir dir_;
};

void two_lines(EditorRun& run) {
  run.key(KW_ESC);
  type_latin(run, "AB");
  run.key(KW_ENTER);
  type_latin(run, "CD");
}

TEST(PrintBlock, PrintsTheMarkedLinesAfterTheQuestion) {
  EditorRun run;
  PrinterFile printer(run);
  two_lines(run);
  run.key(KW_ALT_L);  // a line block on line 2
  run.key(KW_CTRL_K);
  run.key(KW_P);
  const std::string asking = screen_when_keys_run_out(run);
  EXPECT_NE(asking.find("블럭을 인쇄할까요?"), std::string::npos) << asking;
  EXPECT_EQ(printer.bytes(), "");  // nothing before the answer

  EditorRun again;
  PrinterFile printer2(again);
  two_lines(again);
  again.key(KW_ALT_L);
  again.key(KW_CTRL_K);
  again.key(KW_P);
  again.key(KW_Y);
  const std::string after = screen_when_keys_run_out(again);
  EXPECT_EQ(printer2.bytes(), "CD\n\r\f");
  EXPECT_EQ(after.find("인쇄중"), std::string::npos) << "the message window is closed";
}

TEST(PrintBlock, DecliningOrNoBlockPrintsNothing) {
  {
    EditorRun run;
    PrinterFile printer(run);
    two_lines(run);
    run.key(KW_ALT_L);
    run.key(KW_CTRL_K);
    run.key(KW_P);
    run.key(KW_N);
    screen_when_keys_run_out(run);
    EXPECT_EQ(printer.bytes(), "");
  }
  {
    EditorRun run;
    PrinterFile printer(run);
    two_lines(run);
    run.key(KW_CTRL_K);
    run.key(KW_P);
    const std::string screen = screen_when_keys_run_out(run);
    EXPECT_NE(screen.find("먼저 블럭을 설정해 주세요."), std::string::npos) << screen;
    EXPECT_EQ(printer.bytes(), "");
  }
}

TEST(PrintBlock, WithoutAPrinterTheTimeOutQuestionComesAndNoEndsIt) {
  EditorRun run;  // no printer on LPT1
  two_lines(run);
  run.key(KW_ALT_L);
  run.key(KW_CTRL_K);
  run.key(KW_P);
  run.key(KW_Y);
  const std::string asking = screen_when_keys_run_out(run);
  EXPECT_NE(asking.find("프린터가 먹통입니다. 다시 해볼까요?"), std::string::npos) << asking;
}

TEST(PrintBlock, PreviewSinkDrawsThePagesIntoADirectoryWithBlanksInItsName) {
  EditorRun run;
  TempDir pages;
  const std::string dir = pages / "my pages; $(touch pwned)";
  run.set_lpt1("preview:" + dir);
  two_lines(run);
  run.key(KW_ALT_L);
  run.key(KW_CTRL_K);
  run.key(KW_P);
  run.key(KW_Y);
  screen_when_keys_run_out(run);
  EXPECT_TRUE(std::filesystem::exists(dir + "/page-001.png"));
  EXPECT_FALSE(std::filesystem::exists(dir + "/page-002.png"));
  EXPECT_FALSE(pages.exists("pwned"));
}

TEST(PrintBlock, ACommandThatEndsEarlyAsksAndNeverHangs) {
  EditorRun run;
  // The command stops reading after 100 bytes, with far more to come than
  // the connection holds: sending then fails, whatever the timing.
  run.set_lpt1("|head -c 100 >/dev/null");
  std::string text;
  for (int i = 0; i < 1300; ++i) text += std::string(250, 'x') + "\r\n";
  {
    std::ofstream out(run.docs() / "long.txt", std::ios::binary);
    out << text;
  }
  run.key(KW_ALT_L);    // line 1
  run.key(0x7600);      // Ctrl+PgDn: the last line
  run.key(KW_CTRL_K);
  run.key(0x256B);      // ^K K: the block ends here
  run.key(KW_CTRL_K);
  run.key(KW_P);
  run.key(KW_Y);
  const std::string asking = screen_when_keys_run_out(run, nullptr, {"long.txt"});
  EXPECT_NE(asking.find("입출력에 문제가 생겼습니다. 다시 해볼까요?"), std::string::npos) << asking;
}

}  // namespace
}  // namespace bom::test
