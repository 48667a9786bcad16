#pragma once
// Unicode to Johab, for text that arrives as characters (an input method, a
// terminal paste): Hangul syllables and compatibility jamo by the field
// arithmetic, KS C 5601 symbols and Hanja through the KS table the screen
// side already uses (johab_unicode), looked up the other way.
#include <cstdint>
#include <optional>

namespace bom {

// The Johab code (lead byte high) of a character at or above U+0080, or
// nothing when Johab has no form for it (an emoji, a Latin letter with a
// diacritic, a Hanja outside KS X 1001).
std::optional<std::uint16_t> unicode_to_johab(char32_t c);

// What a character without a Johab form is entered as: the full-width
// question mark (KS 0xA3BF), one visible character that exists in Johab.
inline constexpr char32_t UNHELD_STAND_IN_UNICODE = U'\uFF1F';
std::uint16_t unheld_stand_in_johab();

}  // namespace bom
