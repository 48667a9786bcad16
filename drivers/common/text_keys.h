#pragma once
// Characters that arrive as text (an input method's commit, a paste) as the
// text key words of the driver ABI: what every driver pushes for them.
#include <cstdint>
#include <string_view>
#include <vector>

namespace bom {

// Appends the key words of one character. Printable ASCII, 13 (a line end)
// and 9 (a tab) are single text words; a character at or above U+0080 with a
// Johab form is a lead and a second word; anything else (other control
// characters, characters without a Johab form) is unheld: one word, or for
// a character at or above U+0080 the three words that carry its code point.
void append_text_key_words(char32_t c, std::vector<std::uint16_t>& out);

// Decodes UTF-8 text into key words as above. An ill-formed byte counts as
// one character without a Johab form; line ends are as the caller passes them.
std::vector<std::uint16_t> text_key_words_of_utf8(std::string_view utf8);

// Length of the UTF-8 sequence a lead byte starts, 0 when the byte cannot
// start one (a continuation byte, 0xC0, 0xC1, 0xF5..0xFF).
int utf8_sequence_length(unsigned char lead);

// Decodes one whole sequence of n = utf8_sequence_length bytes; 0xFFFFFFFF
// when it is ill-formed (a bad continuation, an overlong form, a surrogate,
// beyond U+10FFFF).
char32_t decode_utf8_sequence(const unsigned char* bytes, int n);

}  // namespace bom
