#pragma once
// Whole-line repairs: taking back the edits of the current line, and
// turning TAB characters into spaces.

namespace bom {

class Text;
struct ScreenGeometry;

// ^QL: the current line as it was when the cursor arrived on it.
void restore_line(Text& text, const ScreenGeometry& geo);

// Alt+T: every TAB of the document becomes spaces up to the next tab stop
// (columns 9, 17, 25, ...). A line that would pass column 254 is left as it is.
void expand_tabs(Text& text, const ScreenGeometry& geo);

}  // namespace bom
