#pragma once
// The editor's one interactive loop and the key dispatcher.

namespace bom {

class Editor;

// Prepares the work areas and the first document, then redraws, waits for a
// key, lets the Hangul automaton digest it and acts on it, until a command
// leaves key_code at 0.
void editor_main_loop(Editor& ed);

// Executes the key in key_code.
void dispatch_key(Editor& ed);

}  // namespace bom
