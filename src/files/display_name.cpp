#include "files/display_name.h"

#include <cstdint>

#include "text/korean_literal.h"

namespace bom {

namespace {

// The code point of the UTF-8 sequence at text[i] and its length, or 0 for
// a byte that does not start a well-formed sequence (its length then 1).
char32_t decode(std::string_view text, std::size_t i, std::size_t& length) {
  const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
  const std::uint8_t b = byte(i);
  length = 1;
  const std::size_t need = b >= 0xF5 ? 0 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC2 ? 1 : 0;
  if (b < 0x80) return b;
  if (need == 0 || i + need >= text.size()) return 0;
  char32_t cp = b & (0x3F >> need);
  for (std::size_t k = 1; k <= need; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  length = need + 1;
  return cp;
}

bool is_hangul(char32_t cp) { return (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0x3131 && cp <= 0x3163); }

}  // namespace

std::string display_text(std::string_view host_name) {
  std::string out;
  for (std::size_t i = 0; i < host_name.size();) {
    std::size_t length = 1;
    const char32_t cp = decode(host_name, i, length);
    if (cp >= 0x20 && cp < 0x7F) {
      out += static_cast<char>(cp);
    } else if (is_hangul(cp)) {
      const std::uint16_t code = johab_literal_detail::johab_of(cp);
      out += static_cast<char>(code >> 8);
      out += static_cast<char>(code & 0xFF);
    } else {
      out += '?';
    }
    i += length;
  }
  return out;
}

std::string display_name(std::string_view host_name, std::size_t columns) {
  std::string text = display_text(host_name);
  if (text.size() <= columns) return text;
  if (columns == 0) return "";
  std::string cut;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t width = static_cast<std::uint8_t>(text[i]) >= 0x80 ? 2 : 1;
    if (cut.size() + width > columns - 1) break;
    cut.append(text, i, width);
    i += width;
  }
  return cut + CUT_NAME_MARK;
}

}  // namespace bom
