#pragma once
// The cursor keys: thin callers of move_cursor_to. The column under the
// cursor (x) is kept by vertical moves, so moving through lines of different
// character layouts returns to the same screen column.

namespace bom {

class Editor;
struct EditLine;

void char_left(Editor& ed);
void char_right(Editor& ed);
void line_up(Editor& ed);
void line_down(Editor& ed);
void page_up(Editor& ed);
void page_down(Editor& ed);
void line_start(Editor& ed);
// After the last non-blank column (at most 254); column 1 on a blank line.
void line_end(Editor& ed);
void window_top(Editor& ed);
void window_bottom(Editor& ed);
void doc_start(Editor& ed);
void doc_end(Editor& ed);
// Back to the position before the last command's (the previous-position record).
void goto_prev_position(Editor& ed);

// The first column of the line that is not a space of kind 0; 255 when there is none.
int first_nonblank_col(const EditLine& line);

}  // namespace bom
