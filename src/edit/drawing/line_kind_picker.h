#pragma once
// The picker of the eight line kinds: a sample of each, one highlighted.

namespace bom {

class Text;
class Screen;
class Input;
class Ui;
struct DrawingState;

// Returns 1 with line_kind set to the chosen kind; 0 when cancelled (Esc or
// a menu hot key).
int pick_line_kind(Text& text, Screen& screen, Input& input, Ui& ui, DrawingState& drawing);

}  // namespace bom
