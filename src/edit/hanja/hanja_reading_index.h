#pragma once
// The reading index: KS C 5601 arranges its Hanja by reading, so the Hanja of
// one reading form one run of consecutive codes. One entry per run, in code
// order, which is also ascending order of the readings. The table is built
// from the Unihan readings at build time (tools/hanjagen).

#include <cstddef>
#include <cstdint>
#include <span>

namespace bom {

struct HanjaReadingIndex {
  std::span<const std::uint16_t> reading;      // Johab syllable, first byte high
  std::span<const std::uint16_t> first_hanja;  // Johab Hanja code, first byte high
  std::span<const std::uint16_t> count;        // Hanja in the run
  std::size_t size() const { return reading.size(); }
};

const HanjaReadingIndex& hanja_reading_index();

}  // namespace bom
