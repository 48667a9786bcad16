#pragma once
// Emptying the active work area and starting a new document in it.

namespace bom {

class FilesContext;

// Frees every line record of the active area and leaves it with no lines:
// cursor and view at the top left (their remembered previous positions
// too), modified cleared, the block cleared. The caller adds line 1.
void clear_document(FilesContext& ed);

// Starts an empty unnamed document, after asking to save a modified one
// (Esc, or a failed save, keeps the old document: 0).
int new_document(FilesContext& ed);

}  // namespace bom
