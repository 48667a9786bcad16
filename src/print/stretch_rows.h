#pragma once
// Stretching a 16-row glyph to the 24 rows of a 24-pin print head. Rows are
// doubled where that cannot thicken a horizontal stroke, so thin letters
// stay thin and the glyph keeps its proportions.
#include <array>
#include <cstdint>

namespace bom {

inline constexpr int GLYPH_ROWS = 16;
inline constexpr int STRETCHED_ROWS = 24;

enum class StretchKind {
  kSingleByte,  // an 8-pixel glyph
  kLineChar,    // a two-byte line-drawing character
  kTwoByte,     // any other two-byte character
};

// A glyph row as up to 16 pixels, the leftmost in bit 15.
using GlyphRow = std::uint16_t;

// The 24 rows of a glyph given as 16 rows (8-pixel glyphs in the upper byte).
std::array<GlyphRow, STRETCHED_ROWS> stretch_rows(const std::array<GlyphRow, GLYPH_ROWS>& rows,
                                                  StretchKind kind);

// The length of the longest run of set pixels in a row.
int longest_run(GlyphRow row);

}  // namespace bom
