#pragma once
// The way back from Unicode to the editor's codes, for text that arrives in
// UTF-8 from outside (the output of commands run on a terminal) and is drawn
// with the editor's fonts.
#include <cstdint>

namespace bom {

// The Johab code (lead byte high) of a Hangul syllable or jamo, a KS C 5601
// symbol or a Hanja; 0 when the editor has no two-byte code for it.
std::uint16_t johab_of_unicode(char32_t c);

// The single-byte code that shows c: ASCII as itself, the pictures of the
// PC character set and the frame lines of the line font; 0 when none does.
std::uint8_t single_byte_of_unicode(char32_t c);

}  // namespace bom
