#pragma once
// The File menu's file list and change-directory commands.

namespace bom {

class Editor;

// Asks for a pattern ("*.*" offered) and browses it; the file chosen is not
// used further. Returns 1 when a file was chosen.
int file_list(Editor& ed);

// Asks for a directory and makes it current on its drive, and its drive the
// current drive when the answer names one. Returns 1, or 0 when cancelled
// or refused (the error shown); nothing changes on failure.
int change_directory(Editor& ed);

}  // namespace bom
