// The Run menu's user commands on the headless driver: a command defined in
// the menu, run with F5 on the pseudo-terminal drawn on the editor's screen,
// scrolling at the bottom row, and the editor's screen back afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "e2e/scenario.h"

namespace bom::test {
namespace {

constexpr std::uint16_t KW_ALT_C = 0x2E00;
constexpr std::uint16_t KW_E = 0x1265;
constexpr std::uint16_t KW_F5 = 0x3F00;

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
  run.at_wait([&] {
    open_menu = run.screen_text();
    return true;
  });
  run.key(KW_ESC);
  std::string line;
  run.run({}, [&](Editor& ed) { line = std::string(text_of(ed.settings().user_commands[1])); });
  EXPECT_EQ(line, "wc -l %P%N%E");
  const std::vector<std::string> rows = rows_of(open_menu);
  ASSERT_GE(rows.size(), 4u) << open_menu;
  EXPECT_EQ(rows[3], "        │ 줄 세기             AltF6 │") << open_menu;
}

TEST(RunMenuTest, FortyLinesScrollAtTheBottomRow) {
  Shell shell;
  EditorRun run;
  run.mem().set_idle_limit(6000);
  run.key(KW_ESC);
  define_command(run, "count", "seq 1 40");
  run.key(KW_F5);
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

TEST(RunMenuTest, TheDocumentNameReachesTheCommandAsOneQuotedWord) {
  Shell shell;
  EditorRun run;
  run.mem().set_idle_limit(6000);
  {
    std::ofstream(run.docs() / "my letter.txt") << "hello\r\nworld\r\n";
  }
  run.key(KW_ESC);
  define_command(run, "lines", "wc -l %P%N%E");
  run.key(KW_F5);
  const std::string output = screen_when_keys_run_out(run, nullptr, {"my letter.txt"});
  EXPECT_NE(output.find("C>wc -l '" + run.docs().path() + "/''my letter''.txt'"), std::string::npos) << output;
  EXPECT_NE(output.find("2 " + run.docs().path() + "/my letter.txt"), std::string::npos) << output;
}

}  // namespace
}  // namespace bom::test
