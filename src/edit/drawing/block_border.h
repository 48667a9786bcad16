#pragma once
// ^K D and the Special menu's border item: a border of line characters, or
// of one chosen symbol, round the marked column block.

namespace bom {

class Pc;
class Text;
class Screen;
class Input;
class Ui;
struct DrawingState;

// Asks for the border's kind on the bottom row and draws it in the columns
// left and right of the block and on the lines above and below it. Does
// nothing unless a column block is shown; refuses with a message when a
// block line is too long or the border has no room.
void draw_block_border(Pc& pc, Text& text, Screen& screen, Input& input, Ui& ui, DrawingState& drawing);

}  // namespace bom
