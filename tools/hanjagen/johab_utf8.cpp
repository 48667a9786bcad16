/*
 * Converts UTF-8 text to Johab bytes in two passes: the whole text is decoded to code points, then
 * the code points are mapped one by one and their bytes joined. A failure in either pass turns the
 * whole result into nullopt, so a caller gets no partial text. Cutting to a byte limit is a
 * separate step on finished Johab bytes and tells character widths by the first byte alone.
 */
#include "johab_utf8.h"

#include <iconv.h>

#include "chars/korean_literal.h"
#include "chars/ks_conversion.h"

namespace bom::tools {

std::optional<std::vector<char32_t>> decode_utf8(std::string_view text) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    // A continuation byte (0x80..0xBF) or 0xF8 and above cannot start a character and gives -1.
    // For EA B0 80 the lead byte asks for 2 more; the loop below builds 0x0A, 0x2B0 and then
    // 0xAC00.
    int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0 || i + 1 + static_cast<std::size_t>(extra) > text.size()) return std::nullopt;
    char32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k <= extra; ++k) {
      unsigned char c = static_cast<unsigned char>(text[i + k]);
      if ((c & 0xC0) != 0x80) return std::nullopt;
      cp = (cp << 6) | (c & 0x3F);
    }
    out.push_back(cp);
    i += 1 + extra;
  }
  return out;
}

std::uint16_t johab_of_syllable(char32_t cp) { return johab_literal_detail::johab_of(cp); }

namespace {

// KS C 5601 (EUC-KR) bytes of one character through glibc iconv.
std::optional<std::string> euc_kr_of(char32_t cp) {
  iconv_t cd = iconv_open("EUC-KR", "UTF-32LE");
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  // Written out low byte first to match UTF-32LE whatever the byte order of the host.
  char in[4] = {static_cast<char>(cp & 0xFF), static_cast<char>((cp >> 8) & 0xFF),
                static_cast<char>((cp >> 16) & 0xFF), static_cast<char>((cp >> 24) & 0xFF)};
  char out[8];
  char* in_ptr = in;
  char* out_ptr = out;
  std::size_t in_left = sizeof in, out_left = sizeof out;
  std::size_t rc = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
  iconv_close(cd);
  if (rc == static_cast<std::size_t>(-1)) return std::nullopt;
  return std::string(out, static_cast<std::size_t>(out_ptr - out));
}

}  // namespace

std::optional<std::string> johab_of_code_point(char32_t cp) {
  if (cp < 0x80) return std::string(1, static_cast<char>(cp));
  // Hangul must branch off before iconv: KS C 5601 has only 2350 of the 11172 modern syllables, so
  // the others would fail there.
  if ((cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0x3131 && cp <= 0x3163)) {
    std::uint16_t code = johab_literal_detail::johab_of(cp);
    return std::string{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
  }
  std::optional<std::string> ks = euc_kr_of(cp);
  // A result of another length is no KS pair, and the conversion below rewrites exactly two bytes
  // in place.
  if (!ks || ks->size() != 2) return std::nullopt;
  std::uint8_t pair[2] = {static_cast<std::uint8_t>((*ks)[0]), static_cast<std::uint8_t>((*ks)[1])};
  wansung_to_johab(pair);
  return std::string{static_cast<char>(pair[0]), static_cast<char>(pair[1])};
}

std::optional<std::string> johab_of_utf8(std::string_view text) {
  std::optional<std::vector<char32_t>> cps = decode_utf8(text);
  if (!cps) return std::nullopt;
  std::string out;
  for (char32_t cp : *cps) {
    std::optional<std::string> bytes = johab_of_code_point(cp);
    if (!bytes) return std::nullopt;
    out += *bytes;
  }
  return out;
}

std::string cut_johab(const std::string& johab, std::size_t max_bytes) {
  std::size_t end = 0;
  while (end < johab.size()) {
    // With max_bytes 5 and three two-byte characters, end stops at 4, since 4 + 2 exceeds 5.
    std::size_t width = static_cast<unsigned char>(johab[end]) > 0x7F ? 2 : 1;
    if (end + width > max_bytes) break;
    end += width;
  }
  return johab.substr(0, end);
}

}  // namespace bom::tools
