#pragma once
// The graphic-character font SYMBOL.FNT: 1177 16x16 glyphs in the order of
// the glyph rule (0xD4 graphic characters, then the symbol rows 0xD9..0xDE).

#include <cstdint>
#include <vector>

#include "glyph.h"
#include "source_fonts.h"

namespace fontgen {

inline constexpr int SYMBOL_GLYPHS = 1177;

// The glyphs; glyph 1143, which the rule uses for codes without a glyph, is
// a visible empty box. Codes whose KS cell is unassigned stay blank.
std::vector<Wide> symbol_glyphs(const HexFont& unifont);
std::vector<std::uint8_t> symbol_font(const std::vector<Wide>& glyphs);

}  // namespace fontgen
