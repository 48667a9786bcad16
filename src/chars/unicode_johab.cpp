#include "chars/unicode_johab.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "chars/johab_hangul.h"
#include "chars/johab_unicode.h"
#include "chars/ks_conversion.h"

namespace bom {

namespace {

// (Unicode, KS code) for every KS C 5601 cell outside the Hangul rows,
// sorted by Unicode; built once from the forward table.
using ReverseTable = std::vector<std::pair<char32_t, std::uint16_t>>;

ReverseTable build_reverse_table() {
  ReverseTable table;
  for (int lead = 0xA1; lead <= 0xFE; ++lead) {
    for (int second = 0xA1; second <= 0xFE; ++second) {
      const char32_t c = ks_to_unicode(static_cast<std::uint8_t>(lead), static_cast<std::uint8_t>(second));
      if (c != 0) table.emplace_back(c, static_cast<std::uint16_t>(lead << 8 | second));
    }
  }
  std::sort(table.begin(), table.end());
  return table;
}

const ReverseTable& reverse_table() {
  static const ReverseTable table = build_reverse_table();  // immutable once built
  return table;
}

}  // namespace

std::optional<std::uint16_t> unicode_to_johab(char32_t c) {
  if (c < 0x80) return std::nullopt;
  if (const std::uint16_t hangul = johab_of_hangul(c); hangul != 0) return hangul;
  const ReverseTable& table = reverse_table();
  const auto it = std::lower_bound(table.begin(), table.end(), std::make_pair(c, std::uint16_t{0}));
  if (it == table.end() || it->first != c) return std::nullopt;
  const std::uint16_t johab = johab_of_wansung(it->second);
  // Only a code the editor shows as this very character holds it (the
  // converter gives its fallback code for cells it has none for, and a few
  // cells have no glyph).
  if (johab_to_unicode(static_cast<std::uint8_t>(johab >> 8), static_cast<std::uint8_t>(johab & 0xFF)) != c)
    return std::nullopt;
  return johab;
}

std::uint16_t unheld_stand_in_johab() {
  static const std::uint16_t code = unicode_to_johab(UNHELD_STAND_IN_UNICODE).value_or(JOHAB_FALLBACK);
  return code;
}

}  // namespace bom
