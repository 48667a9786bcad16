#pragma once
// The 8x16 fonts: English fonts (codes 0..127, or all 256 codes in the IBM
// PC character set) and the line font bom.lin (codes 0x80..0x93).

#include <cstdint>
#include <vector>

#include "glyph.h"
#include "source_fonts.h"

namespace fontgen {

// The Unicode character of each code of the IBM PC character set (code page
// 437), with the pictures of the control codes.
char32_t pc_character(int code);

// An English font of `codes` glyphs (128 or 256): each glyph from the first
// font that has the character, else blank.
std::vector<std::uint8_t> english_font(int codes, const PsfFont* console, const HexFont& unifont);

// The 20 glyphs of the line font, 320 bytes.
std::vector<Narrow> line_font_glyphs();
std::vector<std::uint8_t> line_font();

}  // namespace fontgen
