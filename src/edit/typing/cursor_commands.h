#pragma once
// The cursor keys: thin callers of move_cursor_to. The column under the
// cursor (x) is kept by vertical moves, so moving through lines of different
// character layouts returns to the same screen column.

namespace bom {

class Editor;
class Text;
struct ScreenGeometry;
struct EditLine;

void char_left(Text& text, const ScreenGeometry& geo);
void char_right(Text& text, const ScreenGeometry& geo);
void line_up(Text& text, const ScreenGeometry& geo);
void line_down(Text& text, const ScreenGeometry& geo);
void page_up(Text& text, const ScreenGeometry& geo);
void page_down(Text& text, const ScreenGeometry& geo);
void line_start(Editor& ed);
// After the last non-blank column (at most 254); column 1 on a blank line.
void line_end(Text& text, const ScreenGeometry& geo);
void window_top(Text& text, const ScreenGeometry& geo);
void window_bottom(Text& text, const ScreenGeometry& geo);
void doc_start(Text& text, const ScreenGeometry& geo);
void doc_end(Text& text, const ScreenGeometry& geo);
// Back to the position before the last command's (the previous-position record).
void goto_prev_position(Text& text, const ScreenGeometry& geo);

// The first column of the line that is not a space of kind 0; 255 when there is none.
int first_nonblank_col(const EditLine& line);

}  // namespace bom
