#pragma once
// The block while it is being marked: it follows the cursor.

namespace bom {

class Editor;

// Recomputes the block from the marking anchor and the cursor and asks for
// a redraw. Marked with Alt+A/K/L the character under the cursor is inside
// the block; a shift selection stops before it, as selections do elsewhere,
// and holds nothing while the cursor stands on the anchor.
void track_block(Editor& ed);

}  // namespace bom
