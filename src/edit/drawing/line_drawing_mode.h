#pragma once
// Line drawing mode (Alt+D, the Special menu): the cursor moves two columns
// at a time and draws, erases or stamps characters that join the lines
// around them; row 0 shows the sub-modes and their keys.

namespace bom {

class Pc;
struct Settings;
class Text;
class Screen;
class Input;
class Ui;
struct DrawingState;

// Runs until Esc, a menu hot key, or an edit line that cannot be stored.
void line_drawing_mode(Pc& pc, Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui,
                       DrawingState& drawing);

}  // namespace bom
