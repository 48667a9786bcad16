/*
 * Opens a pseudo-terminal, lays its slave end over descriptors 0 and 1, and drains the master end
 * in a thread until stop_ is set. The old descriptors are kept as duplicates, which the destructor
 * puts back before it joins the thread. If openpty fails, master_ stays -1 and there is nothing to
 * undo.
 */
#include "pty_terminal.h"

#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>

namespace bom::test {

PtyTerminal::PtyTerminal() {
  struct winsize size {};
  size.ws_row = 30;
  size.ws_col = 80;
  if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) {
    error_ = "openpty failed";
    master_ = slave_ = -1;
    return;
  }
  // Text still buffered belongs to the old output and would otherwise come out on the terminal.
  std::fflush(stdout);
  saved_in_ = dup(STDIN_FILENO);
  saved_out_ = dup(STDOUT_FILENO);
  dup2(slave_, STDIN_FILENO);
  dup2(slave_, STDOUT_FILENO);
  reader_ = std::thread([this] {
    char buffer[4096];
    while (!stop_) {
      struct pollfd p {master_, POLLIN, 0};
      // The 20 ms limit lets the loop look at stop_ even when nothing is written.
      if (poll(&p, 1, 20) > 0 && read(master_, buffer, sizeof buffer) <= 0) break;
    }
  });
}

PtyTerminal::~PtyTerminal() {
  if (master_ < 0) return;
  // Sends buffered text to the terminal while the thread still reads it.
  std::fflush(stdout);
  dup2(saved_in_, STDIN_FILENO);
  dup2(saved_out_, STDOUT_FILENO);
  ::close(saved_in_);
  ::close(saved_out_);
  stop_ = true;
  reader_.join();
  ::close(slave_);
  ::close(master_);
}

}  // namespace bom::test
