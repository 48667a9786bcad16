// The editor's screen after a command of the Run menu or the File menu's
// shell, on the headless driver: every cell and pixel of the document
// window, the status line and the menu bar as they stood before the command,
// whichever way the command ran and ended, and the editor's state with them.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/scenario.h"
#include "e2e/screen_shot.h"

namespace bom::test {
namespace {

constexpr std::uint16_t KW_F5 = 0x3F00;
constexpr std::uint16_t KW_ALT_F6 = 0x6D00;
constexpr std::uint16_t KW_ALT_C = 0x2E00;
constexpr std::uint16_t KW_ALT_F = 0x2100;
constexpr std::uint16_t KW_D = 0x2064;
constexpr std::uint16_t KW_CTRL_C = 0x2E03;
constexpr std::uint16_t KW_SPACE = 0x3920;
constexpr std::uint16_t KW_PGDN = 0x5100;

constexpr const char* kPressAnyKey = "아무 글쇠나 눌러 주세요.";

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
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;

 private:
  const char* name_;
  std::string old_;
  bool had_ = false;
};

// What the editor holds besides the screen.
struct EditorState {
  unsigned cur_line = 0, column = 0, view_top = 0, view_col = 0, cursor_x = 0, cursor_y = 0;
  unsigned modified = 0, insert_mode = 0, hangul_mode = 0, line_count = 0;
  std::string edit_line;
  bool operator==(const EditorState&) const = default;
};

EditorState state_of(Editor& ed) {
  EditorState s;
  s.cur_line = ed.text.store.cur_line;
  s.column = ed.text.cursor.column();
  s.view_top = ed.text.cursor.view_top;
  s.view_col = ed.text.cursor.view_col;
  s.cursor_x = ed.text.cursor.cursor_x;
  s.cursor_y = ed.text.cursor.cursor_y;
  s.modified = ed.text.doc.modified;
  s.insert_mode = ed.settings().insert_mode;
  s.hangul_mode = ed.input.keyboard.hangul_mode;
  s.line_count = ed.text.store.line_count;
  const auto& text = ed.text.store.edit_line.text;
  s.edit_line.assign(reinterpret_cast<const char*>(text.data() + 1), text.size() - 2);
  return s;
}

std::string describe(const EditorState& s) {
  return "line " + std::to_string(s.cur_line) + " column " + std::to_string(s.column) + " view " +
         std::to_string(s.view_top) + "," + std::to_string(s.view_col) + " cursor " + std::to_string(s.cursor_x) +
         "," + std::to_string(s.cursor_y) + " modified " + std::to_string(s.modified) + " insert " +
         std::to_string(s.insert_mode) + " hangul " + std::to_string(s.hangul_mode) + " lines " +
         std::to_string(s.line_count) + " edit line [" + s.edit_line + "]";
}

enum class Way { kF5, kRunMenu, kAltF6, kShell };
enum class End { kPressAnyKey, kError, kBackAtOnce };

struct Case {
  const char* name;
  Way way;
  const char* interpreter;  // COMSPEC
  // The Run command's line, or what is typed into the shell.
  const char* command;
  // The command line of a process that runs once the command can be
  // interrupted; ^C is typed then. Empty: nothing.
  const char* interrupt_after;
  End end;
  // On the screen once the command has ended, before the key that returns.
  std::vector<std::string> shown_at_end;
};

std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }

// The start of a file of /proc; empty when the process has ended meanwhile.
std::string proc_file(const std::filesystem::path& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  char bytes[512];
  const ssize_t n = read(fd, bytes, sizeof bytes);
  close(fd);
  return n > 0 ? std::string(bytes, static_cast<std::size_t>(n)) : std::string();
}

// A child of this process (the editor runs in it) with this command line
// (/proc/PID/cmdline: a NUL after each word) runs.
bool child_running(const std::string& command_line) {
  const std::string parent = ") " ;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
    if (proc_file(entry.path() / "cmdline") != command_line) continue;
    // stat: pid (name) state ppid ...
    const std::string stat = proc_file(entry.path() / "stat");
    const std::size_t after_name = stat.rfind(parent);
    if (after_name == std::string::npos) continue;
    const std::size_t ppid_at = stat.find(' ', after_name + 2);
    if (ppid_at != std::string::npos && std::atoi(stat.c_str() + ppid_at + 1) == getpid()) return true;
  }
  return false;
}

// The document: longer than the window, with Hangul, the view moved down
// and right of its start, a character typed into the line (still in the
// edit line) and insert mode switched off.
void prepare(EditorRun& run) {
  std::string text;
  for (int i = 1; i <= 60; ++i) {
    text += "line " + std::to_string(i) + " 한글 낱말 " + std::string(static_cast<std::size_t>(i % 7) * 11, '=') + "\n";
  }
  run.docs().write("letter.txt", text);
  run.key(KW_ESC);  // past the title
  run.key(KW_PGDN);
  press(run, KW_DOWN, 3);
  run.key(KW_END);
  run.key(KW_INS);
  type_latin(run, "Xy");
}

class ScreenAfterCommand : public testing::TestWithParam<Case> {};

