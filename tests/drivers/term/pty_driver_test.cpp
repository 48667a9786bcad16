// The driver itself, loaded from term.drv and run in a child process on a
// pseudo-terminal, with the test on the terminal's other side.

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "bom_driver.h"
#include "terminal_modes.h"
#include "term_driver.h"

namespace {

// What the child's host callbacks saw, sent to the test through a pipe.
int g_report_fd = -1;
std::uint16_t g_flags = 0;
bool g_hung_up = false;
int g_keys = 0;

void report(const std::string& line) {
  const std::string text = line + "\n";
  [[maybe_unused]] ssize_t n = write(g_report_fd, text.data(), text.size());
}

int push_key(void*, std::uint16_t key_word) {
  char text[32];
  std::snprintf(text, sizeof text, "key %04X %X", key_word, g_flags);
  report(text);
  ++g_keys;
  return 1;
}
void set_shift_flags(void*, std::uint16_t flags) { g_flags = flags; }
void hang_up(void*) {
  g_hung_up = true;
  report("hang_up");
}
int g_mouse_events = 0;
int push_mouse(void*, const BomMouseEvent* event) {
  report("mouse " + std::to_string(event->action) + " " + std::to_string(event->button) + " " +
         std::to_string(event->x) + " " + std::to_string(event->y));
  ++g_mouse_events;
  return 1;
}

struct ChildResult {
  std::string screen;  // every byte the driver wrote to the terminal
  std::string report;  // the child's report lines
  int status = 0;
};

// Runs body in a child whose controlling terminal is a new pty of the given
// size. feed is called with the pty's master once the child reported "ready";
// it returns false when it closed the master.
ChildResult run_on_pty(int columns, int rows, const std::function<void(BomDriver&)>& body,
                       const std::function<bool(int master)>& feed = {}) {
  int master = -1, slave = -1;
  struct winsize ws {};
  ws.ws_col = static_cast<unsigned short>(columns);
  ws.ws_row = static_cast<unsigned short>(rows);
  EXPECT_EQ(openpty(&master, &slave, nullptr, nullptr, &ws), 0);
  int report_pipe[2];
  EXPECT_EQ(pipe(report_pipe), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    close(master);
    close(report_pipe[0]);
    g_report_fd = report_pipe[1];
    setsid();
    ioctl(slave, TIOCSCTTY, 0);
    dup2(slave, 0);
    dup2(slave, 1);
    dup2(slave, 2);
    if (slave > 2) close(slave);
    void* module = dlopen(BOM_PROG_DIR "term.drv", RTLD_NOW | RTLD_LOCAL);
    if (!module) {
      report(std::string("dlopen failed: ") + dlerror());
      _exit(3);
    }
    auto* table = static_cast<BomDriver*>(dlsym(module, BOM_DRIVER_SYMBOL));
    if (!table || table->magic != BOM_DRIVER_MAGIC) _exit(4);
    body(*table);
    _exit(0);
  }
  close(slave);
  close(report_pipe[1]);
  ChildResult result;
  bool fed = false;
  bool master_open = true, report_open = true;
  while (master_open || report_open) {
    struct pollfd fds[2] = {{master_open ? master : -1, POLLIN, 0}, {report_open ? report_pipe[0] : -1, POLLIN, 0}};
    poll(fds, 2, 100);
    char buffer[4096];
    if (fds[0].revents) {
      const ssize_t n = read(master, buffer, sizeof buffer);
      if (n > 0) result.screen.append(buffer, static_cast<std::size_t>(n));
      else master_open = false;
    }
    if (fds[1].revents) {
      const ssize_t n = read(report_pipe[0], buffer, sizeof buffer);
      if (n > 0) result.report.append(buffer, static_cast<std::size_t>(n));
      else report_open = false;
    }
    if (!fed && result.report.find("ready\n") != std::string::npos) {
      fed = true;
      if (feed && !feed(master)) {
        master_open = false;
        master = -1;
      }
    }
    if (!report_open && master_open) {
      // The child is gone: take what is left on the master, then stop.
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) {
        while (poll(fds, 1, 50) > 0) {
          const ssize_t n = read(master, buffer, sizeof buffer);
          if (n <= 0) break;
          result.screen.append(buffer, static_cast<std::size_t>(n));
        }
        result.status = status;
        if (master >= 0) close(master);
        close(report_pipe[0]);
        return result;
      }
    }
  }
  if (master >= 0) close(master);
  close(report_pipe[0]);
  kill(pid, SIGKILL);
  waitpid(pid, &result.status, 0);
  return result;
}

