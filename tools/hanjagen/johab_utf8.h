#pragma once
// UTF-8 text to Johab bytes for the data-file builders. Hangul syllables and
// compatibility jamo follow the same rule as the program's Korean literals;
// other characters go through glibc iconv to KS C 5601 and then through the
// program's Wansung-to-Johab conversion.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bom::tools {

// Code points of a UTF-8 text; nullopt when it is not valid UTF-8.
std::optional<std::vector<char32_t>> decode_utf8(std::string_view text);

// The Johab bytes of one code point (one byte for ASCII, two otherwise), or
// nullopt when the character has no Johab form.
std::optional<std::string> johab_of_code_point(char32_t cp);

// The Johab code (first byte high) of a Hangul syllable U+AC00..U+D7A3.
std::uint16_t johab_of_syllable(char32_t cp);

// A whole text; nullopt when one of its characters has no Johab form.
std::optional<std::string> johab_of_utf8(std::string_view text);

// Longest prefix of a Johab text of at most max_bytes that does not cut a
// two-byte character.
std::string cut_johab(const std::string& johab, std::size_t max_bytes);

}  // namespace bom::tools
