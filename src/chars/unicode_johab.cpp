#include "chars/unicode_johab.h"

#include <unordered_map>

#include "chars/johab_hangul.h"
#include "chars/johab_unicode.h"
#include "chars/ks_conversion.h"

namespace bom {

namespace {

constexpr int kKsRows = 94;

// Every KS C 5601 character by its Unicode value, built once from the same
// table the terminal driver shows them by.
using KsIndex = std::unordered_map<char32_t, std::uint16_t>;

KsIndex build_ks_index() {
  KsIndex index;
  for (int row = 0; row < kKsRows; ++row) {
    for (int col = 0; col < kKsRows; ++col) {
      const auto lead = static_cast<std::uint8_t>(0xA1 + row);
      const auto second = static_cast<std::uint8_t>(0xA1 + col);
      const char32_t c = ks_to_unicode(lead, second);
      if (c != 0) index.emplace(c, static_cast<std::uint16_t>(lead << 8 | second));
    }
  }
  return index;
}

const KsIndex& ks_index() {
  static const KsIndex index = build_ks_index();  // immutable once built
  return index;
}

using SingleIndex = std::unordered_map<char32_t, std::uint8_t>;

SingleIndex build_single_index() {
  SingleIndex index;
  // The line font's frame pieces first, then the PC pictures of the control
  // bytes; the first code found for a character wins.
  for (int code = 0x80; code <= 0x93; ++code) {
    index.emplace(single_byte_to_unicode(static_cast<std::uint8_t>(code)), static_cast<std::uint8_t>(code));
  }
  for (int code = 1; code < 32; ++code) {
    index.emplace(single_byte_to_unicode(static_cast<std::uint8_t>(code)), static_cast<std::uint8_t>(code));
  }
  index.emplace(single_byte_to_unicode(127), static_cast<std::uint8_t>(127));
  return index;
}

const SingleIndex& single_index() {
  static const SingleIndex index = build_single_index();  // immutable once built
  return index;
}

}  // namespace

std::uint16_t johab_of_unicode(char32_t c) {
  if (c < 0x80) return 0;
  if (const std::uint16_t hangul = johab_of_hangul(c)) return hangul;
  const auto found = ks_index().find(c);
  if (found == ks_index().end()) return 0;
  return johab_of_wansung(found->second);
}

std::uint8_t single_byte_of_unicode(char32_t c) {
  if (c >= 0x20 && c < 0x7F) return static_cast<std::uint8_t>(c);
  const auto found = single_index().find(c);
  return found == single_index().end() ? 0 : found->second;
}

std::optional<std::uint16_t> unicode_to_johab(char32_t c) {
  const std::uint16_t johab = johab_of_unicode(c);
  if (johab == 0) return std::nullopt;
  // Only a code the screen shows as this very character holds it (a few KS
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