const BomHost kHost = {nullptr, push_key, set_shift_flags, hang_up, push_mouse};

// Reads the terminal's side of the pty into `seen` until it holds `text`
// after `from`: its position, or npos when the terminal closed. However long
// the driver takes: a hang is the test's time-out.
std::size_t read_screen_until(int master, std::string& seen, const std::string& text, std::size_t from) {
  for (;;) {
    const std::size_t at = seen.find(text, from);
    if (at != std::string::npos) return at;
    struct pollfd p {master, POLLIN, 0};
    char buffer[4096];
    if (poll(&p, 1, 100) > 0) {
      const ssize_t n = read(master, buffer, sizeof buffer);
      if (n <= 0) return std::string::npos;
      seen.append(buffer, static_cast<std::size_t>(n));
    }
  }
}

// However long the keys take to come: a hang is the test's time-out.
void wait_for_keys(BomDriver& d, int count) {
  while (g_keys < count && !g_hung_up) d.wait_events(50);
}

TEST(TermDriverOnPty, DrawsCellsAndRestoresTheTerminal) {
  const ChildResult r = run_on_pty(80, 30, [](BomDriver& d) {
    if (!d.open(&kHost)) _exit(5);
    report("size " + std::to_string(d.last_col) + " " + std::to_string(d.last_row));
    d.graphics_on();
    d.clear_screen();
    d.put_char(0, 0, 'A');
    d.put_wide_char(2, 0, 0x65D0);  // 한: lead 0xD0 low, second 0x65 high
    d.put_char(4, 0, 0x80);          // frame corner
    d.present();
    report("ready");
    wait_for_keys(d, 6);
    // Text mode for a shell and back: everything is drawn again.
    d.graphics_off();
    report("text mode");
    d.graphics_on();
    d.close();
  }, [](int master) {
    const char keys[] = "\x1b[32;2u" "\x1bx" "\x1b[1;2C" "\x03" "\x1b[27;5;113~" "\x1b";
    return write(master, keys, sizeof keys - 1) > 0;
  });
  ASSERT_TRUE(WIFEXITED(r.status)) << r.report;
  EXPECT_EQ(WEXITSTATUS(r.status), 0) << r.report;
  EXPECT_NE(r.report.find("size 79 29\n"), std::string::npos) << r.report;
  // Shift+Space with Shift held, Alt+X, Shift+Right, ^C as a key, Ctrl+Q,
  // and a lone Esc once nothing followed it.
  EXPECT_NE(r.report.find("key 3920 2\nkey 2D00 8\nkey 4D00 2\nkey 2E03 4\nkey 1011 4\nkey 011B 0\n"),
            std::string::npos) << r.report;

  const std::size_t enter = r.screen.find("\x1b[?1049h");
  const std::size_t kitty_push = r.screen.find("\x1b[>13u");
  const std::size_t other_keys = r.screen.find("\x1b[>4;2m");
  ASSERT_NE(enter, std::string::npos);
  EXPECT_GT(kitty_push, enter);
  EXPECT_NE(other_keys, std::string::npos);
  const std::size_t first_a = r.screen.find("\x1b[1;1HA");
  ASSERT_NE(first_a, std::string::npos);
  EXPECT_NE(r.screen.find("\x1b[1;1HA", first_a + 1), std::string::npos);  // after graphics_on again
  EXPECT_NE(r.screen.find("\x1b[1;1HA \xed\x95\x9c"), std::string::npos);  // 한 at column 3
  EXPECT_NE(r.screen.find("\xe2\x94\x8c"), std::string::npos);           // ┌
  const std::size_t kitty_pop = r.screen.rfind("\x1b[<u");
  const std::size_t leave = r.screen.rfind("\x1b[?1049l");
  ASSERT_NE(leave, std::string::npos);
  EXPECT_LT(kitty_pop, leave);
  EXPECT_LT(r.screen.rfind("\x1b[>4m"), leave);
}

