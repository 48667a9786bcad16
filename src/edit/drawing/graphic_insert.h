#pragma once
// Inserting symbols into the document from the symbol picker (Alt+G, F4,
// the Insert menu).

namespace bom {

struct Settings;
class Text;
class Screen;
class Input;
class Ui;
struct DrawingState;

// Runs the picker; inserts the collected symbols at the cursor (the cursor
// stays), or else the chosen one as a typed syllable is stored (in
// overwrite mode the cursor then moves after it). Esc changes nothing. A
// line without room takes nothing.
void insert_graphic_char(const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui,
                         DrawingState& drawing);

}  // namespace bom
