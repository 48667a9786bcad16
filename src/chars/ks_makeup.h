#pragma once
// Hangul that KS C 5601 has no syllable code for, in Wansung files. A lone
// letter is written as its compatibility letter of row 0xA4; a syllable
// outside the 2350 as the KS X 1001 make-up sequence of eight bytes: the
// fill code 0xA4 0xD4, then the initial, medial and final letters from row
// 0xA4 (the fill code again for a missing final). Reading turns such a
// sequence back into the one syllable, and the letters of row 0xA4 into the
// Johab letters the keyboard gives.
//
// Unlike the pair conversion, these change the length of the text, so they
// work on whole lines (a make-up sequence never spans a line end).
#include <cstddef>
#include <cstdint>

namespace bom {

// The most bytes one Johab character becomes.
inline constexpr std::size_t WANSUNG_CHAR_LIMIT = 8;

// The Wansung bytes of one two-byte Johab character (first byte high) into
// out; returns their count (2 or 8), or 0 when the character has no Wansung
// form at all.
std::size_t wansung_bytes_of(std::uint16_t johab, std::uint8_t out[WANSUNG_CHAR_LIMIT]);

// A Johab line in Wansung into out, which has room for
// WANSUNG_CHAR_LIMIT / 2 times the line's length; returns the bytes
// written. A character without a Wansung form becomes the full-width space
// and is counted in `blanks`; a lead byte ending the line is left as it is.
// out and text do not overlap.
std::size_t line_to_wansung(const std::uint8_t* text, std::size_t length, std::uint8_t* out, unsigned& blanks);

// The number of characters of a Johab line that have no Wansung form.
unsigned wansung_blank_count(const std::uint8_t* text, std::size_t length);

// A Wansung line turned into Johab in place; returns its new length (never
// more than before). A code outside the KS C 5601 cells becomes the
// full-width space and is counted in `blanks`.
std::size_t line_to_johab(std::uint8_t* text, std::size_t length, unsigned& blanks);

}  // namespace bom
