#pragma once

namespace bom {

class Editor;

// Ends the editor (sets quitting) after asking whether to save unsaved work
// areas; the editor stays when the question is cancelled or a save fails.
void quit_editor(Editor& ed);

}  // namespace bom