TEST(TermDriverOnPty, PastedAndInputMethodTextArrivesAsTextKeyWords) {
  const ChildResult r = run_on_pty(80, 30, [](BomDriver& d) {
    if (!d.open(&kHost)) _exit(5);
    d.graphics_on();
    d.present();
    report("ready");
    wait_for_keys(d, 12);
    d.close();
  }, [](int master) {
    // A bracketed paste with Korean, a line end and an arrow key's bytes in
    // it, then 가 as an input method sends it, then a typed key.
    const char bytes[] = "\x1b[200~\xed\x95\x9c\r\n\x1b[A\xf0\x9f\x98\x80\x1b[201~" "\xea\xb0\x80" "\x1b[A";
    return write(master, bytes, sizeof bytes - 1) > 0;
  });
  ASSERT_TRUE(WIFEXITED(r.status)) << r.report;
  EXPECT_NE(r.report.find("key F1D0 0\nkey F265 0\nkey F00D 0\nkey F301 0\nkey F05B 0\nkey F041 0\n"
                          "key F381 0\nkey F2F6 0\nkey F200 0\nkey F188 0\nkey F261 0\nkey 4800 0\n"),
            std::string::npos) << r.report;
  // Bracketed paste is asked for with the other modes and turned off before
  // the screen is left.
  const std::size_t on = r.screen.find("\x1b[?2004h");
  const std::size_t off = r.screen.rfind("\x1b[?2004l");
  const std::size_t leave = r.screen.rfind("\x1b[?1049l");
  ASSERT_NE(on, std::string::npos);
  ASSERT_NE(off, std::string::npos);
  EXPECT_GT(off, on);
  EXPECT_LT(off, leave);
}

TEST(TermDriverOnPty, AsksHowWideAmbiguousCharactersAreAndFollowsTheAnswer) {
  const ChildResult r = run_on_pty(80, 30, [](BomDriver& d) {
    if (!d.open(&kHost)) _exit(5);
    d.graphics_on();
    d.put_char(4, 0, 0x80);  // a frame corner, one cell
    d.present();
    report("ready");
    wait_for_keys(d, 1);
    d.close();
  }, [](int master) {
    // The answer of a terminal that shows them two cells wide, then a key.
    const char bytes[] = "\x1b[2;3Rx";
    return write(master, bytes, sizeof bytes - 1) > 0;
  });
  ASSERT_TRUE(WIFEXITED(r.status)) << r.report;
  EXPECT_NE(r.report.find("key 2D78 0\n"), std::string::npos) << r.report;  // the report was no key
  // Asked when the driver first reads input, after the first paint; the
  // answer has everything drawn anew.
  const std::size_t question = r.screen.find("\x1b[2;1H\xe2\x94\x80\x1b[6n");
  ASSERT_NE(question, std::string::npos);
  const std::size_t corner = r.screen.find("\xe2\x94\x8c");        // ┌ before the answer
  const std::size_t look_alike = r.screen.find("    +", question);  // + after it
  ASSERT_NE(corner, std::string::npos) << r.screen;
  EXPECT_LT(corner, question);
  EXPECT_NE(look_alike, std::string::npos) << r.screen;
}

TEST(TermDriverOnPty, RefusesASmallTerminalAndSaysToResizeIt) {
  for (const auto& size : {std::pair{79, 25}, std::pair{80, 23}}) {
    const ChildResult r = run_on_pty(size.first, size.second, [](BomDriver& d) {
      report(d.open(&kHost) ? "opened" : "refused");
    });
    EXPECT_NE(r.report.find("refused"), std::string::npos) << r.report;
    const std::string said = "BOM needs a terminal of at least 80x24; this one is " + std::to_string(size.first) +
                             "x" + std::to_string(size.second) + ".";
    EXPECT_NE(r.screen.find(said), std::string::npos) << r.screen;
    EXPECT_NE(r.screen.find("Make the terminal larger and start BOM again."), std::string::npos) << r.screen;
  }
}

TEST(TermDriverOnPty, RunsIn80x24AndUsesUpTo30Rows) {
  for (const auto& size : {std::pair{80, 24}, std::pair{80, 27}, std::pair{100, 40}}) {
    const ChildResult r = run_on_pty(size.first, size.second, [](BomDriver& d) {
      if (!d.open(&kHost)) _exit(5);
      report("size " + std::to_string(d.last_col) + " " + std::to_string(d.last_row));
      d.close();
    });
    const int rows = std::min(size.second, 30);
    EXPECT_NE(r.report.find("size 79 " + std::to_string(rows - 1)), std::string::npos) << r.report;
  }
}

