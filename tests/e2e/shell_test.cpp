// The File menu's shell on the headless driver: the interpreter runs on a
// pseudo-terminal drawn on the editor's screen, Hangul typed through the
// editor's automaton, and the editor comes back as it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "e2e/scenario.h"

namespace bom::test {
namespace {

constexpr std::uint16_t KW_ALT_F = 0x2100;
constexpr std::uint16_t KW_D = 0x2064;

// An environment variable for the length of a test.
class Variable {
 public:
  Variable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old, had_ = true;
    setenv(name, value, 1);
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

// COMSPEC, and no prompt: the keys are typed ahead of the shell, whose
// prompt would land anywhere in their echo.
class Comspec {
 public:
  explicit Comspec(const char* value) : comspec_("COMSPEC", value), prompt_("PS1", "") {}

 private:
  Variable comspec_;
  Variable prompt_;
};

void some_text(EditorRun& run) {
  run.key(KW_ESC);
  type_latin(run, "first");
  run.key(KW_ENTER);
  type_hangul(run, "gksrmf");
}

void open_shell(EditorRun& run) {
  run.key(KW_ALT_F);
  run.key(KW_D);
}

// echo 한글, the Hangul typed with the 2-set layout.
void echo_hangul(EditorRun& run) {
  type_latin(run, "echo ");
  type_hangul(run, "gksrmf");
  run.key(KW_ENTER);
}

TEST(ShellTest, TheShellShowsItsOutputWithTheEditorsGlyphs) {
  Comspec shell("/bin/sh");
  EditorRun run;
  // Idle (the idle limit) is counted only once the shell has answered: a
  // round of the shell window takes 20 ms of wall time.
  run.mem().set_idle_limit(~0u);
  some_text(run);
  open_shell(run);
  echo_hangul(run);
  wait_for_rows(run, {"echo 한글", "한글"}, 100);
  const std::string screen = screen_when_keys_run_out(run);
  std::istringstream rows(screen);
  std::vector<std::string> lines;
  for (std::string row; std::getline(rows, row);) lines.push_back(row);
  ASSERT_FALSE(lines.empty()) << screen;
  EXPECT_EQ(lines[0].rfind("Type 'Exit' to return to BOM.", 0), 0u) << screen;
  bool echoed = false, typed = false;
  for (const std::string& line : lines) {
    echoed = echoed || line.rfind("한글", 0) == 0;
    typed = typed || line.rfind("echo 한글", 0) == 0;
  }
  EXPECT_TRUE(typed) << screen;
  EXPECT_TRUE(echoed) << screen;
}

// Text pasted or committed by an input method reaches the shell whole.
TEST(ShellTest, PastedTextReachesTheShell) {
  Comspec shell("/bin/sh");
  EditorRun run;
  run.mem().set_idle_limit(~0u);
  some_text(run);
  open_shell(run);
  run.mem().queue_paste("echo \"붙여 넣은\"\ttab\n");
  wait_for_rows(run, {"echo \"붙여 넣은\"", "붙여 넣은 tab"}, 100);
  const std::string screen = screen_when_keys_run_out(run);
  std::istringstream rows(screen);
  bool typed = false, echoed = false;
  for (std::string row; std::getline(rows, row);) {
    typed = typed || row.rfind("echo \"붙여 넣은\"", 0) == 0;
    echoed = echoed || row.rfind("붙여 넣은 tab", 0) == 0;
  }
  EXPECT_TRUE(typed) << screen;
  EXPECT_TRUE(echoed) << screen;
}

// A character without a Johab form goes to the program as the UTF-8 it came
// as (é is C3 A9), not as the stand-in the editor would enter; a KS symbol
// the terminal gives one column is drawn with its glyph, not as a "?".
TEST(ShellTest, PastedTextGoesAsItCameAndNarrowSymbolsAreDrawn) {
  Comspec shell("/bin/sh");
  EditorRun run;
  run.mem().set_idle_limit(6000);
  some_text(run);
  open_shell(run);
  run.mem().queue_paste("printf '%s' 'é😀①' | od -An -tx1 > bytes.txt; echo '“①”'\n");
  const std::string screen = screen_when_keys_run_out(run);
  EXPECT_EQ(run.docs().read("bytes.txt"), " c3 a9 f0 9f 98 80 e2 91 a0\n");
  // The text dump shows a cell drawn from a picture as ▓; a placeholder
  // would be "???".
  std::istringstream rows(screen);
  bool echoed = false;
  for (std::string row; std::getline(rows, row);) echoed = echoed || row == "▓▓▓";
  EXPECT_TRUE(echoed) << screen;
}

TEST(ShellTest, AfterExitTheScreenAndDocumentAreAsBefore) {
  Comspec shell("/bin/sh");
  std::vector<std::string> lines_before, lines_after;
  std::string before;
  {
    EditorRun run;
    some_text(run);
    before = screen_when_keys_run_out(run, &lines_before);
  }
  EditorRun run;
  some_text(run);
  open_shell(run);
  echo_hangul(run);
  type_latin(run, "exit");
  run.key(KW_ENTER);
  const std::string after = screen_when_keys_run_out(run, &lines_after);
  EXPECT_EQ(after, before);
  EXPECT_EQ(lines_after, lines_before);
}

TEST(ShellTest, AnInterpreterThatCannotStartIsReported) {
  Comspec shell("/nonexistent/command.com");
  EditorRun run;
  some_text(run);
  open_shell(run);
  const std::string screen = screen_when_keys_run_out(run);
  EXPECT_NE(screen.find("No such file or directory"), std::string::npos) << screen;
}

}  // namespace
}  // namespace bom::test
