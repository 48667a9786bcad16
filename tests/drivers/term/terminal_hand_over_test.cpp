// The terminal as a command of the Run menu (%T) or the File menu's shell
// meets it on the terminal driver, and as the editor takes it back: the
// whole editor on a pseudo-terminal, a probe command that records its own
// terminal settings, and the modes the editor's bytes left the terminal in
// when the probe ran and after the return.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "config/config_image.h"
#include "frame/program_dir.h"
#include "terminal_modes.h"

namespace bom::test {
namespace {

constexpr const char* kPressAKey = "Press a Key ...";
constexpr const char* kEnter = "\x1b[?1049h";
constexpr const char* kF5 = "\x1b[15~";
constexpr const char* kPressAnyKeyPart = "눌";  // of "아무 글쇠나 눌러 주세요."

// Records what the command meets: its terminal settings (stty -g and -a),
// whether its three streams are the terminal, TERM; then reads one line
// and keeps it, and ends with the status given.
constexpr const char* kProbe =
    "d=$(dirname \"$0\")\n"
    "stty -a > \"$d/during.txt\"\n"
    "t=no; [ -t 0 ] && [ -t 1 ] && [ -t 2 ] && t=terminal\n"
    "printf '%s\\nTERM=%s\\n' \"$t\" \"$TERM\" > \"$d/during.env\"\n"
    "stty -g > \"$d/during.stty\"\n"
    "printf 'PROBE-RAN\\n'\n"
    "IFS= read -r line\n"
    "printf '%s' \"$line\" > \"$d/typed.txt\"\n"
    "exit \"${1:-0}\"\n";

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// `stty -g` of a terminal device, seen from outside.
std::string stty_of(const std::string& device) {
  const std::string command = "stty -g -F '" + device + "' 2>&1";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return "popen failed";
  std::string out;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
  pclose(pipe);
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

// The settings a new pseudo-terminal starts with: those the editor was given.
std::string fresh_terminal_stty() {
  int master = -1, slave = -1;
  char name[128] = {};
  if (openpty(&master, &slave, name, nullptr, nullptr) != 0) return "openpty failed";
  std::string settings = stty_of(name);
  close(slave);
  close(master);
  return settings;
}

// The start of a file of /proc; empty when the process ended meanwhile.
std::string proc_file(const std::filesystem::path& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  char bytes[512];
  const ssize_t n = read(fd, bytes, sizeof bytes);
  close(fd);
  return n > 0 ? std::string(bytes, static_cast<std::size_t>(n)) : std::string();
}

// Waits until a child of the editor runs with this command line (words
// separated by blanks); false when the editor ended first.
bool wait_for_child(ChildProcess& bom, std::string command_line) {
  command_line += ' ';
  std::replace(command_line.begin(), command_line.end(), ' ', '\0');
  while (bom.running_after(20)) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
      if (proc_file(entry.path() / "cmdline") != command_line) continue;
      const std::string stat = proc_file(entry.path() / "stat");  // pid (name) state ppid
      const std::size_t name_end = stat.rfind(") ");
      if (name_end != std::string::npos && std::atoi(stat.c_str() + name_end + 4) == bom.pid()) return true;
    }
  }
  return false;
}

std::string terminal_of(pid_t pid) {
  std::error_code ec;
  return std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/fd/0", ec).string();
}

// Waits until the output holds `text` at or after `from`; its position, or
// npos when the editor ended first.
std::size_t wait_for(ChildProcess& bom, const std::string& text, std::size_t from = 0) {
  for (;;) {
    const bool ended = !bom.running_after(20);
    const std::string out = bom.out();
    if (out.size() > from) {
      const std::size_t at = out.find(text, from);
      if (at != std::string::npos) return at;
    }
    if (ended) return std::string::npos;
  }
}

// Waits until the probe has written the file: each is written by one
// command in one piece, so it is whole once it is not empty. False when
// the editor ended first.
bool wait_for_file(ChildProcess& bom, const std::string& path) {
  std::error_code ec;
  while (std::filesystem::file_size(path, ec) == 0 || ec)
    if (!bom.running_after(20)) return false;
  return true;
}

enum class Way { kF5, kShell };
enum class Outcome { kRuns, kCannotStart };

struct Case {
  const char* name;
  Way way;
  bool on_terminal;      // the command gets the user's terminal (%T, the shell)
  const char* interpreter;
  const char* after_probe;  // what the command line adds after the probe's path
  // ^C once a child of the editor runs with this command line (the shell
  // may lose an interrupt that comes while it starts it). Empty: none.
  const char* interrupt_when;
  Outcome outcome;
};

std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }

