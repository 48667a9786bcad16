#pragma once
// Moving and removing whole lines of the line block by their table slots:
// no text is copied.
#include <cstdint>

namespace bom {

class Pc;
class Text;
struct ScreenGeometry;

// Puts the block's lines directly above line `above` by rotating the table
// slots (nothing when they stand there already). The block then designates
// the moved lines, marking stops, and the cursor goes to the block's first
// line keeping its column. The store must be current (the edit line stored).
void move_lines_above(Text& text, const ScreenGeometry& geo, std::uint16_t above);

// Removes lines first..last, each pushed on the undelete ring in order, and
// closes up the table. The block and the cursor are the caller's to adjust;
// the store must be current. The document keeps at least one line.
void cut_lines_to_undelete(Pc& pc, Text& text, std::uint16_t first, std::uint16_t last);

}  // namespace bom
