/*
 * Runs a command on a pseudo-terminal and keeps its screen in libvterm. A command must be started
 * before feed or pump can reach it; pump then drains the master side into the emulator, whose
 * callbacks widen one damage rectangle and track the cursor, and flush_damage hands the cells of
 * that rectangle to the caller's sink. The emulator's own replies travel the other way, through
 * on_output and feed. The ended_ flag, shared by the waiting and signalling methods, records that
 * the child was reaped, after which its pid is no longer signalled.
 */
#include "pc/pty_runner.h"

#include "pc/command_interpreter.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include <algorithm>
#include <cerrno>

namespace bom {

namespace {

// How long a command may take to end after a hang-up before it is killed.
constexpr int kHangUpGraceMs = 2000;

const VTermScreenCallbacks kScreenCallbacks = {
    /*damage=*/nullptr,      /*moverect=*/nullptr, /*movecursor=*/nullptr, /*settermprop=*/nullptr,
    /*bell=*/nullptr,        /*resize=*/nullptr,   /*sb_pushline=*/nullptr, /*sb_popline=*/nullptr,
};

void write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      // The master is non-blocking, so a full input queue shows as EAGAIN: wait up to 100 ms for
      // room, then try again. Any other error drops the remaining bytes without a report.
      if (errno == EAGAIN) {
        pollfd p{fd, POLLOUT, 0};
        poll(&p, 1, 100);
        continue;
      }
      return;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

[[noreturn]] void exec_child(const std::string& interpreter, const std::string& command_line, int report_fd,
                             const std::string& directory, const CommandEnvironment& environment) {
  // Ignored signals and the blocked mask survive exec, so both are put back to their defaults
  // here; otherwise the command could inherit a setting that makes it deaf to interrupt() or
  // hang_up().
  for (int sig : {SIGINT, SIGQUIT, SIGTSTP, SIGTTIN, SIGTTOU, SIGPIPE, SIGHUP, SIGTERM, SIGCHLD}) signal(sig, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  setenv("TERM", "xterm", 1);
  exec_interpreter(interpreter, command_line, report_fd, directory, environment);
}

}  // namespace

PtyRunner::PtyRunner(int columns, int rows) : columns_(columns), rows_(rows) {
  vterm_ = vterm_new(rows_, columns_);
  vterm_set_utf8(vterm_, 1);
  vterm_output_set_callback(vterm_, &PtyRunner::on_output, this);
  screen_ = vterm_obtain_screen(vterm_);
  // libvterm keeps the pointer to this table, not a copy, so the table must outlive every runner.
  // One table serves them all because the instance arrives as the self argument.
  static const VTermScreenCallbacks callbacks = [] {
    VTermScreenCallbacks c = kScreenCallbacks;
    c.damage = [](VTermRect rect, void* self) {
      return on_damage(rect.start_row, rect.end_row, rect.start_col, rect.end_col, self);
    };
    c.movecursor = [](VTermPos pos, VTermPos old, int visible, void* self) {
      return on_move_cursor(pos.row, pos.col, old.row, old.col, visible, self);
    };
    c.settermprop = [](VTermProp prop, VTermValue* value, void* self) {
      return on_set_term_prop(prop, value, self);
    };
    return c;
  }();
  vterm_screen_set_callbacks(screen_, &callbacks, this);
  // With whole-screen merging libvterm holds damage back until it is flushed, so flush_damage must
  // run before the rectangle can be relied on.
  vterm_screen_set_damage_merge(screen_, VTERM_DAMAGE_SCREEN);
  // Full-screen programs (an editor, a pager) draw on the alternate screen
  // and leave the command's own lines as they were when they end.
  vterm_screen_enable_altscreen(screen_, 1);
  vterm_screen_reset(screen_, 1);
  // libvterm loops for ever on a repeat (CSI b) before any character was
  // printed, so a command writing one would hang the editor: a blank
  // printed over the blank first cell (and the cursor back) gives it one.
  vterm_input_write(vterm_, " \r", 2);
}

PtyRunner::~PtyRunner() {
  if (running()) {
    hang_up();
    wait_or_kill(kHangUpGraceMs);
  }
  if (master_ >= 0) close(master_);
  vterm_free(vterm_);
}

int PtyRunner::start(const std::string& interpreter, const std::string& command_line, const std::string& directory,
                     const CommandEnvironment& environment) {
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return errno;
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows_);
  size.ws_col = static_cast<unsigned short>(columns_);
  int master = -1;
  // forkpty makes the child leader of a new session and process group, which is why kill(-child_)
  // elsewhere reaches the command and the processes in its group.
  const pid_t child = forkpty(&master, nullptr, nullptr, &size);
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
  // A pipe shows its end only when every writer has closed it, so the parent's copy must go before
  // the report is read. O_CLOEXEC closes the child's copy on a successful exec.
  close(report[1]);
  const int exec_error = exec_error_reported(report[0]);
  fcntl(master, F_SETFD, FD_CLOEXEC);
  // pump reads until EAGAIN; on a blocking descriptor its last read would hang.
  fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
  master_ = master;
  child_ = child;
  ended_ = false;
  if (exec_error != 0) {
    // The child that could not exec is reaped here, so running() is false when the error is
    // returned.
    wait();
    return exec_error;
  }
  return 0;
}

void PtyRunner::show(std::string_view text) { write_to_emulator(text); }

void PtyRunner::write_to_emulator(std::string_view bytes) {
  const std::string safe = csi_limit_.filter(bytes);
  vterm_input_write(vterm_, safe.data(), safe.size());
}

void PtyRunner::feed(std::string_view bytes) {
  if (master_ >= 0) write_all(master_, bytes);
}

bool PtyRunner::pump(int timeout_ms, const TerminalCellSink& sink) {
  bool open = master_ >= 0;
  if (open) {
    pollfd p{master_, POLLIN, 0};
    if (poll(&p, 1, timeout_ms) > 0) {
      char buffer[4096];
      for (;;) {
        const ssize_t n = read(master_, buffer, sizeof buffer);
        if (n > 0) {
          write_to_emulator(std::string_view(buffer, static_cast<std::size_t>(n)));
          continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // EIO: every process on the terminal's other side has closed it.
        if (n == 0 || (n < 0 && errno != EAGAIN)) open = false;
        break;
      }
    }
  }
  // Flushed even when nothing was read or the terminal is closed, so text given to show() still
  // reaches the sink.
  flush_damage(sink);
  return open;
}

// Leaves the recorded damage alone, so the next pump may pass some of these cells again.
void PtyRunner::draw_all(const TerminalCellSink& sink) {
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) read_cell(row, column, sink);
  }
}

