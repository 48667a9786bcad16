#pragma once
// The choice window of Hanja conversion: the candidates eight to a row, a
// cursor over them, Enter to choose, Shift+F9 or Ctrl+F9 for the entry of
// the highlighted one.
#include "edit/hanja/hanja_candidates.h"

namespace bom {

class Editor;

// Where the window goes: its centre column and top row, and the screen cell
// of the character being converted (shown inverted meanwhile).
struct HanjaChoicePlace {
  int center_col = 0;
  int top_row = 3;
  int char_x = 0;
  int char_y = 0;
};

// The index of the chosen candidate, or -1 for Esc or a menu hot key.
int choose_hanja(Editor& ed, const HanjaCandidates& candidates, HanjaChoicePlace place);

}  // namespace bom
