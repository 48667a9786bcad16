/*
 * Looks up the reading index in both directions, from a syllable to its Hanja and from a Hanja to
 * its syllable. Codes are byte-swapped on the way in and out, because the binary searches need the
 * first byte to weigh most: 0x3412 in text is 0x1234 in the index.
 */
#include "edit/hanja/hanja_candidates.h"

#include <algorithm>

#include "chars/hanja_number.h"
#include "edit/hanja/hanja_reading_index.h"

namespace bom {

namespace {

// Text order (lead byte low) and the index's order (first byte high).
constexpr std::uint16_t swapped(std::uint16_t code) { return static_cast<std::uint16_t>(code >> 8 | (code & 0xFF) << 8); }

}  // namespace

int hanja_candidates(std::uint16_t code, HanjaCandidates& out) {
  out.count = 0;
  const HanjaReadingIndex& index = hanja_reading_index();
  const std::uint16_t reading = swapped(code);
  const auto found = std::lower_bound(index.reading.begin(), index.reading.end(), reading);
  // lower_bound stops at the first reading not below the wanted one, which may be a different
  // reading.
  if (found == index.reading.end() || *found != reading) return 0;
  const std::size_t i = static_cast<std::size_t>(found - index.reading.begin());
  const int count = std::min<int>(index.count[i], MAX_HANJA_CANDIDATES);
  std::uint16_t hanja = index.first_hanja[i];
  for (int k = 0; k < count; ++k) {
    out.codes[k] = swapped(hanja);
    hanja = next_hanja_code(hanja);
  }
  out.count = count;
  return count > 0 ? 1 : 0;
}

std::uint16_t hanja_reading_of(std::uint16_t code) {
  if (hanja_number_of_code(code) == 0) return 0;
  const HanjaReadingIndex& index = hanja_reading_index();
  const std::uint16_t hanja = swapped(code);
  // The entry before the first larger one covers this Hanja: with first codes 10, 20 and 30, code
  // 25 stops at 30 and belongs to 20.
  const auto after = std::upper_bound(index.first_hanja.begin(), index.first_hanja.end(), hanja);
  if (after == index.first_hanja.begin()) return 0;
  return swapped(index.reading[static_cast<std::size_t>(after - index.first_hanja.begin() - 1)]);
}

}  // namespace bom
