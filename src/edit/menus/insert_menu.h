#pragma once
// The Insert menu's own line commands.
namespace bom {

class Text;

// A new empty line takes the cursor's line; the lines from the cursor's
// down, and a block on them, move one line down.
void insert_line_at_cursor(Text& text);
// The current line is split at the cursor column, the cursor staying.
void split_line_at_cursor(Text& text);

}  // namespace bom
