#pragma once
// Box-drawing glyphs drawn from their four arms, so that every piece joins
// its neighbours: a single line runs through the cell's centre column and
// row 7, a double line two pixels either side (rows 5 and 9).

#include "glyph.h"

namespace fontgen {

enum Line { kNone = 0, kSingle = 1, kDouble = 2 };

struct Arms {
  Line up = kNone, down = kNone, left = kNone, right = kNone;
};

// A 16x16 glyph (centre column 7) or an 8x16 glyph (centre column 3).
Wide wide_box(Arms arms);
Narrow narrow_box(Arms arms);

// The arms of the box-drawing characters of the IBM PC character set,
// codes 0xB3..0xDA; kNone arms for other codes.
Arms pc_box_arms(int code);

}  // namespace fontgen
