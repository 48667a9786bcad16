#pragma once
// The pick window of the recent documents (Alt-F3, File menu P).

namespace bom {

class Editor;

// Lets the user choose one of the fifteen recent documents, or " Load File"
// for the ordinary load prompt, and loads it; ^Y removes the highlighted
// entry from the list. Returns the load's result, 0 when nothing was chosen
// or the question about unsaved changes was cancelled or its save failed.
int pick_recent_document(Editor& ed);

}  // namespace bom
