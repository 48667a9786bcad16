/*
 * Starts a program on pipes or on a pseudo-terminal and gathers its output while a test types,
 * signals or waits. Reader threads append to strings that the test's thread copies out under one
 * mutex. One polling routine reaps the child and records its ending, and the waiting calls are
 * built on it. A full wait reaps first and joins the readers second, so output fetched afterwards
 * includes the child's last bytes.
 */
#include "frame/child_process.h"

#include <sys/ioctl.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>

extern char** environ;

namespace bom::test {

namespace {

// An inherited entry is dropped when launch.env has the same name: with TERM=dumb inherited and
// TERM=xterm asked for, only the second is passed. BOM_ variables named in launch.env still get
// through, being appended unfiltered.
std::vector<std::string> environment_of(const Launch& launch) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    if (std::strncmp(*e, "BOM_", 4) == 0) continue;  // the test's own settings stay out
    const std::string entry = *e;
    if (launch.env.count(entry.substr(0, entry.find('=')))) continue;
    env.push_back(entry);
  }
  for (const auto& [name, value] : launch.env) env.push_back(name + "=" + value);
  return env;
}

// The pointers lead into the strings' own storage, so words must outlive the result and stay
// unchanged meanwhile. The closing null marks the list's end for execve.
std::vector<char*> pointers(std::vector<std::string>& words) {
  std::vector<char*> p;
  for (std::string& w : words) p.push_back(w.data());
  p.push_back(nullptr);
  return p;
}

// In the child: never returns.
[[noreturn]] void exec_child(const Launch& launch, std::vector<std::string>& argv_words,
                             std::vector<std::string>& env_words) {
  // A failed chdir shows in the parent as exit status 126, a failed execve as 127. _exit keeps the
  // forked copy from running the test's exit handlers or flushing its buffered output again.
  if (!launch.cwd.empty() && chdir(launch.cwd.c_str()) != 0) _exit(126);
  // The test runner may ignore signals; the editor must meet them as a user's shell leaves them.
  for (int s : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGPIPE}) ::signal(s, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  std::vector<char*> argv = pointers(argv_words);
  std::vector<char*> envp = pointers(env_words);
  execve(launch.program.c_str(), argv.data(), envp.data());
  _exit(127);
}

// The bytes the process has read so far, from any file (/proc/PID/io).
unsigned long long bytes_read(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/io");
  std::string field;
  unsigned long long value = 0;
  while (in >> field >> value)
    if (field == "rchar:") return value;
  return 0;
}

// The first line of /proc/PID/<file>.
std::string proc_text(pid_t pid, const char* file) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
  std::string text;
  std::getline(in, text);
  return text;
}

// Asleep in poll or select, or in a read of its standard input, as a
// program waiting for input is (/proc/PID/syscall: the call and its
// arguments).
bool waits_for_input(pid_t pid) {
  const std::string stat = proc_text(pid, "stat");  // pid (name) state ...
  // The name may itself contain a parenthesis and a space, so the last match counts: in "7 (a) b)
  // S 1" it is the one before S.
  const std::size_t name_end = stat.rfind(") ");
  if (name_end == std::string::npos || stat.compare(name_end + 2, 1, "S") != 0) return false;
  std::istringstream call(proc_text(pid, "syscall"));
  long number = -1;
  std::string first_argument;
  // For a process not blocked the file says "running", which does not parse as a number and so
  // counts as not waiting.
  if (!(call >> number >> first_argument)) return false;
  if (number == SYS_read) return first_argument == "0x0";
#ifdef SYS_poll
  if (number == SYS_poll || number == SYS_select) return true;
#endif
  return number == SYS_ppoll || number == SYS_pselect6;
}

int unread_bytes(int fd) {
  int n = 0;
  return ioctl(fd, FIONREAD, &n) == 0 ? n : -1;
}

}  // namespace

