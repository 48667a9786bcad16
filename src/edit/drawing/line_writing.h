#pragma once
// Writing line characters into a line so that they join the lines around
// them: the neighbour weights at a place, and a pair written over two
// columns with the neighbour repair (a pair cut in half by the write becomes
// a blank).
#include <cstdint>

#include "edit/drawing/line_tables.h"
#include "text/edit_line.h"

namespace bom {

class Text;

// The weights the lines around column col of the current line give it:
// the down arm of the character at col in the line above, the up arm of the
// one in the line below, the right arm of the one at col - 2 and the left arm
// of the one at col + 2. Only characters of the kind's set count.
LineArms neighbour_weights(const Text& text, int col, int kind);

// Writes the two-byte code (lead byte low) at columns c, c + 1 (1..253) of
// an exploded line; a lead byte at c - 1 or a second byte at c + 2 left
// without its partner becomes a space. Nothing is written after a lone
// byte (after_lone_byte). Returns 1 when a byte changed.
int write_line_pair(EditLine& line, int c, std::uint16_t code);

// Two spaces at c, c + 1 with the same repair. Returns 1 when a byte changed.
int write_line_blanks(EditLine& line, int c);

// The two-byte code whose lead byte is column c of the exploded line, or 0.
std::uint16_t pair_at(const EditLine& line, int c);

}  // namespace bom
