// Commands on a pseudo-terminal with an emulated screen: their output as
// cells (UTF-8 wide characters included), typed input, the exit status,
// interrupts, hang-ups and interpreters that cannot be started.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <string>

#include "pc/command_interpreter.h"
#include "pc/pty_runner.h"

namespace bom {
namespace {

// The emulated screen as the cells reported so far.
struct Screen {
  std::map<std::pair<int, int>, TerminalCell> cells;
  TerminalCellSink sink() {
    return [this](const TerminalCell& c) { cells[{c.row, c.column}] = c; };
  }
  char32_t at(int row, int column) const {
    auto found = cells.find({row, column});
    return found == cells.end() ? U' ' : found->second.character;
  }
  // The row's characters, wide ones once.
  std::u32string row(int r) const {
    std::u32string text;
    for (const auto& [where, cell] : cells) {
      if (where.first == r) text += cell.character;
    }
    while (!text.empty() && text.back() == U' ') text.pop_back();
    return text;
  }
};

// Pumps until the command's side closes.
void pump_to_end(PtyRunner& runner, Screen& screen) {
  while (runner.pump(50, screen.sink())) {
  }
}

TEST(PtyRunnerTest, OutputInUtf8BecomesCellsWithWideCharacters) {
  PtyRunner runner(40, 5);
  ASSERT_EQ(runner.start("/bin/sh", "echo 한글 ok"), 0);
  Screen screen;
  pump_to_end(runner, screen);
  EXPECT_EQ(runner.wait(), 0);
  EXPECT_EQ(screen.row(0), U"한글 ok");
  const TerminalCell& first = screen.cells.at({0, 0});
  EXPECT_EQ(first.width, 2);
  EXPECT_EQ(screen.at(0, 2), U'글');
  EXPECT_FALSE(screen.cells.count({0, 1})) << "the second cell of a wide character is not a cell of its own";
}

TEST(PtyRunnerTest, TextShownBeforeTheCommandComesFirst) {
  PtyRunner runner(40, 5);
  runner.show("Type 'Exit' to return to BOM.\r\n");
  ASSERT_EQ(runner.start("/bin/sh", "echo second"), 0);
  Screen screen;
  pump_to_end(runner, screen);
  EXPECT_EQ(screen.row(0), U"Type 'Exit' to return to BOM.");
  EXPECT_EQ(screen.row(1), U"second");
}

TEST(PtyRunnerTest, ARepeatBeforeAnyCharacterDoesNotHang) {
  // libvterm alone loops for ever on these; the runner must come back.
  for (const char* output : {"\x1b[b", "\x1b[5b", "\x1b[?1049h\x1b[b", "\x1b" "c\x1b[b"}) {
    PtyRunner runner(40, 5);
    runner.show(output);
    runner.show("after");
    Screen screen;
    runner.draw_all(screen.sink());
    EXPECT_EQ(screen.row(0).substr(screen.row(0).find_first_not_of(U' ')), U"after") << output;
    EXPECT_EQ(runner.cursor_row(), 0);
  }
  // The first cell is blank, and text shown first starts there.
  PtyRunner runner(40, 5);
  runner.show("x");
  Screen screen;
  runner.draw_all(screen.sink());
  EXPECT_EQ(screen.row(0), U"x");
}

TEST(PtyRunnerTest, AWideCharacterWrittenOverLeavesNoHalfBehind) {
  PtyRunner runner(20, 3);
  runner.show("ab\xea\xb8\x80\r");  // 글 in columns 2 and 3
  Screen screen;
  runner.draw_all(screen.sink());
  ASSERT_EQ(screen.at(0, 2), U'글');
  runner.show("a\xea\xb8\x80");  // 글 again, in columns 1 and 2: column 3 is blank now
  Screen after;
  runner.draw_all(after.sink());
  EXPECT_EQ(after.at(0, 1), U'글');
  ASSERT_TRUE(after.cells.count({0, 3})) << "the cell the old character's second half held is drawn";
  EXPECT_EQ(after.at(0, 3), U' ');
  EXPECT_EQ(after.cells.at({0, 3}).width, 1);
}

TEST(PtyRunnerTest, ASequenceWithTooManyArgumentsIsCutNotOverrun) {
  // libvterm alone writes past its table of arguments on these.
  for (const std::string& output : {"\x1b[" + std::string(20, ';'), "\x1b[" + std::string(40, ':') + "m",
                                    "\xc2\x9b" + std::string(30, ';') + "1m",
                                    "\x1b\xff\x01[" + std::string(20, ';')}) {
    PtyRunner runner(40, 5);
    runner.show(output);
    runner.show("\x1b[0mafter");
    Screen screen;
    runner.draw_all(screen.sink());
    EXPECT_NE(screen.row(0).find(U"after"), std::u32string::npos);
  }
}

TEST(CsiArgumentLimitTest, KeepsFifteenSeparatorsAcrossPieces) {
  CsiArgumentLimit limit;
  const std::string args = std::string(10, ';');
  EXPECT_EQ(limit.filter("a\x1b[1" + args), "a\x1b[1" + args);
  EXPECT_EQ(limit.filter(args + "2m"), std::string(5, ';') + "m");
  EXPECT_EQ(limit.filter("\x1b[" + std::string(15, ';') + "5;6H text ;;;"),
            "\x1b[" + std::string(15, ';') + "5H text ;;;");
  // An ESC still opens a sequence after a control or a byte of 0x80 and above.
  EXPECT_EQ(limit.filter("\x1b\xff\x01[" + std::string(20, ';') + "m"), "\x1b\xff\x01[" + std::string(15, ';') + "m");
  // Escape sequences other than CSI and plain text go as they are.
  const std::string other = "\x1b]0;" + std::string(40, ';') + "\x07 \xc2\xa0 ;;;";
  EXPECT_EQ(limit.filter(other), other);
}

TEST(PtyRunnerTest, KeysFedReachAnInteractiveShell) {
  PtyRunner runner(60, 10);
  ASSERT_EQ(runner.start("/bin/sh", ""), 0);
  EXPECT_TRUE(runner.running());
  runner.feed("echo $((6*7))\rexit 3\r");
  Screen screen;
  pump_to_end(runner, screen);
  EXPECT_EQ(runner.wait(), 3);
  bool found = false;
  std::string rows;
  for (int r = 0; r < 10; ++r) {
    // Typed ahead, the input is echoed before the prompt; the answer ends its row.
    const std::u32string row = screen.row(r);
    found = found || (row.size() >= 2 && row.substr(row.size() - 2) == U"42");
    for (char32_t c : screen.row(r)) rows += c < 0x80 ? static_cast<char>(c) : '?';
    rows += '\n';
  }
  EXPECT_TRUE(found) << rows;
  EXPECT_FALSE(runner.running());
}

TEST(PtyRunnerTest, ReverseVideoAndTheCursorAreReported) {
  PtyRunner runner(20, 4);
  ASSERT_EQ(runner.start("/bin/sh", "printf 'a\\033[7mb\\033[0mc'"), 0);
  Screen screen;
  pump_to_end(runner, screen);
  EXPECT_FALSE(screen.cells.at({0, 0}).reverse);
  EXPECT_TRUE(screen.cells.at({0, 1}).reverse);
  EXPECT_FALSE(screen.cells.at({0, 2}).reverse);
  EXPECT_EQ(runner.cursor_row(), 0);
  EXPECT_EQ(runner.cursor_column(), 3);
}

TEST(PtyRunnerTest, TheScreenScrollsAtTheBottom) {
  PtyRunner runner(20, 3);
  ASSERT_EQ(runner.start("/bin/sh", "printf 'one\\ntwo\\nthree\\nfour'"), 0);
  Screen screen;
  pump_to_end(runner, screen);
  EXPECT_EQ(screen.row(0), U"two");
  EXPECT_EQ(screen.row(1), U"three");
  EXPECT_EQ(screen.row(2), U"four");
}

TEST(PtyRunnerTest, AnInterruptEndsTheCommand) {
  PtyRunner runner(20, 3);
  ASSERT_EQ(runner.start("/bin/sh", "exec sleep 30"), 0);
  Screen screen;
  runner.pump(100, screen.sink());
  runner.interrupt();
  pump_to_end(runner, screen);
  // Not the end of the sleep, which is 0.
  EXPECT_EQ(runner.wait(), 128 + SIGINT);
}

TEST(PtyRunnerTest, AHangUpEndsAShellThatWaitsForInput) {
  PtyRunner runner(20, 3);
  ASSERT_EQ(runner.start("/bin/sh", ""), 0);
  runner.hang_up();
  const int status = runner.wait();
  EXPECT_NE(status, -1);
  EXPECT_FALSE(runner.running());
}

TEST(PtyRunnerTest, ACommandIgnoringTheHangUpIsKilled) {
  PtyRunner runner(20, 3);
  ASSERT_EQ(runner.start("/bin/sh", "trap '' HUP; echo ready; while :; do sleep 1; done"), 0);
  Screen screen;
  while (screen.row(0) != U"ready") ASSERT_TRUE(runner.pump(50, screen.sink())) << "ended before it was ready";
  runner.hang_up();
  EXPECT_EQ(runner.wait_or_kill(200), 128 + SIGKILL);
}

TEST(PtyRunnerTest, AMissingInterpreterReportsWhy) {
  PtyRunner runner(20, 3);
  EXPECT_EQ(runner.start("/nonexistent/shell", ""), ENOENT);
  EXPECT_FALSE(runner.running());
  EXPECT_EQ(runner.start("/tmp", ""), EACCES);  // a directory
}

// Sets or clears an environment variable for one test.
class Variable {
 public:
  Variable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old, had_ = true;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~Variable() {
    if (had_) setenv(name_, old_.c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  std::string old_;
  bool had_ = false;
};

TEST(CommandInterpreterTest, ComspecThenShellThenBinSh) {
  {
    Variable comspec("COMSPEC", "/usr/bin/comspec-shell");
    Variable shell("SHELL", "/usr/bin/user-shell");
    EXPECT_EQ(command_interpreter(), "/usr/bin/comspec-shell");
  }
  {
    Variable comspec("COMSPEC", nullptr);
    Variable shell("SHELL", "/usr/bin/user-shell");
    EXPECT_EQ(command_interpreter(), "/usr/bin/user-shell");
  }
  {
    Variable comspec("COMSPEC", "");
    Variable shell("SHELL", nullptr);
    EXPECT_EQ(command_interpreter(), "/bin/sh");
  }
}

}  // namespace
}  // namespace bom
