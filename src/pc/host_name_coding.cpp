/*
 * Converts names between the two spellings one character at a time, giving up on the whole name at
 * the first one it cannot convert. Both directions try the Hangul conversion first and then the
 * supplied tables, whose answers are accepted only where the two tables agree with each other.
 */
#include "pc/host_name_coding.h"

#include "chars/johab_hangul.h"
#include "chars/utf8.h"

namespace bom {

namespace {

// The code point of the well-formed UTF-8 sequence at text[i] (advancing i),
// or 0 when the bytes there are not one.
char32_t next_utf8(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
  const std::uint8_t b = byte(i);
  // The lead byte fixes how many bytes follow; 0 rejects stray continuation bytes and leads that
  // no valid sequence has. EA B0 80 gives need 2, and cp grows from 0xA to 0x2B0 to 0xAC00. i
  // moves only on success.
  const std::size_t need = b >= 0xF5 ? 0 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC2 ? 1 : 0;
  if (need == 0 || i + need >= text.size()) return 0;
  char32_t cp = b & (0x3F >> need);
  for (std::size_t k = 1; k <= need; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
  static constexpr char32_t kLeast[4] = {0, 0x80, 0x800, 0x10000};
  if (cp < kLeast[need] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return 0;
  i += need + 1;
  return cp;
}

}  // namespace

char32_t HostNameCoding::unicode_of_code(std::uint16_t code) const {
  if (const char32_t hangul = hangul_of_johab(code)) return hangul;
  if (!characters_.unicode_of) return 0;
  const char32_t c = characters_.unicode_of(code);
  // Only a character that comes back to this very code, so that names
  // convert both ways alike.
  return c != 0 && code_of_unicode(c) == code ? c : 0;
}

std::uint16_t HostNameCoding::code_of_unicode(char32_t c) const {
  if (const std::uint16_t hangul = johab_of_hangul(c)) return hangul;
  if (!characters_.johab_of) return 0;
  const std::uint16_t code = characters_.johab_of(c);
  // A table code needs a lead byte of 0x80 or more, or utf8_of would read it as ASCII, and it must
  // not be one that hangul_of_johab already claims.
  if (code < 0x8000 || hangul_of_johab(code) != 0) return 0;
  return characters_.unicode_of && characters_.unicode_of(code) == c ? code : 0;
}

std::optional<std::string> HostNameCoding::utf8_of(std::string_view dos_name) const {
  std::string out;
  for (std::size_t i = 0; i < dos_name.size(); ++i) {
    const auto lead = static_cast<std::uint8_t>(dos_name[i]);
    if (lead < 0x80) {
      out += dos_name[i];
      continue;
    }
    if (i + 1 == dos_name.size()) return std::nullopt;
    // The second byte is taken whatever its value, so one below 0x80 is not read as an ASCII
    // character.
    const auto code = static_cast<std::uint16_t>(lead << 8 | static_cast<std::uint8_t>(dos_name[++i]));
    const char32_t c = unicode_of_code(code);
    if (c == 0) return std::nullopt;
    append_utf8(out, c);
  }
  return out;
}

std::optional<std::string> HostNameCoding::johab_of(std::string_view host_name) const {
  std::string out;
  for (std::size_t i = 0; i < host_name.size();) {
    if (static_cast<std::uint8_t>(host_name[i]) < 0x80) {
      out += host_name[i++];
      continue;
    }
    const char32_t c = next_utf8(host_name, i);
    const std::uint16_t code = c ? code_of_unicode(c) : 0;
    if (code == 0) return std::nullopt;
    out += static_cast<char>(code >> 8);
    out += static_cast<char>(code & 0xFF);
  }
  return out;
}

}  // namespace bom