void PtyRunner::draw_row(int row, int left, int right, const TerminalCellSink& sink) {
  if (row < 0 || row >= rows_) return;
  // Starts one column early to catch a wide character that covers left: for left 5 it reads from
  // column 4. If column 4 is itself a second half, read_cell skips it.
  for (int column = std::max(0, left - 1); column <= std::min(right, columns_ - 1); ++column) read_cell(row, column, sink);
}

void PtyRunner::read_cell(int row, int column, const TerminalCellSink& sink) {
  VTermScreenCell cell{};
  if (!vterm_screen_get_cell(screen_, VTermPos{row, column}, &cell)) return;
  // The second cell of a wide character has no character of its own.
  if (column > 0) {
    VTermScreenCell before{};
    if (vterm_screen_get_cell(screen_, VTermPos{row, column - 1}, &before) && before.width == 2 &&
        before.chars[0] != static_cast<std::uint32_t>(-1))
      return;
  }
  // libvterm keeps that mark when the wide character's first cell is written
  // over: the cell is blank, and must be drawn so, not left showing a half.
  if (cell.chars[0] == static_cast<std::uint32_t>(-1)) {
    cell.chars[0] = 0;
    cell.width = 1;
  }
  TerminalCell out;
  out.column = column;
  out.row = row;
  out.character = cell.chars[0] == 0 ? U' ' : static_cast<char32_t>(cell.chars[0]);
  // A wide character in the last column is reported as width 1, so the sink is not told to draw
  // past the right edge.
  out.width = cell.width == 2 && column + 1 < columns_ ? 2 : 1;
  out.reverse = cell.attrs.reverse != 0;
  sink(out);
}

void PtyRunner::flush_damage(const TerminalCellSink& sink) {
  vterm_screen_flush_damage(screen_);
  if (damage_top_ > damage_bottom_) return;
  // A wide character's first cell may lie just left of the damage, and the
  // second half of one written over just right of it.
  const int left = std::max(0, damage_left_ - 1);
  const int right = std::min(columns_ - 1, damage_right_ + 1);
  for (int row = damage_top_; row <= damage_bottom_; ++row) {
    for (int column = left; column <= right; ++column) read_cell(row, column, sink);
  }
  // Back to the empty state: top 1 above bottom 0 makes on_damage start a new rectangle instead of
  // growing the old one.
  damage_top_ = 1;
  damage_bottom_ = 0;
  damage_left_ = 0;
  damage_right_ = -1;
}

