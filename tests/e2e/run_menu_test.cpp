// The Run menu's user commands on the headless driver: a command defined in
// the menu, run with F5 on the pseudo-terminal drawn on the editor's screen,
// scrolling at the bottom row, and the editor's screen back afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "chars/korean_literal.h"
#include "e2e/scenario.h"

namespace bom::test {
namespace {

// The bottom row once a command has ended.
constexpr const char* kPressAnyKey = "아무 글쇠나 눌러 주세요.";

constexpr std::uint16_t KW_ALT_C = 0x2E00;
constexpr std::uint16_t KW_E = 0x1265;
constexpr std::uint16_t KW_F5 = 0x3F00;
constexpr std::uint16_t KW_SPACE = 0x3920;

std::vector<std::string> rows_of(const std::string& screen) {
  std::vector<std::string> rows;
  std::istringstream in(screen);
  for (std::string row; std::getline(in, row);) rows.push_back(row);
  return rows;
}

// Defines command 1 with a title and a command line, leaving the menu.
void define_command(EditorRun& run, const std::string& title, const std::string& line) {
  run.key(KW_ALT_C);
  run.key(KW_E);
  for (int i = 0; i < 20; ++i) run.key(KW_BACKSPACE);
  type_latin(run, title);
  run.key(KW_ENTER);
  for (int i = 0; i < 80; ++i) run.key(KW_BACKSPACE);
  type_latin(run, line);
  run.key(KW_ENTER);
  run.key(KW_ESC);
}

class Shell {
 public:
  Shell() {
    if (const char* old = std::getenv("COMSPEC")) old_ = old, had_ = true;
    setenv("COMSPEC", "/bin/sh", 1);
  }
  ~Shell() {
    if (had_) setenv("COMSPEC", old_.c_str(), 1);
    else unsetenv("COMSPEC");
  }

