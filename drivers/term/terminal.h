#pragma once
// The user's terminal: the device, its modes, and putting them back.
//
// enter() switches to raw input (no signals from ^C/^Z/^\, no flow control
// with ^S/^Q, no ^V/^O processing, CR kept as CR), the alternate screen, the
// kitty keyboard protocol and xterm's modifyOtherKeys; leave() undoes it in
// reverse order, keyboard modes before the alternate screen is left.
//
// The terminal is restored as well on a crash (the signal is then raised
// again), on a second SIGTERM/SIGHUP, and at exit. A first SIGTERM/SIGHUP and
// SIGWINCH are only noted and reported through the wake-up pipe, so that the
// driver handles them outside the signal handler; an end signal is handed on
// to the handler it replaced as well. Signal handlers can only
// reach static data, so the restore state is kept in one static record.

#include <cstdint>
#include <string>
#include <string_view>

namespace bom::term {

struct TerminalSize {
  int columns = 0;
  int rows = 0;
};

enum class TerminalSignal { kNone, kResized, kEnd };

class Terminal {
 public:
  Terminal() = default;
  ~Terminal();
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // Finds the terminal (standard input and output, else /dev/tty) and
  // installs the signal handlers. Returns an error text, empty on success.
  std::string open();
  void close();

  TerminalSize size() const;
  void enter();
  void leave();
  bool entered() const { return entered_; }

  void write(std::string_view bytes);

  int input_fd() const { return in_fd_; }
  int wake_fd() const;  // readable when a signal was noted

  // Reads what the terminal has sent without waiting. Returns false on end of
  // input or a hang-up of the device.
  bool read_available(std::string& out);

  // The signals noted since the last call (kEnd wins over kResized).
  TerminalSignal take_signal();

 private:
  int in_fd_ = -1;
  int out_fd_ = -1;
  bool own_fd_ = false;
  bool entered_ = false;
  bool handlers_installed_ = false;
};

// The escape sequences of enter() and leave(), for tests.
extern const char kEnterSequence[];
extern const char kLeaveSequence[];

}  // namespace bom::term
