#pragma once
// The block while it is being marked: it follows the cursor.

namespace bom {

class TextContext;

// Recomputes the block from the marking anchor and the cursor (the
// character under the cursor is inside the block) and asks for a redraw.
void track_block(TextContext& ed);

}  // namespace bom