 private:
  std::string old_;
  bool had_ = false;
};

// An edited title stands in the menu at once, while it is still open.
TEST(RunMenuTest, AnEditedTitleIsShownInTheOpenMenu) {
  EditorRun run;
  run.key(KW_ESC);
  run.key(KW_ALT_C);
  run.key(KW_DOWN);
  run.key(KW_E);
  type_hangul(run, "wnf tprl");
  run.key(KW_ENTER);
  type_latin(run, "wc -l %P%N%E");
  run.key(KW_ENTER);
  std::string open_menu;
  run.screen_at_wait(open_menu);
  run.key(KW_ESC);
  std::string line;
  run.run({}, [&](Editor& ed) { line = std::string(text_of(ed.settings().user_commands[1])); });
  EXPECT_EQ(line, "wc -l %P%N%E");
  const std::vector<std::string> rows = rows_of(open_menu);
  ASSERT_GE(rows.size(), 4u) << open_menu;
  EXPECT_EQ(rows[3], "        │ 줄 세기             AltF6 │") << open_menu;
}

// A command line holds Johab like every text of the editor (a word pasted
// into it, say); the shell gets it in UTF-8.
TEST(RunMenuTest, HangulInTheCommandLineReachesTheShellInUtf8) {
  Shell shell;
  EditorRun run;
  run.mem().set_idle_limit(~0u);  // counted once the command has ended
  run.set_user_command(0, std::string("한글"_j), std::string("echo 한글 > out.txt; cat out.txt"_j));
  run.key(KW_ESC);
  run.key(KW_F5);
  wait_for_text(run, kPressAnyKey);
  const std::string screen = screen_when_keys_run_out(run);
  const std::vector<std::string> rows = rows_of(screen);
  ASSERT_GE(rows.size(), 3u) << screen;
  EXPECT_EQ(rows[0], "C>echo 한글 > out.txt; cat out.txt") << screen;
  EXPECT_EQ(rows[2], "한글") << screen;
  EXPECT_EQ(run.docs().read("out.txt"), "한글\n");
}

constexpr std::uint16_t KW_ALT_F = 0x2100;

// File menu C: the virtual PC's current directory.
void change_directory(EditorRun& run, const std::string& path) {
  run.key(KW_ALT_F);
  type_latin(run, "c");
  type_latin(run, path);
  run.key(KW_ENTER);
}

// A command runs in the current directory, as DOS ran it there.
TEST(RunMenuTest, ACommandRunsInTheCurrentDirectory) {
  Shell shell;
  EditorRun run;
  run.mem().set_idle_limit(~0u);  // counted once the shell has ended
  run.docs().make_dir("sub dir");
  run.set_user_command(0, "where", "pwd > here.txt");
  run.key(KW_ESC);
  change_directory(run, "sub dir");
  run.key(KW_F5);
  // A key typed while the command runs would go to it.
  wait_for_text(run, kPressAnyKey, ~0u);
  run.key(KW_SPACE);
  run.key(KW_ALT_F);
  type_latin(run, "d");
  type_latin(run, "pwd > shell.txt; exit");
  run.key(KW_ENTER);
  // Back from the shell: the document window's status row.
  // The shell has written its file and ended: its banner is gone.
  run.at_wait([&run] {
    if (!run.docs().exists("sub dir/shell.txt") || run.row_text(0).find("Type 'Exit'") != std::string::npos) return false;
    run.mem().set_idle_limit(2000);
    return true;
  });
  screen_when_keys_run_out(run);
  EXPECT_EQ(run.docs().read("sub dir/here.txt"), run.docs().path() + "/sub dir\n");
  EXPECT_EQ(run.docs().read("sub dir/shell.txt"), run.docs().path() + "/sub dir\n");
}

// A current directory removed behind the editor's back: the command is
// refused rather than run somewhere else.
TEST(RunMenuTest, ACurrentDirectoryThatIsGoneRunsNothing) {
  Shell shell;
  EditorRun run;
  run.mem().set_idle_limit(6000);
  run.docs().make_dir("gone");
  run.set_user_command(0, "make", "touch made.txt");
  run.key(KW_ESC);
  change_directory(run, "gone");
  run.at_wait([&] {
    std::filesystem::remove(run.docs() / "gone");
    return true;
  });
  run.key(KW_F5);
  const std::string screen = screen_when_keys_run_out(run);
  EXPECT_NE(screen.find("No such file or directory"), std::string::npos) << screen;
  EXPECT_FALSE(std::filesystem::exists("made.txt"));
  EXPECT_FALSE(run.docs().exists("made.txt"));
}

// A full-screen program (an editor, a pager) draws on the alternate screen;
// when it ends, the lines before it are back.
TEST(RunMenuTest, TheAlternateScreenOfAFullScreenProgramGoesWhenItEnds) {
  Shell shell;
  EditorRun run;
  run.mem().set_idle_limit(~0u);  // counted once the command has ended
  run.set_user_command(0, "full", "echo before; printf '\\033[?1049h\\033[2Jfull screen\\033[?1049l'; echo after");
  run.key(KW_ESC);
  run.key(KW_F5);
  wait_for_text(run, kPressAnyKey);
  const std::vector<std::string> rows = rows_of(screen_when_keys_run_out(run));
  ASSERT_GE(rows.size(), 4u);
  EXPECT_EQ(rows[2], "before");
  EXPECT_EQ(rows[3], "after");
  for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_EQ(rows[i].find("full screen"), std::string::npos) << rows[i];
}

TEST(RunMenuTest, FortyLinesScrollAtTheBottomRow) {
  Shell shell;
  EditorRun run;
  run.mem().set_idle_limit(~0u);  // counted once the command has ended
  run.key(KW_ESC);
  define_command(run, "count", "seq 1 40");
  run.key(KW_F5);
  wait_for_text(run, kPressAnyKey);
  const std::string screen = screen_when_keys_run_out(run);
  const std::vector<std::string> rows = rows_of(screen);
  ASSERT_GE(rows.size(), 25u) << screen;
  bool last = false, first = false;
  for (const std::string& row : rows) {
    last = last || row.rfind("40", 0) == 0;
    first = first || row == "1" || row.rfind("C>seq", 0) == 0;
  }
  EXPECT_TRUE(last) << screen;
  EXPECT_FALSE(first) << "scrolled off\n" << screen;
  EXPECT_NE(rows.back().find("아무 글쇠나 눌러 주세요."), std::string::npos) << screen;
}

TEST(RunMenuTest, TheDocumentNameReachesTheCommandAsOneWord) {
  Shell shell;
  EditorRun run;
  run.mem().set_idle_limit(~0u);  // counted once the command has ended
  {
    std::ofstream(run.docs() / "my letter.txt") << "hello\r\nworld\r\n";
  }
  run.key(KW_ESC);
  define_command(run, "lines", "wc -l %P%N%E");
  run.key(KW_F5);
  wait_for_text(run, kPressAnyKey);
  const std::string output = screen_when_keys_run_out(run, nullptr, {"my letter.txt"});
  EXPECT_NE(output.find("C>wc -l " + run.docs().path() + "/my letter.txt"), std::string::npos) << output;
  EXPECT_NE(output.find("2 " + run.docs().path() + "/my letter.txt"), std::string::npos) << output;
}

// A name the shell would run, inside the double quotes of the command line:
// it reaches the command as its bytes and runs nothing.
TEST(RunMenuTest, ANameInDoubleQuotesIsNeverRun) {
  Shell shell;
  EditorRun run;
  run.mem().set_idle_limit(6000);
  const std::string name = "$(touch PWN) it's.txt";
  {
    std::ofstream(run.docs() / name) << "hello\r\n";
  }
  run.key(KW_ESC);
  define_command(run, "argv", "printf '<%s>' \"%P%N%E\"");
  run.key(KW_F5);
  const std::string output = screen_when_keys_run_out(run, nullptr, {name});
  EXPECT_NE(output.find("<" + run.docs().path() + "/" + name + ">"), std::string::npos) << output;
  EXPECT_FALSE(std::filesystem::exists(run.docs() / "PWN"));
  EXPECT_FALSE(std::filesystem::exists("PWN"));
}

}  // namespace
}  // namespace bom::test