// The screen follows the terminal between 24 and 30 rows (last_row says
// so); below 24 rows it keeps its size and shows the notice instead.
TEST(TermDriverOnPty, FollowsAResizeBetween24And30Rows) {
  // Each size is taken once the screen shows the last one; a key ends it.
  std::string seen;  // what the terminal showed while it was resized
  const ChildResult r = run_on_pty(80, 24, [](BomDriver& d) {
    if (!d.open(&kHost)) _exit(5);
    d.graphics_on();
    d.clear_screen();
    d.put_char(0, 0, 'A');
    d.put_char(0, 23, 'Z');
    d.present();
    report("rows " + std::to_string(d.last_row + 1));
    report("ready");
    int rows = d.last_row + 1;
    while (g_keys < 1 && !g_hung_up) {
      d.wait_events(50);
      d.present();
      if (d.last_row + 1 != rows) {
        rows = d.last_row + 1;
        report("rows " + std::to_string(rows));
      }
    }
    d.close();
  }, [&seen](int master) {
    struct winsize ws {};
    ws.ws_col = 80;
    const auto resize = [&](int rows) {
      ws.ws_row = static_cast<unsigned short>(rows);
      ioctl(master, TIOCSWINSZ, &ws);
    };
    resize(30);
    const std::size_t grown = read_screen_until(master, seen, "\x1b[30;1H", 0);
    if (grown == std::string::npos) return true;
    resize(20);
    const std::size_t notice = read_screen_until(master, seen, "this one is now 80x20.", grown);
    if (notice == std::string::npos) return true;
    resize(24);
    if (read_screen_until(master, seen, "\x1b[24;1HZ", notice) == std::string::npos) return true;
    return write(master, "x", 1) == 1;
  });
  ASSERT_TRUE(WIFEXITED(r.status)) << r.report;
  const std::size_t grown = r.report.find("rows 30");
  const std::size_t shrunk = r.report.find("rows 24", grown);
  EXPECT_NE(r.report.find("rows 24"), std::string::npos) << r.report;
  EXPECT_NE(grown, std::string::npos) << r.report;
  EXPECT_NE(shrunk, std::string::npos) << r.report;
  EXPECT_EQ(r.report.find("rows 20"), std::string::npos) << r.report;
  EXPECT_NE(seen.find("this one is now 80x20."), std::string::npos) << seen;
  // What the rows of both sizes showed is kept: 'A' and the 'Z' on row 24.
  const std::size_t notice = seen.find("this one is now 80x20.");
  EXPECT_NE(seen.find("\x1b[1;1HA", notice), std::string::npos);
  EXPECT_NE(seen.find("\x1b[24;1HZ", notice), std::string::npos);
}

// SGR mouse reports (mode 1006) reach the host's mouse queue, not its keys.
TEST(TermDriverOnPty, MouseReportsReachTheHostApartFromKeys) {
  const ChildResult r = run_on_pty(80, 24, [](BomDriver& d) {
    if (!d.open(&kHost)) _exit(5);
    d.graphics_on();
    report("ready");
    while (g_mouse_events < 4 && !g_hung_up) d.wait_events(50);
    d.close();
  }, [](int master) {
    const char bytes[] = "\x1b[<0;11;5M\x1b[<32;15;6M\x1b[<0;15;6m\x1b[<65;1;1M";
    [[maybe_unused]] ssize_t n = write(master, bytes, sizeof bytes - 1);
    return true;
  });
  EXPECT_NE(r.report.find("mouse 1 0 10 4\nmouse 3 0 14 5\nmouse 2 0 14 5\nmouse 5 0 0 0\n"), std::string::npos)
      << r.report;
  EXPECT_EQ(r.report.find("key "), std::string::npos) << r.report;
  // The mouse modes are asked for, and turned off again before the screen is left.
  const std::size_t on = r.screen.find("\x1b[?1002h\x1b[?1006h");
  const std::size_t off = r.screen.find("\x1b[?1006l\x1b[?1002l");
  EXPECT_NE(on, std::string::npos);
  EXPECT_NE(off, std::string::npos);
  EXPECT_LT(on, off);
  EXPECT_LT(off, r.screen.find("\x1b[?1049l"));
}

