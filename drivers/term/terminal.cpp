#include "terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace bom::term {

// Each mode switched on, and in leave() off again in reverse order:
//   ESC [ ? 1049 h   the alternate screen (saves the user's screen)
//   ESC [ > 13 u     kitty keyboard: disambiguate (1), alternate keys (4),
//                    every key as an escape code (8), so Shift+Space and
//                    Ctrl+Shift+letter arrive with their modifiers
//   ESC [ > 4 ; 2 m  xterm modifyOtherKeys mode 2 (tmux's extended keys)
//   ESC [ ? 2004 h   bracketed paste: pasted text comes between ESC [ 200 ~
//                    and ESC [ 201 ~, so it is taken as text, never as keys
//   ESC [ ? 1002 h   the mouse: presses, releases and moves with a button
//                    held (drags), and the wheel
//   ESC [ ? 1006 h   ... reported as CSI < button ; column ; row M (or m),
//                    whatever the screen's size
//   ESC [ ? 7 l      no autowrap: the last cell of the screen never scrolls
//   ESC [ ? 25 l     the terminal cursor hidden until the editor shows its
//                    cursor; the painter then shapes it with ESC [ N SP q,
//                    undone by ESC [ 0 SP q (the user's configured shape)
const char kEnterSequence[] =
    "\x1b[?1049h\x1b[>13u\x1b[>4;2m\x1b[?2004h\x1b[?1002h\x1b[?1006h\x1b[?7l\x1b[?25l\x1b[0m\x1b[2J";
const char kLeaveSequence[] =
    "\x1b[0 q\x1b[?25h\x1b[?7h\x1b[?1006l\x1b[?1002l\x1b[?2004l\x1b[>4m\x1b[<u\x1b[0m\x1b[?1049l";

namespace {

// What the signal handlers need to put the terminal back.
struct RestoreState {
  int fd = -1;
  struct termios saved {};
  volatile sig_atomic_t active = 0;  // raw mode and screen modes are on
  int wake_pipe[2] = {-1, -1};
  volatile sig_atomic_t resized = 0;
  volatile sig_atomic_t end_requests = 0;
  bool at_exit_registered = false;
};

RestoreState g_restore;  // static because signal handlers can reach nothing else

constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};
constexpr int kEndSignals[] = {SIGTERM, SIGHUP};
constexpr int kIgnoredSignals[] = {SIGINT, SIGQUIT};

struct sigaction g_old_crash[std::size(kCrashSignals)];
struct sigaction g_old_end[std::size(kEndSignals)];
struct sigaction g_old_ignored[std::size(kIgnoredSignals)];
struct sigaction g_old_winch;

// Async-signal-safe: write() and tcsetattr() only.
void restore_now() {
  if (!g_restore.active) return;
  g_restore.active = 0;
  const char* p = kLeaveSequence;
  std::size_t left = sizeof kLeaveSequence - 1;
  while (left > 0) {
    const ssize_t n = ::write(g_restore.fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  tcsetattr(g_restore.fd, TCSANOW, &g_restore.saved);
}

void wake() {
  const int saved_errno = errno;
  if (g_restore.wake_pipe[1] >= 0) {
    const char byte = 1;
    [[maybe_unused]] ssize_t n = ::write(g_restore.wake_pipe[1], &byte, 1);
  }
  errno = saved_errno;
}

void on_crash(int sig) {
  restore_now();
  signal(sig, SIG_DFL);
  raise(sig);
}

void on_end(int sig) {
  if (g_restore.end_requests > 0) {
    // The editor did not get round to the first request: leave now.
    restore_now();
    signal(sig, SIG_DFL);
    raise(sig);
    return;
  }
  g_restore.end_requests = 1;
  // The editor's own note of the signal, if it keeps one, is taken too: a
  // long file read asks it without waiting for this driver's events.
  for (std::size_t i = 0; i < std::size(kEndSignals); ++i) {
    const struct sigaction& old = g_old_end[i];
    if (kEndSignals[i] != sig || (old.sa_flags & SA_SIGINFO) != 0) continue;
    if (old.sa_handler != SIG_DFL && old.sa_handler != SIG_IGN && old.sa_handler != on_end) old.sa_handler(sig);
  }
  wake();
  // The handler this one replaced (the editor's) learns which signal it
  // was, for the exit status.
  for (std::size_t i = 0; i < std::size(kEndSignals); ++i) {
    const struct sigaction& old = g_old_end[i];
    if (kEndSignals[i] == sig && (old.sa_flags & SA_SIGINFO) == 0 && old.sa_handler != SIG_DFL &&
        old.sa_handler != SIG_IGN)
      old.sa_handler(sig);
  }
}

void on_resize(int) {
  g_restore.resized = 1;
  wake();
}

void restore_at_exit() { restore_now(); }

void install(int sig, void (*handler)(int), struct sigaction* old) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(sig, &action, old);
}

void set_nonblocking_cloexec(int fd) {
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  fcntl(fd, F_SETFD, FD_CLOEXEC);
}

}  // namespace

