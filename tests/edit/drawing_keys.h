#pragma once
// Key words and helpers the drawing, symbol and Hanja tests share: the
// document's lines as the characters they show, and key scripts.
#include <iconv.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "chars/utf8.h"
#include "chars/johab_unicode.h"

namespace bom::test {

inline constexpr std::uint16_t KW_UP = 0x4800;
inline constexpr std::uint16_t KW_DOWN = 0x5000;
inline constexpr std::uint16_t KW_LEFT = 0x4B00;
inline constexpr std::uint16_t KW_RIGHT = 0x4D00;
inline constexpr std::uint16_t KW_HOME = 0x4700;
inline constexpr std::uint16_t KW_END = 0x4F00;
inline constexpr std::uint16_t KW_PGUP = 0x4900;
inline constexpr std::uint16_t KW_PGDN = 0x5100;
inline constexpr std::uint16_t KW_SPACE = 0x3920;
inline constexpr std::uint16_t KW_PLUS = 0x0D2B;
inline constexpr std::uint16_t KW_BACKSPACE = 0x0E08;
inline constexpr std::uint16_t KW_F4 = 0x3E00;
inline constexpr std::uint16_t KW_F9 = 0x4300;
inline constexpr std::uint16_t KW_SHIFT_F9 = 0x5C00;
inline constexpr std::uint16_t KW_CTRL_F9 = 0x6600;
inline constexpr std::uint16_t KW_ALT_G = 0x2200;
inline constexpr std::uint16_t KW_CTRL_W = 0x1117;
inline constexpr std::uint16_t KW_CTRL_Z = 0x2C1A;

// The key word of a digit or letter on a US keyboard.
inline std::uint16_t kw_char(char c) {
  static const char* const rows[] = {"1234567890", "qwertyuiop", "asdfghjkl", "zxcvbnm"};
  static const int first_scan[] = {0x02, 0x10, 0x1E, 0x2C};
  const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  for (int r = 0; r < 4; ++r)
    for (int i = 0; rows[r][i]; ++i)
      if (rows[r][i] == lower) return static_cast<std::uint16_t>((first_scan[r] + i) << 8 | static_cast<std::uint8_t>(c));
  return static_cast<std::uint16_t>(c);
}

// The PC's box-drawing character of a code 0xB3..0xDA, by the C library.
inline char32_t pc_box_character(std::uint8_t code) {
  iconv_t cd = iconv_open("UTF-32LE", "IBM437");
  if (cd == reinterpret_cast<iconv_t>(-1)) return 0;
  char in_byte = static_cast<char>(code);
  char32_t out = 0;
  char* in = &in_byte;
  char* out_ptr = reinterpret_cast<char*>(&out);
  std::size_t in_left = 1, out_left = sizeof out;
  iconv(cd, &in, &in_left, &out_ptr, &out_left);
  iconv_close(cd);
  return out;
}

// A line's bytes as the characters they show: ASCII as itself, two-byte
// codes as their Unicode characters; the program's own line characters
// (0xD4 0xB3..0xDA) as the box-drawing shapes they are drawn with (a
// terminal, going through KS C 5601, shows thick lines for the double ones).
inline std::string shown(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<std::uint8_t>(text[i]);
    const auto next = i + 1 < text.size() ? static_cast<std::uint8_t>(text[i + 1]) : 0;
    if (b == 0xD4 && next >= 0xB3 && next <= 0xDA) {
      append_utf8(out, pc_box_character(next));
      ++i;
    } else if (b > 0x7F && i + 1 < text.size()) {
      append_utf8(out, johab_to_unicode(b, static_cast<std::uint8_t>(text[i + 1])));
      ++i;
    } else {
      out += static_cast<char>(b);
    }
  }
  return out;
}

// The two bytes of a code (lead byte low) in text order.
inline std::string pair_text(std::uint16_t code) {
  return std::string{static_cast<char>(code & 0xFF), static_cast<char>(code >> 8)};
}

}  // namespace bom::test
