#pragma once
// CP949 (Unified Hangul Code), the Korean code of Windows files: Wansung
// (every KS X 1001 code as it is) plus the 8822 modern syllables KS X 1001
// lacks, in Unicode order, on lead bytes 0x81..0xC6 with second bytes
// 0x41..0x5A, 0x61..0x7A and 0x81..0xFE (up to 0xA0 from lead 0xA1 on).
// Every Johab character with a CP949 form is two bytes there, so lines keep
// their length; the KS make-up sequences are not used (nor combined on reading,
// so a CP949 file that holds one is written back as it was).
#include <cstddef>
#include <cstdint>

namespace bom {

inline constexpr std::size_t CP949_EXTENSION_COUNT = 8822;

// The Johab syllable of a CP949 extension code (first byte high), or 0 when
// the pair is not one.
std::uint16_t johab_of_cp949_extension(std::uint16_t cp949);

// The CP949 code of a Johab character (first byte high), or 0 when it has no
// CP949 form.
std::uint16_t cp949_of_johab(std::uint16_t johab);

// A Johab line in CP949 into out (room for the line's length); returns the
// bytes written. A character without a CP949 form becomes the full-width
// space and is counted in `blanks`; a lead byte ending the line is left as it is.
std::size_t line_to_cp949(const std::uint8_t* text, std::size_t length, std::uint8_t* out, unsigned& blanks);

// The number of characters of a Johab line that have no CP949 form.
unsigned cp949_blank_count(const std::uint8_t* text, std::size_t length);

// A CP949 line turned into Johab in place (the length stays). A code neither
// KS X 1001 nor the extension has becomes the full-width space and is
// counted in `blanks`.
std::size_t cp949_line_to_johab(std::uint8_t* text, std::size_t length, unsigned& blanks);

}  // namespace bom
