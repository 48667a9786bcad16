#pragma once
// Box-drawing glyphs drawn from their four arms, so that every piece joins
// its neighbours: a light line runs through the cell's centre column and
// row 7, a heavy line is three pixels wide around it, and a double line lies
// two pixels either side (rows 5 and 9).

#include <optional>

#include "glyph.h"

namespace fontgen {

enum Line { kNone = 0, kSingle = 1, kDouble = 2, kHeavy = 3 };

struct Arms {
  Line up = kNone, down = kNone, left = kNone, right = kNone;
};

// A 16x16 glyph (centre column 7) or an 8x16 glyph (centre column 3).
// Double arms mix with light ones only; heavy arms mix with light ones only.
Wide wide_box(Arms arms);
Narrow narrow_box(Arms arms);

// The arms of the box-drawing characters of the IBM PC character set,
// codes 0xB3..0xDA; kNone arms for other codes.
Arms pc_box_arms(int code);

// The arms of a light or heavy box-drawing character U+2500..U+254B, as its
// Unicode name gives them; nothing for the dashed lines and other characters.
std::optional<Arms> unicode_box_arms(char32_t c);

}  // namespace fontgen
