#pragma once
// Moving the block to the cursor (^K V). The block then designates the
// moved text. 1 when the text moved.
#include <cstdint>

namespace bom {

class Editor;
class Pc;
class Screen;
class Input;
class Ui;
class Text;
struct ScreenGeometry;

int move_block(Editor& ed);
int move_char_block(Pc& pc, Text& text, Screen& screen, Input& input, Ui& ui);
// Rotates the block's line pointers behind the cursor line; no text is
// copied and nothing is allocated.
int move_line_block(Text& text, const ScreenGeometry& geo);
int move_column_block(Pc& pc, Text& text, Screen& screen, Input& input, Ui& ui);

// The pointer rotation of the line move: lines first..first + count - 1
// go to just after line after (after < first - 1 or after > the block's
// last line), at most 20 pointers at a time.
void rotate_line_pointers(Text& text, std::uint16_t first, std::uint16_t count, std::uint16_t after);

}  // namespace bom