// A block with Hangul goes to the terminal's clipboard as OSC 52 with its
// UTF-8 in base64.
TEST(TermDriverOnPty, CopiesToTheClipboardWithOsc52) {
  const ChildResult r = run_on_pty(80, 24, [](BomDriver& d) {
    if (!d.open(&kHost)) _exit(5);
    d.graphics_on();
    const char text[] = "\xed\x95\x9c\xea\xb8\x80 ok\n";  // 한글 ok
    report(d.copy_to_clipboard && d.copy_to_clipboard(text, sizeof text - 1) ? "copied" : "not copied");
    d.close();
  });
  EXPECT_NE(r.report.find("copied"), std::string::npos) << r.report;
  EXPECT_NE(r.screen.find("\x1b]52;c;7ZWc6riAIG9rCg==\a"), std::string::npos) << r.screen;
}

TEST(TermDriverOnPty, ANarrowedTerminalShowsANoticeUntilItIsLargeEnoughAgain) {
  // Until a key comes: the test types one once the screen is back.
  std::string seen;  // what the terminal showed while it was resized
  const ChildResult r = run_on_pty(80, 30, [](BomDriver& d) {
    if (!d.open(&kHost)) _exit(5);
    d.graphics_on();
    d.clear_screen();
    d.put_char(0, 0, 'A');
    d.present();
    report("ready");
    while (g_keys < 1 && !g_hung_up) {
      d.wait_events(50);
      d.present();
    }
    d.close();
  }, [&seen](int master) {
    const auto read_until = [&](const std::string& text, std::size_t from) {
      return read_screen_until(master, seen, text, from);
    };
    struct winsize ws {};
    ws.ws_col = 79;
    ws.ws_row = 30;
    ioctl(master, TIOCSWINSZ, &ws);
    const std::size_t notice = read_until("this one is now 79x30.", 0);
    if (notice == std::string::npos) return true;
    ws.ws_col = 80;
    ioctl(master, TIOCSWINSZ, &ws);
    // Large enough again: the screen is drawn anew, 'A' at the top left.
    if (read_until("\x1b[1;1HA", notice) == std::string::npos) return true;
    return write(master, "x", 1) == 1;
  });
  ASSERT_TRUE(WIFEXITED(r.status)) << r.report;
  const std::size_t notice = seen.find("this one is now 79x30.");
  ASSERT_NE(notice, std::string::npos) << seen;
  EXPECT_NE(seen.find("BOM needs a terminal of at least 80x24;"), std::string::npos);
  EXPECT_NE(seen.find("\x1b[1;1HA", notice), std::string::npos) << seen.substr(notice);
}

TEST(TermDriverOnPty, SigtermRestoresThenHangsUp) {
  const ChildResult r = run_on_pty(100, 40, [](BomDriver& d) {
    if (!d.open(&kHost)) _exit(5);
    report("size " + std::to_string(d.last_col) + " " + std::to_string(d.last_row));
    d.graphics_on();
    raise(SIGTERM);
    raise(SIGINT);  // ignored
    for (int i = 0; i < 20 && !g_hung_up; ++i) d.wait_events(50);
    struct termios now {};
    tcgetattr(0, &now);
    report((now.c_lflag & ICANON) && (now.c_lflag & ECHO) ? "cooked" : "raw");
    d.close();
  });
  EXPECT_TRUE(WIFEXITED(r.status));
  EXPECT_NE(r.report.find("size 79 29\nhang_up\ncooked\n"), std::string::npos) << r.report;
  EXPECT_NE(r.screen.rfind("\x1b[?1049l"), std::string::npos);
  EXPECT_NE(r.screen.rfind("\x1b[?2004l"), std::string::npos);
}

volatile sig_atomic_t g_editor_noted = 0;

TEST(TermDriverOnPty, SigtermAlsoReachesTheHandlerItReplaced) {
  // The editor notes SIGTERM itself, so that a long file read can end at
  // once; the driver's handler, installed over it, passes the signal on.
  const ChildResult r = run_on_pty(100, 40, [](BomDriver& d) {
    struct sigaction note {};
    note.sa_handler = [](int) { g_editor_noted = 1; };
    sigemptyset(&note.sa_mask);
    sigaction(SIGTERM, &note, nullptr);
    if (!d.open(&kHost)) _exit(5);
    d.graphics_on();
    raise(SIGTERM);
    // Before any event of the driver is handled.
    report(g_editor_noted ? "noted" : "not noted");
    for (int i = 0; i < 20 && !g_hung_up; ++i) d.wait_events(50);
    d.close();
  });
  EXPECT_TRUE(WIFEXITED(r.status));
  EXPECT_NE(r.report.find("noted\nhang_up\n"), std::string::npos) << r.report;
  EXPECT_EQ(r.report.find("not noted"), std::string::npos) << r.report;
}