ChildProcess::ChildProcess(const Launch& launch) {
  std::vector<std::string> argv_words{launch.program};
  argv_words.insert(argv_words.end(), launch.args.begin(), launch.args.end());
  std::vector<std::string> env_words = environment_of(launch);
  if (launch.on_pty) {
    struct winsize size {};
    size.ws_col = static_cast<unsigned short>(launch.pty_columns);
    size.ws_row = static_cast<unsigned short>(launch.pty_rows);
    pid_ = forkpty(&pty_fd_, nullptr, nullptr, &size);
    if (pid_ == 0) exec_child(launch, argv_words, env_words);
    if (pid_ > 0) out_reader_ = std::thread([this] {
      drain(pty_fd_, out_);
      out_ended_ = true;
    });
    return;
  }
  int out_pipe[2], err_pipe[2];
  if (pipe2(out_pipe, O_CLOEXEC) != 0) return;
  if (pipe2(err_pipe, O_CLOEXEC) != 0) {
    close(out_pipe[0]);
    close(out_pipe[1]);
    return;
  }
  pid_ = fork();
  if (pid_ == 0) {
    int null_in = open("/dev/null", O_RDONLY);
    dup2(null_in, STDIN_FILENO);
    dup2(out_pipe[1], STDOUT_FILENO);
    dup2(err_pipe[1], STDERR_FILENO);
    exec_child(launch, argv_words, env_words);
  }
  // While the parent held a write end open, the readers would not meet end of file after the child
  // had gone.
  close(out_pipe[1]);
  close(err_pipe[1]);
  out_fd_ = out_pipe[0];
  err_fd_ = err_pipe[0];
  if (pid_ < 0) return;
  out_reader_ = std::thread([this] {
    drain(out_fd_, out_);
    out_ended_ = true;
  });
  err_reader_ = std::thread([this] { drain(err_fd_, err_); });
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0 && !ended_) {
    kill(pid_, SIGKILL);
    poll_end(5000);
  }
  stop_ = true;
  if (out_reader_.joinable()) out_reader_.join();
  if (err_reader_.joinable()) err_reader_.join();
  for (int fd : {out_fd_, err_fd_, pty_fd_, terminal_fd_})
    if (fd >= 0) close(fd);
}

void ChildProcess::drain(int fd, std::string& into) {
  char buffer[4096];
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    // The 50 ms limit lets a quiet reader look at stop_ again. A stop is obeyed only when nothing
    // is waiting, so bytes already written are taken first.
    if (poll(&p, 1, 50) <= 0) {
      if (stop_) return;  // told to stop, and nothing more is waiting
      continue;
    }
    // Read and kept under the lock: what wait_until_idle sees as read is in `into`.
    std::lock_guard<std::mutex> lock(mutex_);
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return;  // end of output (EIO on a pseudo-terminal)
    into.append(buffer, static_cast<std::size_t>(n));
  }
}

void ChildProcess::signal(int number) const {
  // Once the child is reaped, its number may pass to another process, so nothing is sent then.
  if (pid_ > 0 && !ended_) kill(pid_, number);
}

void ChildProcess::resize_terminal(int columns, int rows) const {
  struct winsize size {};
  size.ws_col = static_cast<unsigned short>(columns);
  size.ws_row = static_cast<unsigned short>(rows);
  if (pty_fd_ >= 0) ioctl(pty_fd_, TIOCSWINSZ, &size);
}

void ChildProcess::type(const std::string& bytes) const {
  if (pty_fd_ < 0) return;
  // Set before the write, so that reading these bytes cannot slip into the starting count. The
  // larger value keeps earlier unread typing in the sum: at count 1000, typing 3 and then 2 bytes
  // gives 1003, then 1005.
  read_goal_ = std::max(read_goal_, bytes_read(pid_)) + bytes.size();
  if (write(pty_fd_, bytes.data(), bytes.size()) < 0) return;
}

