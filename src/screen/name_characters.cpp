/*
 * Converts between Johab codes and Unicode by way of KS C 5601. Johab to Unicode is two direct
 * lookups. The way back binary-searches a sorted table, built on first use by running the forward
 * lookup over the 94 by 94 codes.
 */
#include "screen/name_characters.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "chars/johab_unicode.h"
#include "chars/ks_conversion.h"

namespace bom {

namespace {

// Every KS C 5601 code by its character, sorted by character; built once.
using ReverseTable = std::vector<std::pair<char32_t, std::uint16_t>>;

ReverseTable build_reverse_table() {
  ReverseTable table;
  for (unsigned lead = 0xA1; lead <= 0xFE; ++lead)
    for (unsigned second = 0xA1; second <= 0xFE; ++second)
      if (const char32_t c = ks_to_unicode(static_cast<std::uint8_t>(lead), static_cast<std::uint8_t>(second)))
        table.emplace_back(c, static_cast<std::uint16_t>(lead << 8 | second));
  // Pairs sort by character, then by code, so if two codes share a character the lower one comes
  // first.
  std::sort(table.begin(), table.end());
  return table;
}

const ReverseTable& reverse_table() {
  static const ReverseTable table = build_reverse_table();  // immutable once built
  return table;
}

char32_t unicode_of_johab(std::uint16_t johab) {
  const std::uint16_t ks = wansung_of_johab(johab);
  return ks_to_unicode(static_cast<std::uint8_t>(ks >> 8), static_cast<std::uint8_t>(ks & 0xFF));
}

std::uint16_t johab_of_unicode(char32_t c) {
  const ReverseTable& table = reverse_table();
  // Code 0 sorts before the real codes, which start at 0xA1A1, so the search lands on the first
  // entry for c, or on the next higher character when c is absent.
  auto it = std::lower_bound(table.begin(), table.end(), std::make_pair(c, std::uint16_t{0}));
  if (it == table.end() || it->first != c) return 0;
  return johab_of_wansung(it->second);
}

}  // namespace

NameCharacters ks_name_characters() { return {unicode_of_johab, johab_of_unicode}; }

}  // namespace bom
