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

// Runs the menu bar while menu_active is set: a hot key can end a dialog
// outside dispatch_key (a message shown while a syllable is placed), and the
// menu bar then takes that key.
void run_pending_menu(Editor& ed);

}  // namespace bom