Terminal::~Terminal() { close(); }

std::string Terminal::open() {
  if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
    in_fd_ = STDIN_FILENO;
    out_fd_ = STDOUT_FILENO;
  } else {
    const int fd = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return "BOM needs a terminal: /dev/tty cannot be opened.";
    in_fd_ = out_fd_ = fd;
    own_fd_ = true;
  }
  if (tcgetattr(in_fd_, &g_restore.saved) != 0) {
    close();
    return "BOM needs a terminal: its settings cannot be read.";
  }
  g_restore.fd = out_fd_;
  g_restore.resized = 0;
  g_restore.end_requests = 0;
  if (pipe(g_restore.wake_pipe) != 0) {
    close();
    return "BOM cannot set up its terminal (no pipe).";
  }
  set_nonblocking_cloexec(g_restore.wake_pipe[0]);
  set_nonblocking_cloexec(g_restore.wake_pipe[1]);
  for (std::size_t i = 0; i < std::size(kCrashSignals); ++i) install(kCrashSignals[i], on_crash, &g_old_crash[i]);
  for (std::size_t i = 0; i < std::size(kEndSignals); ++i) install(kEndSignals[i], on_end, &g_old_end[i]);
  for (std::size_t i = 0; i < std::size(kIgnoredSignals); ++i) install(kIgnoredSignals[i], SIG_IGN, &g_old_ignored[i]);
  install(SIGWINCH, on_resize, &g_old_winch);
  handlers_installed_ = true;
  if (!g_restore.at_exit_registered) {
    std::atexit(restore_at_exit);
    g_restore.at_exit_registered = true;
  }
  return {};
}

void Terminal::close() {
  leave();
  if (handlers_installed_) {
    for (std::size_t i = 0; i < std::size(kCrashSignals); ++i) sigaction(kCrashSignals[i], &g_old_crash[i], nullptr);
    for (std::size_t i = 0; i < std::size(kEndSignals); ++i) sigaction(kEndSignals[i], &g_old_end[i], nullptr);
    for (std::size_t i = 0; i < std::size(kIgnoredSignals); ++i) sigaction(kIgnoredSignals[i], &g_old_ignored[i], nullptr);
    sigaction(SIGWINCH, &g_old_winch, nullptr);
    handlers_installed_ = false;
  }
  for (int& fd : g_restore.wake_pipe) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
  if (own_fd_ && in_fd_ >= 0) ::close(in_fd_);
  own_fd_ = false;
  in_fd_ = out_fd_ = -1;
  g_restore.fd = -1;
}

TerminalSize Terminal::size() const {
  struct winsize ws {};
  if (out_fd_ < 0 || ioctl(out_fd_, TIOCGWINSZ, &ws) != 0) return {};
  return TerminalSize{ws.ws_col, ws.ws_row};
}

void Terminal::enter() {
  if (entered_ || in_fd_ < 0) return;
  struct termios raw = g_restore.saved;
  raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF | IXANY);
  raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  raw.c_cflag = (raw.c_cflag & ~static_cast<tcflag_t>(CSIZE | PARENB)) | CS8;
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(in_fd_, TCSAFLUSH, &raw);
  g_restore.active = 1;
  entered_ = true;
  write(kEnterSequence);
}

void Terminal::leave() {
  if (!entered_) return;
  entered_ = false;
  restore_now();
}

void Terminal::write(std::string_view bytes) {
  while (!bytes.empty() && out_fd_ >= 0) {
    const ssize_t n = ::write(out_fd_, bytes.data(), bytes.size());
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
      if (errno == EAGAIN) {
        struct pollfd p {out_fd_, POLLOUT, 0};
        poll(&p, 1, 100);
      }
      continue;
    }
    if (n <= 0) return;  // the terminal is gone; input will report it
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

int Terminal::wake_fd() const { return g_restore.wake_pipe[0]; }

bool Terminal::read_available(std::string& out) {
  if (in_fd_ < 0) return false;
  for (;;) {
    struct pollfd p {in_fd_, POLLIN, 0};
    const int ready = poll(&p, 1, 0);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return true;
    if (p.revents & POLLNVAL) return false;
    char buffer[1024];
    const ssize_t n = ::read(in_fd_, buffer, sizeof buffer);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) return false;
    out.append(buffer, static_cast<std::size_t>(n));
    if (out.size() > 65536) return true;
  }
}

TerminalSignal Terminal::take_signal() {
  char drain[64];
  while (g_restore.wake_pipe[0] >= 0 && ::read(g_restore.wake_pipe[0], drain, sizeof drain) > 0) {
  }
  if (g_restore.end_requests) return TerminalSignal::kEnd;
  if (g_restore.resized) {
    g_restore.resized = 0;
    return TerminalSignal::kResized;
  }
  return TerminalSignal::kNone;
}

}  // namespace bom::term
