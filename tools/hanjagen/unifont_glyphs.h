#pragma once
// 16x16 glyphs from a unifont .hex file ("5BB6:0200...", 64 hex digits per
// wide glyph): 32 bytes, two per pixel row from the top, left byte first,
// bit 7 the leftmost pixel.

#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace bom::tools {

using WideGlyph = std::array<std::uint8_t, 32>;

// The wide glyphs of the file; narrow glyphs are skipped. False when the file
// cannot be read.
bool read_unifont_wide_glyphs(const std::string& path, std::map<char32_t, WideGlyph>& glyphs);

// The glyph shown for a code that is not a Hanja: an empty square frame.
WideGlyph no_glyph_box();

}  // namespace bom::tools
