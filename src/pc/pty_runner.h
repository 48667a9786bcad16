#pragma once
// A command run on a pseudo-terminal whose screen is kept by a terminal
// emulator (libvterm): the shell of the File menu on a graphics screen, and
// the commands the Run menu shows there. The runner owns the child process
// and the emulated screen; whoever draws asks for the cells that changed.
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "pc/command_interpreter.h"
#include "pc/csi_argument_limit.h"

struct VTerm;
struct VTermScreen;

namespace bom {

// One cell of the emulated screen, as a screen driver would draw it.
struct TerminalCell {
  int column = 0;
  int row = 0;
  char32_t character = U' ';  // a space for an empty cell
  int width = 1;              // 2 for the first cell of a wide character
  bool reverse = false;
};

using TerminalCellSink = std::function<void(const TerminalCell&)>;

class PtyRunner {
 public:
  PtyRunner(int columns, int rows);
  ~PtyRunner();
  PtyRunner(const PtyRunner&) = delete;
  PtyRunner& operator=(const PtyRunner&) = delete;

  // Starts interpreter with the command line (`interpreter -c command`), or
  // interactively when it is empty, in `directory` when one is given, with
  // the environment's variables set. Returns 0, or the errno of the failure
  // to start it (the interpreter missing or not executable, the directory gone).
  int start(const std::string& interpreter, const std::string& command_line, const std::string& directory = "",
            const CommandEnvironment& environment = {});

  // Shows text on the emulated screen as if the command had written it.
  void show(std::string_view text);
  // Sends bytes to the command's input.
  void feed(std::string_view bytes);
  // Reads what the command wrote, waiting at most timeout_ms for the first
  // of it, and passes every cell that changed to the sink. False once the
  // command's side of the terminal is closed (it has ended).
  bool pump(int timeout_ms, const TerminalCellSink& sink);
  // Every cell of the screen, to draw it whole.
  void draw_all(const TerminalCellSink& sink);
  // The cells of one row from one column to another (inclusive), with a
  // wide character that starts just before them.
  void draw_row(int row, int left, int right, const TerminalCellSink& sink);

  // The emulated cursor.
  int cursor_column() const;
  int cursor_row() const;
  bool cursor_visible() const { return cursor_visible_; }

  // Sends SIGINT to the command's process group, as ^C on a terminal does.
  void interrupt();
  // Hangs the terminal up (SIGHUP to the group) and closes it.
  void hang_up();
  // Waits until the command has ended. Returns its exit status, or 128 +
  // the signal that ended it; -1 when none was started.
  int wait();
  // The same, but a command still running after timeout_ms (one that
  // ignores the hang-up) is killed.
  int wait_or_kill(int timeout_ms);
  bool running() const { return child_ > 0 && !ended_; }

  // The file descriptor of the terminal's master side (to wait on it).
  int master_fd() const { return master_; }

 private:
  // Every byte for libvterm goes through here.
  void write_to_emulator(std::string_view bytes);
  void read_cell(int row, int column, const TerminalCellSink& sink);
  void flush_damage(const TerminalCellSink& sink);
  static int on_damage(int start_row, int end_row, int start_col, int end_col, void* self);
  static int on_move_cursor(int row, int col, int old_row, int old_col, int visible, void* self);
  static int on_set_term_prop(int prop, const void* value, void* self);
  static void on_output(const char* bytes, std::size_t length, void* self);

  int columns_;
  int rows_;
  VTerm* vterm_ = nullptr;
  VTermScreen* screen_ = nullptr;
  int master_ = -1;
  pid_t child_ = -1;
  bool ended_ = false;
  int exit_status_ = -1;
  CsiArgumentLimit csi_limit_;
  int cursor_row_ = 0;
  int cursor_col_ = 0;
  bool cursor_visible_ = true;
  // The rows and columns changed since the last flush (inclusive; empty
  // when damage_top_ > damage_bottom_).
  int damage_top_ = 1, damage_bottom_ = 0, damage_left_ = 0, damage_right_ = -1;
};

}  // namespace bom