int PtyRunner::on_damage(int start_row, int end_row, int start_col, int end_col, void* self) {
  auto& r = *static_cast<PtyRunner*>(self);
  if (r.damage_top_ > r.damage_bottom_) {
    r.damage_top_ = start_row;
    // libvterm's end row and column are exclusive and the stored ones inclusive: columns 5 to 10
    // are kept as 5 to 9, which flush_damage widens to 4 to 10.
    r.damage_bottom_ = end_row - 1;
    r.damage_left_ = start_col;
    r.damage_right_ = end_col - 1;
  } else {
    // Separate changes share one bounding box, so unchanged cells between them are passed to the
    // sink too.
    r.damage_top_ = std::min(r.damage_top_, start_row);
    r.damage_bottom_ = std::max(r.damage_bottom_, end_row - 1);
    r.damage_left_ = std::min(r.damage_left_, start_col);
    r.damage_right_ = std::max(r.damage_right_, end_col - 1);
  }
  return 1;
}

int PtyRunner::on_move_cursor(int row, int col, int, int, int visible, void* self) {
  auto& r = *static_cast<PtyRunner*>(self);
  r.cursor_row_ = row;
  r.cursor_col_ = col;
  r.cursor_visible_ = visible != 0;
  return 1;
}

int PtyRunner::on_set_term_prop(int prop, const void* value, void* self) {
  if (prop == VTERM_PROP_CURSORVISIBLE) {
    static_cast<PtyRunner*>(self)->cursor_visible_ = static_cast<const VTermValue*>(value)->boolean != 0;
  }
  return 1;
}

void PtyRunner::on_output(const char* bytes, std::size_t length, void* self) {
  // The emulator's answers (cursor position reports and the like).
  static_cast<PtyRunner*>(self)->feed(std::string_view(bytes, length));
}

int PtyRunner::cursor_column() const { return cursor_col_; }
int PtyRunner::cursor_row() const { return cursor_row_; }

void PtyRunner::interrupt() {
  if (running()) kill(-child_, SIGINT);
}

void PtyRunner::hang_up() {
  if (running()) {
    kill(-child_, SIGHUP);
    // A stopped process acts on the hang-up only once it is continued, so SIGCONT follows SIGHUP.
    kill(-child_, SIGCONT);
  }
  if (master_ >= 0) {
    close(master_);
    // From here feed does nothing and pump returns false.
    master_ = -1;
  }
}

int PtyRunner::wait_or_kill(int timeout_ms) {
  // With no child or one already reaped, wait() returns the stored result at once, without another
  // waitpid.
  if (child_ <= 0 || ended_) return wait();
  // Polls every 10 ms: a timeout of 2000 gives up to 200 checks, and 0 goes straight to the kill.
  for (int waited = 0; waited < timeout_ms; waited += 10) {
    int status = 0;
    const pid_t done = waitpid(child_, &status, WNOHANG);
    if (done == child_) {
      ended_ = true;
      exit_status_ = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
      return exit_status_;
    }
    if (done < 0 && errno != EINTR) break;
    usleep(10000);
  }
  // The group is killed as well as the child, so processes the command left in its group do not
  // outlive it; wait() then reaps the child and records its status.
  kill(-child_, SIGKILL);
  kill(child_, SIGKILL);
  return wait();
}

int PtyRunner::wait() {
  if (child_ <= 0) return -1;
  if (!ended_) {
    int status = 0;
    while (waitpid(child_, &status, 0) < 0) {
      if (errno != EINTR) {
        status = -1;
        break;
      }
    }
    ended_ = true;
    // -1 marks a failed waitpid and is tested before the status macros, which are meant for real
    // statuses only. A command ended by SIGKILL (9) gives 137.
    if (status == -1) exit_status_ = -1;
    else if (WIFEXITED(status)) exit_status_ = WEXITSTATUS(status);
    else if (WIFSIGNALED(status)) exit_status_ = 128 + WTERMSIG(status);
  }
  return exit_status_;
}

}  // namespace bom
