/*
 * The handler only stores into two sig_atomic_t variables and returns; ordinary code polls them
 * later.
 */
#include "pc/termination_signal.h"

#include <csignal>

namespace bom {

namespace {

volatile std::sig_atomic_t requested = 0;
volatile std::sig_atomic_t first_signal = 0;

extern "C" void note_termination(int signal_number) {
  // The number is stored before the flag, so code that sees requested set finds first_signal
  // filled in.
  if (!requested) first_signal = signal_number;
  requested = 1;
}

}  // namespace

void watch_termination_signals() {
  struct sigaction action {};
  action.sa_handler = note_termination;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
}

bool termination_requested() { return requested != 0; }

int termination_signal_number() { return first_signal; }

}  // namespace bom
