#pragma once
// Conversion between Johab, the code of all text in memory, and KS C 5601
// Wansung (EUC form), the optional code of files and printer output.
// Conversions work in place and never change the length of the text: bytes
// below 0x80 are left alone and every two-byte character stays two bytes.

#include <array>
#include <cstddef>
#include <cstdint>

#include "chars/ks_tables.h"

namespace bom {

// KS 0xA1 0xA1, the full-width space: what a Johab character without a
// Wansung form becomes (also a symbol or Hanja first byte with a second
// byte no Johab code has, which the row arithmetic would turn into a NUL,
// CR, LF or 0x1A).
inline constexpr std::uint16_t WANSUNG_FALLBACK = 0xA1A1;

// The Johab form of the full-width space: what a Wansung code outside the
// KS C 5601 cells (rows 0xAD..0xAF and 0xC9, a first byte below 0xA1, or
// a second byte outside 0xA1..0xFE in any row) becomes.
inline constexpr std::uint16_t JOHAB_FALLBACK = 0xD931;

// One character, 16-bit value with the first byte high (0x8861 for 0x88 0x61).
// The first byte must be 0x80 or above.
namespace ks_conversion_detail {
// Every code with its lead byte's top bit set, indexed by its 15 low bits.
extern const std::array<std::uint16_t, 0x8000> TO_WANSUNG;
extern const std::array<std::uint16_t, 0x8000> TO_JOHAB;
}  // namespace ks_conversion_detail

// Inline: the converters call them for every pair of a document.
inline std::uint16_t wansung_of_johab(std::uint16_t johab) {
  return ks_conversion_detail::TO_WANSUNG[johab & 0x7FFF];
}
inline std::uint16_t johab_of_wansung(std::uint16_t wansung) {
  return ks_conversion_detail::TO_JOHAB[wansung & 0x7FFF];
}

// Rewrite the two bytes at pair, the first of them 0x80 or above.
void johab_to_wansung(std::uint8_t* pair);
void wansung_to_johab(std::uint8_t* pair);

// Convert a buffer in place: a byte below 0x80 is left alone, a byte of 0x80
// or above is converted together with the byte after it. A lead byte in the
// last position has no partner inside the buffer and is left as it is.
void text_to_wansung(std::uint8_t* buffer, std::size_t length);
void text_to_johab(std::uint8_t* buffer, std::size_t length);

}  // namespace bom
