#pragma once
// The 11172 modern Hangul syllables as source pictures for a Hangul font,
// with the Johab and Unicode arithmetic the builders need.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "glyph.h"
#include "source_fonts.h"

namespace fontgen {

inline constexpr int SYLLABLES = 11172;
inline constexpr int INITIALS = 19, MEDIALS = 21, FINALS = 27;  // indices 1..n, 0 the fill

// Syllable number s of U+AC00 + s, from initial i (1..19), medial m (1..21)
// and final f (0..27).
inline int syllable_number(int i, int m, int f) { return (i - 1) * 588 + (m - 1) * 28 + f; }

// The Johab code of initial, medial and final indices (0 for the fill),
// first byte in the high 8 bits.
std::uint16_t johab_of_indices(int i, int m, int f);

struct HangulSource {
  std::string name;                // what the figures are printed under
  std::vector<Wide> syllables;     // SYLLABLES pictures
  std::vector<int> weight;         // how much each picture counts in a fit
  std::array<Wide, 20> initial_alone{};  // the lone letters, index as above
  std::array<Wide, 22> medial_alone{};
};

// Every syllable from GNU Unifont.
HangulSource unifont_hangul(const HexFont& unifont);

// The 2350 syllables of KS C 5601 from a PCF font in that encoding, the
// rest (and the lone letters) from Unifont. The PCF syllables weigh more.
HangulSource pcf_hangul(const std::string& name, const PcfFont& font, const HexFont& unifont);

}  // namespace fontgen
