#pragma once
// A character that arrived as text (KEY_TEXT: a paste, an input method)
// entered into the current line exactly as if it had been typed: a two-byte
// character like a finished syllable, a printable byte like type_char, both
// with the insert or overwrite mode, the line protection and the word wrap;
// a line end is Enter without the automatic indent (pasted lines bring their
// own), a tab goes in as the TAB byte (as ^B Tab would; Alt+T expands it).
// A character that finds no room is counted for the notice, never dropped
// silently.

#include "input/key.h"

namespace bom {

class Editor;

void enter_text_key(Editor& ed, const Key& key);

}  // namespace bom
