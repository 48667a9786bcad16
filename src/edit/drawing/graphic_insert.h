#pragma once
// Inserting symbols into the document from the symbol picker (Alt+G, F4,
// the Insert menu).

namespace bom {

class Editor;

// Runs the picker; inserts the collected symbols at the cursor (the cursor
// stays), or else the chosen one as a typed syllable is stored (in
// overwrite mode the cursor then moves after it). Esc changes nothing. A
// line without room takes nothing.
void insert_graphic_char(Editor& ed);

}  // namespace bom
