#pragma once
// What the mouse does in the document and on the menu bar while the main
// loop waits: a press places the cursor on the character pressed, a drag
// marks a character block as Shift and the cursor keys do, the wheel
// scrolls three rows, a press on the menu bar opens that entry (pointing
// itself is in mouse_pointing).

#include "bom_driver.h"

namespace bom {

class Editor;

void run_mouse_event(Editor& ed, const BomMouseEvent& event);

}  // namespace bom
