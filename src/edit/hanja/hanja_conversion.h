#pragma once
// F9: a Hangul syllable becomes a Hanja of that reading chosen in a window;
// a Hanja becomes its reading again. In the document and in line prompts.
#include <cstdint>

namespace bom {

class Editor;

// On the character under the cursor.
void convert_hanja_in_text(Editor& ed);

// On the two bytes of a prompt's text (a two-byte character, as the prompt
// has checked); the choice window is centred on screen column `column` with
// its top on `row`, and the character shows in the cell left of column on
// the row above. Returns 1 when the character was replaced.
int convert_hanja_in_prompt(Editor& ed, std::uint8_t* bytes, int column, int row);

}  // namespace bom
