#pragma once
// Scrolling the document window by one row while the cursor keeps its line
// (or, on the window's edge row, moves with the text).

namespace bom {

class Text;
struct ScreenGeometry;

// ^W: the text moves down one row.
void scroll_up(Text& text, const ScreenGeometry& geo);
// ^Z: the text moves up one row.
void scroll_down(Text& text, const ScreenGeometry& geo);

}  // namespace bom
