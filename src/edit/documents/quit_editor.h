#pragma once

namespace bom {

class Editor;

// Ends the editor (key_code := 0) after asking whether to save unsaved work
// areas; the editor stays when the question is cancelled or a save fails.
void quit_editor(Editor& ed);

}  // namespace bom
