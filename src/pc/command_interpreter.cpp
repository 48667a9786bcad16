/*
 * Runs a shell on the user's terminal in a forked child and waits for it to end. A close-on-exec
 * pipe tells the parent whether the start worked: the child writes an errno into it on failure,
 * and a successful exec closes it with nothing written. The parent reads that answer first, then
 * reaps the child, then takes the terminal's foreground back. The signals it ignores meanwhile are
 * restored on return.
 */
#include "pc/command_interpreter.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace bom {

namespace {

std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
}

// Reports the errno of a failed exec through the close-on-exec pipe.
[[noreturn]] void exec_child(const std::string& interpreter, const std::string& command_line, int report_fd,
                             const std::string& directory, const CommandEnvironment& environment) {
  // An ignored signal stays ignored across exec, so without these resets the shell would inherit
  // the parent's SIG_IGN and Ctrl+C could not interrupt its commands.
  signal(SIGINT, SIG_DFL);
  signal(SIGQUIT, SIG_DFL);
  signal(SIGTSTP, SIG_DFL);
  signal(SIGTTOU, SIG_DFL);
  signal(SIGTTIN, SIG_DFL);
  signal(SIGPIPE, SIG_DFL);
  if (!isatty(STDIN_FILENO)) {
    const int tty = open("/dev/tty", O_RDWR);
    if (tty >= 0) {
      dup2(tty, STDIN_FILENO);
      dup2(tty, STDOUT_FILENO);
      dup2(tty, STDERR_FILENO);
      // With standard input closed, open may itself return a descriptor from 0 to 2, which must
      // then stay open.
      if (tty > STDERR_FILENO) close(tty);
    }
  }
  exec_interpreter(interpreter, command_line, report_fd, directory, environment);
}

// Ignores a signal while the object lives.
class IgnoredSignal {
 public:
  explicit IgnoredSignal(int sig) : sig_(sig) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(sig_, &ignore, &old_);
  }
  ~IgnoredSignal() { sigaction(sig_, &old_, nullptr); }
  IgnoredSignal(const IgnoredSignal&) = delete;
  IgnoredSignal& operator=(const IgnoredSignal&) = delete;

 private:
  int sig_;
  struct sigaction old_ {};
};

}  // namespace

std::string command_interpreter() {
  for (const char* name : {"COMSPEC", "SHELL"}) {
    std::string value = variable(name);
    if (!value.empty()) return value;
  }
  return "/bin/sh";
}

void exec_interpreter(const std::string& interpreter, const std::string& command_line, int report_fd,
                      const std::string& directory, const CommandEnvironment& environment) {
  // A command never runs in another directory than the one it was meant for.
  if (!directory.empty() && chdir(directory.c_str()) != 0) {
    // Saved at once, because the write below may change errno.
    const int error = errno;
    (void)!::write(report_fd, &error, sizeof error);
    // Unlike exit, _exit does not flush stdio buffers or run exit handlers copied from the parent
    // by fork.
    _exit(127);
  }
  // Changes only the child's copy of the environment; a name listed twice ends with its later
  // value.
  for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
  if (command_line.empty()) {
    execl(interpreter.c_str(), interpreter.c_str(), static_cast<char*>(nullptr));
  } else {
    execl(interpreter.c_str(), interpreter.c_str(), "-c", command_line.c_str(), static_cast<char*>(nullptr));
  }
  const int error = errno;
  (void)!::write(report_fd, &error, sizeof error);
  _exit(127);
}

int exec_error_reported(int read_fd) {
  int exec_error = 0;
  ssize_t got;
  do {
    got = read(read_fd, &exec_error, sizeof exec_error);
  } while (got < 0 && errno == EINTR);
  close(read_fd);
  // End of file gives 0 bytes and means the exec succeeded; only a whole int counts as an error.
  return got == static_cast<ssize_t>(sizeof exec_error) ? exec_error : 0;
}

int run_interpreter_on_terminal(const std::string& interpreter, const std::string& command_line,
                                const std::string& directory, const CommandEnvironment& environment) {
  IgnoredSignal interrupt(SIGINT);
  IgnoredSignal quit(SIGQUIT);
  // Calling tcsetpgrp from a background process group raises SIGTTOU, which would stop the editor
  // just as it reclaims the terminal.
  IgnoredSignal background_write(SIGTTOU);
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return errno;
  const pid_t child = fork();
  if (child < 0) {
    const int error = errno;
    close(report[0]);
    close(report[1]);
    return error;
  }
  if (child == 0) {
    close(report[0]);
    exec_child(interpreter, command_line, report[1], directory, environment);
  }
  // While the parent holds a write end, the read below would never see end of file after a
  // successful exec.
  close(report[1]);
  const int exec_error = exec_error_reported(report[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // A shell with job control gave the terminal to its own process group;
  // the editor's group takes it back.
  if (isatty(STDIN_FILENO)) {
    tcsetpgrp(STDIN_FILENO, getpgrp());
  } else {
    const int tty = open("/dev/tty", O_RDWR | O_CLOEXEC);
    if (tty >= 0) {
      tcsetpgrp(tty, getpgrp());
      close(tty);
    }
  }
  return exec_error;
}

void wait_terminal_key() {
  int fd = STDIN_FILENO;
  int opened = -1;
  if (!isatty(fd)) {
    opened = open("/dev/tty", O_RDWR | O_CLOEXEC);
    if (opened < 0) return;
    fd = opened;
  }
  termios old {};
  if (tcgetattr(fd, &old) == 0) {
    termios raw = old;
    raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    // The read returns as soon as one byte is there, with no timeout.
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(fd, TCSANOW, &raw);
    char byte = 0;
    while (read(fd, &byte, 1) < 0 && errno == EINTR) {
    }
    // The rest of a key's escape sequence is not the editor's first key.
    tcflush(fd, TCIFLUSH);
    tcsetattr(fd, TCSANOW, &old);
  }
  if (opened >= 0) close(opened);
}

}  // namespace bom
