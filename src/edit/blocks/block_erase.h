#pragma once
// Blanking the block's characters while its lines stay (^K E, ^K Z, ^K X).
namespace bom {

class Editor;

// Every character of the block becomes a blank (the start line is cut at
// the block, middle lines emptied) and the removed text goes to the undelete
// ring; the block is removed. 1 when done.
int erase_block(Editor& ed);
// The line-drawing characters of the block become blanks; the rest stays.
int erase_line_chars(Editor& ed);
// Everything but the line-drawing characters becomes blanks.
int erase_text_chars(Editor& ed);

}  // namespace bom
