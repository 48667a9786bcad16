#pragma once
// What the mouse does in the document and on the menu bar while the main
// loop waits: a press places the cursor on the character pressed, a drag
// marks a character block as Shift and the cursor keys do, the wheel
// scrolls three rows, a press on the menu bar opens that entry.

namespace bom {

class Editor;

// Acts on the mouse event in ed.keyboard.mouse.
void run_mouse_event(Editor& ed);

// For the position prompts: a left press or drag in the document moves the
// cursor to the character under it (a block being marked follows), the
// wheel scrolls; anything else does nothing.
void point_with_mouse(Editor& ed);

}  // namespace bom
