#pragma once
// Recording the work areas' changes into their logs (change_log.h), and
// undo and redo over them.
#include <cstdint>

namespace bom {

class TextContext;

// What the key of a command was, for grouping undo steps: a run of typing
// keys on one line is one step; any other command ends it, and so does a
// cursor move off the line.
enum class CommandKind : std::uint8_t {
  kTyping,      // a character, a syllable, Backspace or Delete of one character
  kCursorMove,  // a key that only moves the cursor (the step goes on while it stays on the line)
  kCommand,     // anything else
};

// Before a key's command: where every area's cursor and block stand.
void begin_command(TextContext& ed);
// After it: the changes of every area since the last call, recorded and told.
void record_changes(TextContext& ed, CommandKind kind);

// The active area was given new lines as a whole (loaded, new, cleared, a
// rescue taken in): its log starts again from them, with no undo steps.
void restart_change_log(TextContext& ed);
// The same for area i, active or not.
void restart_change_log(TextContext& ed, int area);
// The active area's lines, as the log started from them, are not its file's
// (a rescue's or a journal's text taken in, marked modified): undo never
// reaches a saved state. Call after restart_change_log.
void note_text_not_saved(TextContext& ed);
// The active area's document was saved as it stands: changes up to now are
// recorded first, and undo to this point clears the modified flag again.
void note_document_saved(TextContext& ed);

enum class UndoResult : std::uint8_t {
  kDone,         // the lines, cursor and block are as they were
  kNothing,      // no step to undo (redo)
  kLineBroken,   // the edit line could not be stored: nothing done
  kNoRoom,       // the heap or line table cannot hold the lines: nothing done
};

// Takes back the newest step of the active area (its edit line stored
// first), or makes the next undone step again. The modified flag follows:
// clear when the document is back where it was saved.
UndoResult undo_change(TextContext& ed);
UndoResult redo_change(TextContext& ed);

// For checks (the soak, tests): the first line (1-based) where area's log
// and its lines disagree, or 0 when the log holds the lines as they stand.
// True after record_changes for the active area, and after a command for all.
unsigned change_log_mismatch(const TextContext& ed, int area);

}  // namespace bom
