#pragma once
// The way back from Unicode to the editor's codes, for text that arrives in
// UTF-8 from outside (the output of commands run on a terminal) and is drawn
// with the editor's fonts.
#include <cstdint>
#include <optional>

namespace bom {

// The Johab code (lead byte high) of a Hangul syllable or jamo, a KS C 5601
// symbol or a Hanja; 0 when the editor has no two-byte code for it.
std::uint16_t johab_of_unicode(char32_t c);

// The single-byte code that shows c: ASCII as itself, the pictures of the
// PC character set and the frame lines of the line font; 0 when none does.
std::uint8_t single_byte_of_unicode(char32_t c);

// For text that arrives as characters (an input method, a paste): the
// Johab code of a character at or above U+0080 that the editor shows as
// that very character, or nothing when Johab has no form for it (an emoji,
// a Latin letter with a diacritic, a Hanja outside KS X 1001).
std::optional<std::uint16_t> unicode_to_johab(char32_t c);

// What a character without a Johab form is entered as: the full-width
// question mark (KS 0xA3BF), one visible character that exists in Johab.
inline constexpr char32_t UNHELD_STAND_IN_UNICODE = U'\uFF1F';
std::uint16_t unheld_stand_in_johab();

}  // namespace bom
