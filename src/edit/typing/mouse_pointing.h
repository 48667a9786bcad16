#pragma once
// The mouse over the document: which character a cell shows, the cursor
// onto it, the wheel. The position prompts use it as it is; the main loop
// adds marking by drag and the menu bar (mouse_commands).
#include <cstdint>

#include "bom_driver.h"

namespace bom {

class Text;
struct ScreenGeometry;

// The line and column shown in a cell of the document area; a cell above
// or below the window stands for the line just beyond that edge, so that a
// drag there scrolls.
struct TextPosition {
  int column;
  int line;
};
TextPosition text_at(const Text& text, const ScreenGeometry& geo, int x, int y);

// The cursor onto a character, on its lead byte when the cell shows the
// second half of a pair.
void move_onto(Text& text, const ScreenGeometry& geo, TextPosition at);

// Row y (0-based screen row) is in the document window or on its edges.
bool in_document(const ScreenGeometry& geo, int y);

// Three rows up or down for a wheel action.
void scroll_wheel(Text& text, const ScreenGeometry& geo, std::uint8_t action);

// For the position prompts: a left press or drag in the document moves the
// cursor to the character under it (a block being marked follows), the
// wheel scrolls; anything else does nothing.
void point_with_mouse(Text& text, const ScreenGeometry& geo, const BomMouseEvent& event);

}  // namespace bom