class TerminalHandOver : public testing::TestWithParam<Case> {};

TEST_P(TerminalHandOver, ModesAreTheUsersDuringTheCommandAndTheEditorsAfter) {
  const Case& c = GetParam();
  ProgramDir dir("term");
  ASSERT_TRUE(dir.ok()) << dir.error();
  dir.docs().write("letter.txt", "xyzzy\r\n\x1a");
  dir.docs().write("probe.sh", kProbe);
  const std::string probe = "sh " + dir.docs() / "probe.sh";
  if (c.way == Way::kF5) {
    std::string image = read_file(dir.path("bom.cnf"));
    ASSERT_EQ(image.size(), CONFIG_FILE_SIZE);
    std::string line = probe + c.after_probe + (c.on_terminal ? " %T" : "");
    ASSERT_LT(line.size(), 80u) << line;
    line.resize(80, '\0');
    image.replace(config_offset::user_commands, 80, line);
    dir.write("bom.cnf", image);
  }
  const std::string fresh = fresh_terminal_stty();
  Launch launch = dir.launch({"letter.txt"});
  launch.on_pty = true;
  launch.env["TERM"] = "xterm-256color";
  launch.env["COMSPEC"] = c.interpreter;
  launch.env["PS1"] = "";
  ChildProcess bom(launch);
  ASSERT_TRUE(bom.started());
  ASSERT_NE(wait_for(bom, "yzzy"), std::string::npos) << bom.out();
  ASSERT_TRUE(bom.wait_until_idle());
  const std::string device = terminal_of(bom.pid());
  ASSERT_EQ(device.rfind("/dev/pts/", 0), 0u) << device;
  const std::string editor_stty = stty_of(device);
  const std::size_t before_command = bom.out().size();
  const TerminalModes editor_modes = modes_after(bom.out());
  EXPECT_NE(editor_stty, fresh) << "the editor's own settings are raw";

  if (c.way == Way::kF5) {
    bom.type(kF5);
  } else {
    bom.type("\x1b" "f");  // Alt+F
    ASSERT_TRUE(bom.wait_until_idle());
    bom.type("d");
  }
  if (c.outcome == Outcome::kRuns) {
    if (c.way == Way::kShell) {
      ASSERT_NE(wait_for(bom, "Type 'Exit' to return to BOM.", before_command), std::string::npos) << bom.out();
      // Typed ahead of the interpreter's prompt: the terminal keeps the line.
      bom.type(probe + "\r");
    }
    ASSERT_TRUE(wait_for_file(bom, dir.docs() / "during.stty")) << bom.out().substr(before_command);
    const std::string during_out = bom.out();
    const std::string outer_stty = stty_of(device);
    const std::string env = read_file(dir.docs() / "during.env");
    if (c.on_terminal) {
      // Every mode the editor set is undone before the command writes a byte.
      const std::size_t ran = wait_for(bom, "PROBE-RAN", before_command);
      ASSERT_NE(ran, std::string::npos) << bom.out().substr(before_command);
      const TerminalModes at_probe = modes_after(bom.out().substr(0, ran));
      EXPECT_EQ(at_probe, TerminalModes{}) << describe(at_probe);
      EXPECT_EQ(read_file(dir.docs() / "during.stty"), fresh + "\n") << read_file(dir.docs() / "during.txt");
      EXPECT_EQ(outer_stty, fresh);
      EXPECT_EQ(env, "terminal\nTERM=xterm-256color\n");
    } else {
      // On the editor's own pseudo-terminal: the user's terminal stays the editor's.
      const TerminalModes at_probe = modes_after(during_out);
      EXPECT_EQ(at_probe, editor_modes) << describe(at_probe) << "\n" << describe(editor_modes);
      EXPECT_EQ(outer_stty, editor_stty);
      EXPECT_EQ(env, "terminal\nTERM=xterm\n");
    }
    // Typed keys reach the command, a line at a time (Hangul as UTF-8).
    bom.type("typed 한글 line\r");
    const std::string typed_path = dir.docs() / "typed.txt";
    ASSERT_TRUE(wait_for_file(bom, typed_path)) << bom.out().substr(before_command);
    EXPECT_EQ(read_file(typed_path), "typed 한글 line");
    if (*c.interrupt_when) {
      ASSERT_TRUE(wait_for_child(bom, c.interrupt_when));
      bom.type("\x03");
    }
    if (c.way == Way::kShell) {
      bom.type("exit\r");
    } else {
      // On the terminal the editor's line; in the editor's window the message
      // is drawn in cells, a character's bytes in one piece (눌 of 눌러).
      const std::string ending = c.on_terminal ? kPressAKey : kPressAnyKeyPart;
      ASSERT_NE(wait_for(bom, ending, before_command), std::string::npos) << bom.out().substr(before_command);
      ASSERT_TRUE(bom.wait_until_idle()) << "the editor ended with the command";
      bom.type("x");
    }
  } else {
    // The interpreter could not start: its error in the editor's own screen.
    ASSERT_NE(wait_for(bom, kPressAnyKeyPart, before_command), std::string::npos) << bom.out().substr(before_command);
    ASSERT_TRUE(bom.wait_until_idle());
    bom.type("x");
  }
  // The editor is back: its modes set again and its screen drawn anew.
  if (c.on_terminal && c.outcome == Outcome::kRuns) {
    const std::size_t back = wait_for(bom, kEnter, before_command);
    ASSERT_NE(back, std::string::npos) << bom.out().substr(before_command);
    ASSERT_NE(wait_for(bom, "yzzy", back), std::string::npos) << bom.out().substr(back);
  }
  ASSERT_TRUE(bom.wait_until_idle());
  const TerminalModes after = modes_after(bom.out());
  EXPECT_EQ(after, editor_modes) << describe(after) << "\n" << describe(editor_modes);
  EXPECT_EQ(stty_of(device), editor_stty);
  const std::size_t last_draw = bom.out().size();
  // The keys reach the editor again: a letter typed, then Alt+X and No.
  bom.type("Q");
  ASSERT_NE(wait_for(bom, "Q", last_draw), std::string::npos) << bom.out().substr(last_draw);
  ASSERT_TRUE(bom.wait_until_idle());
  bom.type("\x1bx");
  ASSERT_TRUE(bom.wait_until_idle());
  bom.type("n");
  const Ending end = bom.wait();
  EXPECT_TRUE(end.exited);
  EXPECT_EQ(end.status, 0);
  EXPECT_EQ(modes_after(bom.out()), TerminalModes{}) << describe(modes_after(bom.out()));
}

const Case kCases[] = {
    {"TextModeCommand", Way::kF5, true, "/bin/sh", "", "", Outcome::kRuns},
    {"TextModeCommandThatFails", Way::kF5, true, "/bin/sh", " 3", "", Outcome::kRuns},
    {"TextModeCommandInterrupted", Way::kF5, true, "/bin/sh", "; exec sleep 29.5", "sleep 29.5", Outcome::kRuns},
    {"TextModeCommandCannotStart", Way::kF5, true, "/nonexistent/sh", "", "", Outcome::kCannotStart},
    {"GraphicsModeCommand", Way::kF5, false, "/bin/sh", "", "", Outcome::kRuns},
    {"Shell", Way::kShell, true, "/bin/sh", "", "", Outcome::kRuns},
    {"ShellCannotStart", Way::kShell, true, "/nonexistent/sh", "", "", Outcome::kCannotStart},
};

INSTANTIATE_TEST_SUITE_P(EveryWay, TerminalHandOver, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bom::test
