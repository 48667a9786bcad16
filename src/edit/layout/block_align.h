#pragma once
// ^K L: the lines of the block aligned right, left or centred between the
// margins, or reflowed into one paragraph.
namespace bom {

class Editor;

// Turns the shown block into a line block and asks which alignment to run.
void align_block_menu(Editor& ed);

// Each block line's text (leading spaces dropped) ends at the right margin,
// starts at the left margin, or is centred. A line that does not fit, and a
// blank line, stays as it was.
void align_block_right(Editor& ed);
void align_block_left(Editor& ed);
void align_block_center(Editor& ed);

}  // namespace bom
