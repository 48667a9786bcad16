// Signals from outside: ^C and ^\ sent as signals change nothing, SIGTERM
// ends the editor with the unsaved work kept in a rescue file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "config/config_image.h"
#include "frame/program_dir.h"

namespace bom::test {
namespace {

// The signal mask of a /proc/<pid>/status line such as "SigIgn:".
unsigned long long signal_mask(pid_t pid, const std::string& field) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(field, 0) == 0) return std::stoull(line.substr(field.size()), nullptr, 16);
  return 0;
}

bool has(unsigned long long mask, int signal_number) { return (mask >> (signal_number - 1)) & 1; }

// Waits until the signal is ignored (or caught) by the process; false when
// it ended first.
bool wait_for_mask(ChildProcess& child, const std::string& field, int signal_number) {
  while (child.running_after(5))
    if (has(signal_mask(child.pid(), field), signal_number)) return true;
  return false;
}

TEST(SignalTest, InterruptAndQuitSignalsLeaveTheEditorRunningOnTheMemDriver) {
  ProgramDir dir;
  ASSERT_TRUE(dir.ok()) << dir.error();
  // A script that types and then waits far longer than the test.
  ChildProcess bom(dir.launch_with_script("key 0x011B\ntext abc\n", 1000000000000ull));
  ASSERT_TRUE(bom.started());
  ASSERT_TRUE(wait_for_mask(bom, "SigIgn:", SIGINT));
  EXPECT_TRUE(has(signal_mask(bom.pid(), "SigIgn:"), SIGQUIT));
  ASSERT_TRUE(wait_for_mask(bom, "SigCgt:", SIGTERM));
  bom.signal(SIGINT);
  bom.signal(SIGQUIT);
  // A signal that ends a process does so as it is sent: SIGTERM, sent after
  // them, finds the editor only if neither ended it, and ends it as SIGTERM
  // ends the editor: an exit with 128 + its number.
  bom.signal(SIGTERM);
  const Ending end = bom.wait();
  EXPECT_TRUE(end.exited) << "ended by signal " << end.status;
  EXPECT_EQ(end.status, 128 + SIGTERM);
}

// Drivers that do not catch the end signals themselves (mem, sdl) rely on
// the editor's own handlers: the rescue runs the next time it waits.
TEST(SignalTest, TerminateSignalRescuesWorkOnTheMemDriverToo) {
  ProgramDir dir;
  ASSERT_TRUE(dir.ok()) << dir.error();
  // abc typed, marked as a block and written to MARK.TXT (^K B, ^K K,
  // ^K W): once that file is there the keys have been acted on.
  ChildProcess bom(dir.launch_with_script("key 0x011B\nkey 0x250B\nkey 0x3062\ntext abc\nkey 0x250B\n"
                                          "key 0x256B\nkey 0x250B\nkey 0x1177\ntext MARK.TXT\nkey 0x1C0D\n",
                                          1000000000000ull));
  ASSERT_TRUE(bom.started());
  ASSERT_TRUE(wait_for_mask(bom, "SigCgt:", SIGTERM));
  while (!std::filesystem::exists(dir.docs() / "MARK.TXT"))
    ASSERT_TRUE(bom.running_after(10)) << "ended before the block was written\n" << bom.err();
  bom.signal(SIGTERM);
  const Ending end = bom.wait();
  EXPECT_TRUE(end.exited) << "ended by signal " << end.status;
  EXPECT_EQ(end.status, 128 + SIGTERM);
  std::ifstream in(dir.path("BOM-RESCUE-1.TXT"), std::ios::binary);
  const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(saved, "abc\r\n\x1a");
}

// A child of `parent` runs with this command line (/proc/PID/cmdline).
bool child_running(pid_t parent, const std::string& command_line) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
    char bytes[512];
    const int fd = open((entry.path() / "cmdline").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) continue;
    const ssize_t n = read(fd, bytes, sizeof bytes);
    close(fd);
    if (n <= 0 || std::string(bytes, static_cast<std::size_t>(n)) != command_line) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string pid, name, state;
    pid_t ppid = 0;
    if (stat >> pid >> name >> state >> ppid && ppid == parent) return true;
  }
  return false;
}

