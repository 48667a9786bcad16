#pragma once
// The position prompt of menu commands: the user moves the cursor with the
// movement keys and confirms a place with Enter.
#include <string_view>

namespace bom {

class Editor;
class Text;

// Shows the prompt on row 0 and lets the cursor move (no Hangul input, no
// editing). 1 when Enter confirmed the cursor position; 0 after Esc or a
// menu hot key. Row 0 is given back afterwards.
int pick_position(Editor& ed, std::string_view prompt);

// The previous-position record: when the cursor or view moved since the
// last sample, the last sample becomes the previous position (the target of
// ^QP) and the current position is sampled.
void sample_position(Text& text);

}  // namespace bom
