#pragma once
// Drawing the cells of an emulated terminal (a command's output) with the
// editor's fonts: ASCII and the line font as single bytes, Hangul, KS
// symbols and Hanja through their Johab glyphs (a KS symbol the terminal
// gives one column, such as ① or a curly quote, squeezed into that cell), and
// any other character as a visible placeholder of its width.
#include <cstdint>

#include "pc/pty_runner.h"

namespace bom {

class CrtDriver;

// What stands for a character the fonts cannot show.
inline constexpr std::uint8_t NARROW_PLACEHOLDER = '?';
// KS C 5601's full-width question mark, in Johab (lead byte high).
std::uint16_t wide_placeholder();

// Draws the cell at its place; reverse video for an inverted cell. The
// driver's reverse_video is left as it was.
void draw_terminal_cell(CrtDriver& crt, const TerminalCell& cell);

}  // namespace bom
