#pragma once
// Enter and TAB: breaking a line, and following the word layout of the
// lines above.

namespace bom {

class Editor;
struct Settings;
class Text;
struct ScreenGeometry;

// Enter. Insert mode splits the line at the cursor (the new line indented
// like the text above it with auto-indent on); overwrite mode only moves to
// the next line. A line at the end of the document is added when needed.
// With line protection on, a line holding line-drawing characters at or
// after the cursor, or followed by such a line, is never split: the cursor
// goes straight down.
void new_line(Editor& ed);

// TAB: to the next word start of the nearest longer line above (blanks
// inserted in insert mode); in leading blanks, to an indentation of the
// lines above or of this line.
void follow_upper_line(const Settings& settings, Text& text, const ScreenGeometry& geo);

}  // namespace bom