// While a command of the Run menu runs in the editor's window, SIGTERM still
// ends the command and the editor, with the work rescued.
TEST(SignalTest, TerminateSignalDuringARunCommandRescuesWorkOnTheMemDriver) {
  ProgramDir dir;
  ASSERT_TRUE(dir.ok()) << dir.error();
  std::string image;
  {
    std::ifstream in(dir.path("bom.cnf"), std::ios::binary);
    image.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  ASSERT_EQ(image.size(), CONFIG_FILE_SIZE);
  std::string line = "exec sleep 29.75";
  line.resize(80, '\0');
  image.replace(config_offset::user_commands, 80, line);
  dir.write("bom.cnf", image);
  Launch launch = dir.launch_with_script("key 0x011B\ntext abc\nkey 0x3F00\n", 1000000000000ull);
  launch.env["COMSPEC"] = "/bin/sh";
  ChildProcess bom(launch);
  ASSERT_TRUE(bom.started());
  while (!child_running(bom.pid(), std::string("sleep\0" "29.75\0", 12)))
    ASSERT_TRUE(bom.running_after(10)) << "ended before the command ran\n" << bom.err();
  bom.signal(SIGTERM);
  const Ending end = bom.wait();
  EXPECT_TRUE(end.exited) << "ended by signal " << end.status;
  EXPECT_EQ(end.status, 128 + SIGTERM);
  std::ifstream in(dir.path("BOM-RESCUE-1.TXT"), std::ios::binary);
  const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(saved, "abc\r\n\x1a");
  EXPECT_FALSE(child_running(bom.pid(), std::string("sleep\0" "29.75\0", 12)));
}

// The editor on the terminal driver, in a pseudo-terminal as a user runs it.
class TerminalEditor {
 public:
  TerminalEditor() : dir_("term") {
    if (!dir_.ok()) return;
    Launch launch = dir_.launch();
    launch.on_pty = true;
    launch.env["TERM"] = "xterm-256color";
    bom_ = std::make_unique<ChildProcess>(launch);
  }
  const ProgramDir& dir() const { return dir_; }
  ChildProcess& bom() { return *bom_; }

  // Up and drawing: the terminal's end signals are caught and the screen is painted.
  ::testing::AssertionResult ready() {
    if (!dir_.ok()) return ::testing::AssertionFailure() << dir_.error();
    if (!bom_->started()) return ::testing::AssertionFailure() << "not started";
    if (!wait_for_mask(*bom_, "SigCgt:", SIGTERM)) return ::testing::AssertionFailure() << "no SIGTERM handler";
    if (!bom_->output_shows("\033[?1049h")) return ::testing::AssertionFailure() << bom_->out();
    return ::testing::AssertionSuccess();
  }

  // Up past the title (a key whole in its bytes, where a lone Esc waits for
  // what may follow), then a word typed; true once the editor has taken it.
  bool type_word() {
    if (!settle()) return false;
    bom_->type("\033[A");
    if (!settle()) return false;
    bom_->type("xyzzy");
    return settle();
  }

  // Waits until the editor has acted on the keys typed so far.
  bool settle() { return bom_->wait_until_idle(); }

 private:
  ProgramDir dir_;
  std::unique_ptr<ChildProcess> bom_;
};

TEST(SignalTest, InterruptAndQuitSignalsChangeNothingOnTheTerminal) {
  TerminalEditor term;
  ASSERT_TRUE(term.ready());
  ASSERT_TRUE(term.type_word());
  term.bom().signal(SIGINT);
  term.bom().signal(SIGQUIT);
  // Still there and listening: Alt+X asks about the modified document, n leaves.
  term.bom().type("\033x");
  term.settle();
  term.bom().type("n");
  const Ending end = term.bom().wait();
  EXPECT_TRUE(end.exited);
  EXPECT_EQ(end.status, 0);
  EXPECT_NE(term.bom().out().find("DerIvi Zuderu BOM Version 1.2-vexo"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(term.dir().path("BOM-RESCUE-1.TXT")));
}

TEST(SignalTest, TerminateSignalKeepsUnsavedWorkInARescueFile) {
  TerminalEditor term;
  ASSERT_TRUE(term.ready());
  ASSERT_TRUE(term.type_word());
  term.bom().signal(SIGTERM);
  const Ending end = term.bom().wait();
  EXPECT_TRUE(end.exited) << "ended by signal " << end.status;
  EXPECT_EQ(end.status, 128 + SIGTERM);
  const std::string rescue = term.dir().path("BOM-RESCUE-1.TXT");
  std::ifstream in(rescue, std::ios::binary);
  const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(saved, "xyzzy\r\n\x1a");
  EXPECT_NE(term.bom().out().find("Unsaved work was kept in " + rescue), std::string::npos) << term.bom().out();
}

// A hang-up of the terminal: the work is rescued and the exit status says
// SIGHUP ended the editor, as a shell shows it.
TEST(SignalTest, HangUpSignalRescuesAndEndsWithItsStatusOnTheTerminal) {
  TerminalEditor term;
  ASSERT_TRUE(term.ready());
  ASSERT_TRUE(term.type_word());
  term.bom().signal(SIGHUP);
  const Ending end = term.bom().wait(5000);
  EXPECT_TRUE(end.exited) << "ended by signal " << end.status;
  EXPECT_EQ(end.status, 128 + SIGHUP);
  std::ifstream in(term.dir().path("BOM-RESCUE-1.TXT"), std::ios::binary);
  const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(saved, "xyzzy\r\n\x1a");
}

}  // namespace
}  // namespace bom::test
