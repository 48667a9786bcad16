#pragma once
// SIGTERM and SIGHUP for screen drivers that do not handle them themselves
// (the terminal driver does: it restores the terminal first). The handler
// only notes the signal; the virtual PC turns it into a hang-up the next
// time the editor waits, so the editor rescues its work and ends.

namespace bom {

// Installs the handlers for SIGTERM and SIGHUP.
void watch_termination_signals();

// True once one of them arrived.
bool termination_requested();

}  // namespace bom
