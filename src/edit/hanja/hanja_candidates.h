#pragma once
// The Hanja of a Hangul reading and the reading of a Hanja, from the reading
// index. Codes are 16-bit with the lead byte low, as text holds them.
#include <array>
#include <cstdint>

namespace bom {

inline constexpr int MAX_HANJA_CANDIDATES = 72;

struct HanjaCandidates {
  std::array<std::uint16_t, MAX_HANJA_CANDIDATES> codes{};
  int count = 0;
};

// Fills out with the Hanja whose reading is the syllable code, in code
// order; 0 (out empty) when no reading of the index is that code.
int hanja_candidates(std::uint16_t code, HanjaCandidates& out);

// The reading of a Hanja code: the reading of the last index entry whose
// first Hanja is not above it. 0 for a code that is not a Hanja.
std::uint16_t hanja_reading_of(std::uint16_t code);

}  // namespace bom
