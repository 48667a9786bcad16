#pragma once
// Automatic word wrap while typing with the length limit on: the word that
// passes the right margin moves to the start of the next line (or onto a
// new line), indented to the left margin, and the cursor follows the text.

namespace bom {

class Editor;

// With length_limit on and text past right_margin: wrap_word.
void wrap_limit_check(Editor& ed);

// Moves the text after the last word break at or before right_margin to the
// next line. The block is dropped first.
void wrap_word(Editor& ed);

}  // namespace bom
