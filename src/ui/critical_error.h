#pragma once
// The editor's handlers for the virtual PC's INT 24h (critical error) and
// INT 1Bh (Ctrl-Break) hooks.
#include <string_view>

#include "pc/interrupt_hooks.h"

namespace bom {

class Pc;
class Text;
class Screen;
class Input;
class Ui;

// The vectors found when the handlers were installed, for shutdown.
struct SavedVectors {
  BreakHook break_vector;
  CriticalErrorHook critical_error_vector;
};

// The message of the critical-error window for a DOS critical-error code.
std::string_view critical_error_message(CriticalCode code);

// Asks in a window whether to retry the failing DOS operation (R or r) or to
// fail it (F or f); other keys are ignored. The last-key variables are left
// as the interrupted code had them. When no key can come any more (the
// user's terminal is gone) or no screen driver is bound, the answer is Fail.
CriticalAnswer critical_error_handler(Pc& pc, Text& text, Screen& screen, Input& input, Ui& ui, CriticalCode code);

// Ctrl-Break has no effect while the editor runs.
void break_handler();

// Saves the INT 1Bh and INT 24h vectors and installs break_handler and
// critical_error_handler; the editor must outlive the installation.
SavedVectors install_critical_error_handler(Pc& pc, Text& text, Screen& screen, Input& input, Ui& ui);
// Puts the saved INT 1Bh vector back (the INT 24h one is left, as DOS
// restores it when the program ends).
void restore_break_handler(Pc& pc, const SavedVectors& saved);

}  // namespace bom
