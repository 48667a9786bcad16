#pragma once
// SIGTERM and SIGHUP for screen drivers that do not handle them themselves
// (the terminal driver does: it restores the terminal first). The handler
// only notes the signal; the virtual PC turns it into a hang-up the next
// time the editor waits, so the editor rescues its work and ends. A driver
// that catches them itself hands them on to the handler it replaced, so
// that the editor still learns which one ended it.

namespace bom {

// Installs the handlers for SIGTERM and SIGHUP.
void watch_termination_signals();

// True once one of them arrived.
bool termination_requested();

// The number of the first of them that arrived; 0 before any.
int termination_signal_number();

}  // namespace bom