bool ChildProcess::wait_until_idle() {
  if (pty_fd_ < 0) return false;
  if (terminal_fd_ < 0) {
    const std::string device = ptsname(pty_fd_) ? ptsname(pty_fd_) : "";
    terminal_fd_ = open(device.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (terminal_fd_ < 0) return false;
  }
  // Sleep is tested after the two read checks: a child seen asleep before it took the bytes could
  // since have woken to act on them.
  for (;;) {
    // Read (the count of bytes read covers what was typed, which is no longer
    // waiting on the terminal), then asleep waiting for more.
    if (bytes_read(pid_) >= read_goal_ && unread_bytes(terminal_fd_) == 0 && waits_for_input(pid_)) {
      std::lock_guard<std::mutex> lock(mutex_);
      if (unread_bytes(pty_fd_) == 0) return true;
    }
    if (!running_after(5)) return false;
  }
}

// Once ended_ is set, waitpid is not called again for the reaped child. The deadline is tested
// after the look, so a timeout of 0 still looks once.
bool ChildProcess::poll_end(int timeout_ms) {
  if (ended_) return true;
  if (pid_ <= 0) return false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    int status = 0;
    const pid_t r = waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
      ended_ = true;
      // An exit with 2 is kept as exited true, status 2; death by SIGKILL as exited false, status
      // 9.
      ending_.exited = WIFEXITED(status);
      ending_.status = WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status);
      return true;
    }
    if (std::chrono::steady_clock::now() >= deadline) return false;
    usleep(5000);
  }
}

bool ChildProcess::running_after(int timeout_ms) { return !poll_end(timeout_ms); }

void ChildProcess::join_readers() {
  stop_ = true;
  if (out_reader_.joinable()) out_reader_.join();
  if (err_reader_.joinable()) err_reader_.join();
}

Ending ChildProcess::wait() {
  if (pid_ <= 0) return ending_;
  while (!poll_end(1000)) {
  }
  join_readers();
  return ending_;
}

Ending ChildProcess::wait(int timeout_ms) {
  if (!poll_end(timeout_ms) && pid_ > 0) {
    kill(pid_, SIGKILL);
    poll_end(5000);
    // poll_end has just recorded signal 9 for this kill; status -1 lets a caller tell a time-out
    // from a SIGKILL sent by others.
    ending_ = Ending{};  // a kill of ours is no ending of the program's
    ending_.status = -1;
  }
  join_readers();
  return ending_;
}

bool ChildProcess::output_shows(const std::string& text) {
  for (;;) {
    // Ended first, looked at second: nothing can come between the two.
    const bool ended = out_ended_ || pid_ <= 0;
    // The whole output so far is searched each time, so text split between two reads is still
    // found.
    if (out().find(text) != std::string::npos) return true;
    if (ended) return false;
    usleep(10000);
  }
}

bool ChildProcess::output_shows(const std::string& text, int timeout_ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    if (out().find(text) != std::string::npos) return true;
    // Checked after the search, so a timeout of 0 still searches once. The end of output is not
    // noticed here: a missing text costs the full time.
    if (std::chrono::steady_clock::now() >= deadline) return false;
    usleep(10000);
  }
}

std::string ChildProcess::out() {
  std::lock_guard<std::mutex> lock(mutex_);
  return out_;
}

std::string ChildProcess::err() {
  std::lock_guard<std::mutex> lock(mutex_);
  return err_;
}

Finished run_to_end(const Launch& launch) {
  ChildProcess child(launch);
  Finished done;
  // wait has to come before out and err, because it joins the readers that fill them.
  done.ending = child.wait();
  done.out = child.out();
  done.err = child.err();
  return done;
}

Finished run_to_end(const Launch& launch, int timeout_ms) {
  ChildProcess child(launch);
  Finished done;
  done.ending = child.wait(timeout_ms);
  done.out = child.out();
  done.err = child.err();
  return done;
}

}  // namespace bom::test
