#pragma once
// Automatic word wrap while typing with the length limit on: the word that
// passes the right margin moves to the start of the next line (or onto a
// new line), indented to the left margin, and the cursor follows the text.

namespace bom {

struct Settings;
class Text;
class Screen;
class Input;

// With length_limit on and text past right_margin: wrap_word.
void wrap_limit_check(const Settings& settings, Text& text, Screen& screen, Input& input);

// Moves the text after the last word break at or before right_margin to the
// next line. The block is dropped first.
void wrap_word(const Settings& settings, Text& text, Screen& screen, Input& input);

}  // namespace bom
