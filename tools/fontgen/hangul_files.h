#pragma once
// Hangul font files in the layouts the editor loads, fitted to a source:
// pieces with 10 or 8 initial sets (12800 or 11520 bytes) and composed
// glyphs (29184 bytes). The set tables of the glyph rule are fixed, so the
// pieces are fitted to make the rule reproduce the source syllables as
// closely as those tables allow.

#include <cstdint>
#include <vector>

#include "hangul_source.h"

namespace fontgen {

// extra_cost_halves: what a stray pixel costs against a missing one, in
// halves (see OrFit).
std::vector<std::uint8_t> piece_font(const HangulSource& source, bool eight_initial_sets, int extra_cost_halves = 2);
// rows_apart: the bodies of block B stay in the upper rows and the finals in
// the lower ones, for a source whose letters are placed by hand (each
// syllable its own), where a fit left free moves a stroke of the finals
// that most syllables of a body share into the body, and the other
// syllables of that body then show it as a stray stroke.
std::vector<std::uint8_t> composed_font(const HangulSource& source, int extra_cost_halves = 2, bool rows_apart = false);

struct Fidelity {
  int identical = 0;       // syllables drawn pixel for pixel as the source
  int worst = 0;           // largest number of differing pixels
  double mean = 0;         // differing pixels per syllable
  int counted = 0;         // syllables measured
};

// Loads the file's bytes the way the editor does and draws every syllable
// through the glyph rule.
// With only_weighted, only the syllables that weigh more than 1 count (the
// ones a PCF font supplied itself).
Fidelity measure(const std::vector<std::uint8_t>& file, const HangulSource& source, bool only_weighted = false);

// The editor's hangul_font buffer for a file's bytes.
std::vector<std::uint8_t> loaded_hangul_font(const std::vector<std::uint8_t>& file);

}  // namespace fontgen