TEST_P(ScreenAfterCommand, IsTheScreenBeforeIt) {
  const Case& c = GetParam();
  Variable comspec("COMSPEC", c.interpreter);
  Variable prompt("PS1", "");  // no prompt in the middle of the echo of typed-ahead keys
  EditorRun run;
  run.mem().set_idle_limit(~0u);  // counted once the screen is back (below)
  if (c.way != Way::kShell) {
    run.set_user_command(0, "first", c.way == Way::kAltF6 ? "false" : c.command);
    run.set_user_command(1, "second", c.way == Way::kAltF6 ? c.command : "false");
  }
  prepare(run);

  ScreenShot before, at_end, after;
  EditorState state_before, state_after;
  // Before: once the cursor blinks off, so that the pixels compare.
  run.at_wait([&] {
    ScreenShot shot = take_screen_shot(run.mem());
    if (shot.cursor_shown()) return false;
    before = std::move(shot);
    state_before = state_of(*run.editor());
    return true;
  });
  switch (c.way) {
    case Way::kF5: run.key(KW_F5); break;
    case Way::kAltF6: run.key(KW_ALT_F6); break;
    case Way::kRunMenu:
      run.key(KW_ALT_C);
      run.key(KW_ENTER);
      break;
    case Way::kShell:
      run.key(KW_ALT_F);
      run.key(KW_D);
      if (*c.command) {
        type_latin(run, c.command);
        run.key(KW_ENTER);
      }
      break;
  }
  if (*c.interrupt_after) {
    // Until then the shell may still hold the interrupt back and lose it.
    std::string process = std::string(c.interrupt_after) + ' ';
    std::replace(process.begin(), process.end(), ' ', '\0');
    run.at_wait([process] { return child_running(process); });
    run.key(KW_CTRL_C);
  }
  if (c.end != End::kBackAtOnce) {
    // The command has ended: the bottom row asks for a key.
    run.at_wait([&] {
      at_end = take_screen_shot(run.mem());
      return run.row_text(29).find(kPressAnyKey) != std::string::npos;
    });
    run.key(KW_SPACE);
  }
  // After: the same screen again, or what stands there at last.
  run.at_wait([&] {
    after = take_screen_shot(run.mem());
    if (run.editor()) state_after = state_of(*run.editor());
    if (!screen_differences(before, after).empty()) return false;
    run.mem().set_idle_limit(2000);
    return true;
  });

  std::vector<std::string> lines;
  run.run({"letter.txt"}, [&](Editor& ed) { lines = document_lines(ed); });

  ASSERT_TRUE(before.taken());
  if (c.end != End::kBackAtOnce) {
    ASSERT_TRUE(at_end.taken());
    for (const std::string& text : c.shown_at_end) EXPECT_NE(at_end.text.find(text), std::string::npos) << text << " in\n" << at_end.text;
    EXPECT_NE(at_end.text.find(kPressAnyKey), std::string::npos) << at_end.text;
  }
  const std::string differences = screen_differences(before, after);
  EXPECT_TRUE(differences.empty()) << differences;
  EXPECT_EQ(state_after, state_before) << describe(state_before) << "\n" << describe(state_after);
  // The typed letters in their line, which was in the edit line all along.
  ASSERT_EQ(lines.size(), 60u);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool typed = lines[i].find("Xy") != std::string::npos;
    EXPECT_EQ(typed, i + 1 == state_before.cur_line) << i + 1 << ": " << lines[i];
  }
}

// On the mem driver %T runs like graphics mode.
const Case kCases[] = {
    {"PrintsAndEnds", Way::kF5, "/bin/sh", "echo hello; printf '\\355\\225\\234\\352\\270\\200'", "",
     End::kPressAnyKey, {"C>echo hello;", "\nhello\n한글"}},
    {"TextModePrintsAndEnds", Way::kF5, "/bin/sh", "echo text %T", "", End::kPressAnyKey, {"C>echo text", "text"}},
    {"FromTheMenu", Way::kRunMenu, "/bin/sh", "echo chosen", "", End::kPressAnyKey, {"C>echo chosen"}},
    {"TheSecondCommand", Way::kAltF6, "/bin/sh", "echo second", "", End::kPressAnyKey, {"C>echo second"}},
    {"ScrollsFortyLines", Way::kF5, "/bin/sh", "seq 1 40", "", End::kPressAnyKey, {"\n40\n"}},
    {"ExitsWithAnError", Way::kF5, "/bin/sh", "echo failing >&2; exit 3", "", End::kPressAnyKey, {"failing"}},
    {"TextModeExitsWithAnError", Way::kF5, "/bin/sh", "exit 7 %T", "", End::kPressAnyKey, {"C>exit 7"}},
    {"KillsItself", Way::kF5, "/bin/sh", "echo dying; kill -KILL $$", "", End::kPressAnyKey, {"dying"}},
    {"IsInterrupted", Way::kF5, "/bin/sh", "echo waiting; exec sleep 29.25", "sleep 29.25", End::kPressAnyKey,
     {"waiting"}},
    {"LeavesItsTerminalInOddModes", Way::kF5, "/bin/sh",
     "printf 'odd\\033[7m\\033[?25l\\033[?1049h\\033[2J\\033[5;5Hinverse\\033[?2004h'", "", End::kPressAnyKey,
     {"inverse"}},
    {"CannotStart", Way::kF5, "/nonexistent/sh", "echo never", "", End::kPressAnyKey,
     {"No such file or directory"}},
    {"TextModeCannotStart", Way::kF5, "/nonexistent/sh", "echo never %T", "", End::kPressAnyKey,
     {"No such file or directory"}},
    {"CannotStartNotAProgram", Way::kF5, "/etc/passwd", "echo never", "", End::kPressAnyKey,
     {"Permission denied"}},
    {"ShellExits", Way::kShell, "/bin/sh", "echo hello; exit", "", End::kBackAtOnce, {}},
    {"ShellExitsWithAnError", Way::kShell, "/bin/sh", "exit 3", "", End::kBackAtOnce, {}},
    {"ShellKillsItself", Way::kShell, "/bin/sh", "kill -KILL $$", "", End::kBackAtOnce, {}},
    {"ShellCannotStart", Way::kShell, "/nonexistent/sh", "", "", End::kPressAnyKey, {"No such file or directory"}},
};

INSTANTIATE_TEST_SUITE_P(EveryWay, ScreenAfterCommand, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bom::test
