#pragma once
// The block while it is being marked: it follows the cursor.

namespace bom {

class Text;

// Recomputes the block from the marking anchor and the cursor and asks for
// a redraw. Marked with Alt+A/K/L the character under the cursor is inside
// the block; a shift selection (mark_before_cursor) stops before it, as
// selections do elsewhere, and holds nothing while the cursor stands on the
// anchor.
void track_block(Text& text);

// Moves a character block's marks off second bytes onto their lead bytes,
// on any line: for marks that came from elsewhere (a record of the
// document made before it was changed on disk, another work area).
void keep_char_block_on_leads(Text& text);

}  // namespace bom
