#pragma once
// What the editor's codes look like in Unicode, for screens that show text
// rather than pixels (the terminal driver) and for text dumps of the screen.
//
// Two-byte codes follow the same branches as the glyph rule, so a terminal
// shows the character the pixel screen would draw: Hangul computed from the
// three Johab fields (conjoining jamo only where no syllable or lone jamo
// shows all of a code, johab_to_display_text), symbols, Hanja and the 0xD4
// graphic characters through their KS C 5601 (Wansung) code, which the C
// library's EUC-KR converter turns into Unicode once, at first use.

#include <cstdint>
#include <string>

#include "chars/utf8.h"  // append_utf8, for the users of these characters

namespace bom {

// Shown for a two-byte code that has no character (blank in the fonts too).
inline constexpr char32_t kNoCharacter = U'\u3000';

// The character of the two-byte code lead, second (lead byte first in text).
// Never 0: codes without a character give kNoCharacter.
char32_t johab_to_unicode(std::uint8_t lead, std::uint8_t second);

// What a terminal shows for the two-byte code: johab_to_unicode's character,
// except for a Hangul code with more than one part but no syllable in
// Unicode (a medial and final after the fill initial, an initial and final
// without a medial, as while a syllable is typed): that is its parts as
// conjoining jamo in sequence, a leading jamo or the leading filler (two
// columns wide) followed by jamo of no width, so that all it holds shows.
std::u32string johab_to_display_text(std::uint8_t lead, std::uint8_t second);

// The character a single-byte code shows: ASCII as itself, control bytes and
// 127 as the PC font draws them, the line-font codes 0x80..0x93 as the frame
// and separator lines they are used for; other codes as a space.
char32_t single_byte_to_unicode(std::uint8_t code);

// The character of a KS C 5601 (EUC-KR) pair, or 0 when the pair has none.
char32_t ks_to_unicode(std::uint8_t lead, std::uint8_t second);


}  // namespace bom