TEST(TermDriverOnPty, CrashRestoresThenDiesOfTheSignal) {
  const ChildResult r = run_on_pty(80, 25, [](BomDriver& d) {
    if (!d.open(&kHost)) _exit(5);
    d.graphics_on();
    d.put_char(0, 0, 'Z');
    d.cursor_hangul(1, 0);
    d.present();
    abort();
  });
  ASSERT_TRUE(WIFSIGNALED(r.status));
  EXPECT_EQ(WTERMSIG(r.status), SIGABRT);
  const std::size_t last_enter = r.screen.rfind("\x1b[?1049h");
  const std::size_t last_leave = r.screen.rfind("\x1b[?1049l");
  ASSERT_NE(last_leave, std::string::npos);
  EXPECT_GT(last_leave, last_enter);
  EXPECT_LT(r.screen.rfind("\x1b[<u"), last_leave);
  EXPECT_LT(r.screen.rfind("\x1b[?2004l"), last_leave);
  EXPECT_GT(r.screen.rfind("\x1b[?2004l"), last_enter);
  // The cursor was shaped, and is the user's own again.
  EXPECT_NE(r.screen.find("\x1b[1 q"), std::string::npos);
  EXPECT_EQ(bom::test::modes_after(r.screen).cursor_shape, 0);
}

TEST(TermDriverOnPty, WaitingWithTheCursorShownWritesNothing) {
  const ChildResult r = run_on_pty(80, 25, [](BomDriver& d) {
    if (!d.open(&kHost)) _exit(5);
    report(d.blinks_cursor ? "blinks" : "editor blinks");
    d.graphics_on();
    // The first wait asks how wide ambiguous characters are, the second
    // paints the screen over the question.
    d.wait_events(0);
    d.wait_events(0);
    d.put_wide_char(0, 0, 0x65D0);  // 한
    d.cursor_hangul(2, 0);
    d.wait_events(0);
    // The editor's idle rounds: nothing changed, so nothing is sent.
    for (int i = 0; i < 200; ++i) d.wait_events(0);
    d.put_char(2, 0, 'Z');
    d.wait_events(0);
    d.close();
  });
  ASSERT_TRUE(WIFEXITED(r.status)) << r.report;
  EXPECT_NE(r.report.find("blinks\n"), std::string::npos) << r.report;
  // The cursor is shown after the character in the same write; the next
  // bytes are those of the Z that followed the idle rounds.
  const std::size_t shown = r.screen.find("\xed\x95\x9c\x1b[1 q\x1b[?25h");
  ASSERT_NE(shown, std::string::npos) << r.screen;
  EXPECT_EQ(r.screen.substr(shown + 3 + 5 + 6, 1), "Z") << r.screen.substr(shown);
}

TEST(TermDriverOnPty, ABusyEditorsProgressIsSentAtItsPumps) {
  const ChildResult r = run_on_pty(80, 25, [](BomDriver& d) {
    if (!d.open(&kHost)) _exit(5);
    d.graphics_on();
    d.wait_events(0);  // asks the width question
    d.wait_events(0);  // paints over it
    // Busy since that wait for longer than the driver holds the screen back.
    usleep(static_cast<useconds_t>(bom::term::kBusyPresentMs + 50) * 1000);
    d.put_char(5, 3, 'P');
    d.pump_events();
    d.close();  // no present, no wait: only the pump can have sent the P
  });
  ASSERT_TRUE(WIFEXITED(r.status)) << r.report;
  EXPECT_NE(r.screen.find("\x1b[4;6HP"), std::string::npos) << r.screen;
}

TEST(TermDriverOnPty, LostTerminalHangsUp) {
  const ChildResult r = run_on_pty(80, 25, [](BomDriver& d) {
    if (!d.open(&kHost)) _exit(5);
    d.graphics_on();
    report("ready");
    for (int i = 0; i < 100 && !g_hung_up; ++i) d.wait_events(50);
    d.close();
  }, [](int master) {
    close(master);
    return false;
  });
  EXPECT_NE(r.report.find("hang_up"), std::string::npos) << r.report;
}

}  // namespace
