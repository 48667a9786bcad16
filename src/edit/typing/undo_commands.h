#pragma once
// Undo and redo of the changes to the active work area's lines (Alt-Z,
// Alt-Q and the Insert menu), and the recording of each command's changes
// that they rest on (text/change_recording.h).
#include <string_view>

#include "text/change_recording.h"

namespace bom {

class Editor;

// After a key's command: its changes are recorded. The first time the
// oldest undo steps had to go for lack of room, the notice to show on the
// bottom row (Johab) is returned, else an empty text. A window waiting for
// a key would take the next key typed.
std::string_view end_command(Text& text, CommandKind kind);

// Alt-Z: the newest change taken back, cursor and block as before it.
void undo_command(Editor& ed);
// Alt-Q: the change taken back last made again.
void redo_command(Editor& ed);

}  // namespace bom
