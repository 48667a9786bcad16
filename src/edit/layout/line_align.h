#pragma once
// F6, F7 and F8: the current line's text moved to the left margin, centred
// between the margins, or ended at the right margin. The column primitives
// do the work, so marks of a character block move with the text; a line
// that cannot be moved (line protection, no room) stays exactly as it was.
namespace bom {

class Editor;

void align_line_left(Editor& ed);
void align_line_center(Editor& ed);
void align_line_right(Editor& ed);

}  // namespace bom
