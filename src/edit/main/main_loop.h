#pragma once
// The editor's one interactive loop and the key dispatcher.
#include "input/key.h"

namespace bom {

class Editor;

// Prepares the work areas and the first document, then redraws, waits for a
// key, lets the Hangul automaton digest it and acts on the key it hands
// back, until quit_editor has set quitting.
void editor_main_loop(Editor& ed);

// Executes the key.
void dispatch_key(Editor& ed, const Key& key);

// Runs the menu bar while a hot key waits: a hot key can end a dialog
// outside dispatch_key (a message shown while a syllable is placed), and the
// menu bar then takes that key.
void run_pending_menu(Editor& ed);

}  // namespace bom
