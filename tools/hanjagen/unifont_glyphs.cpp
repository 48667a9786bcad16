/*
 * Loads 16x16 bitmaps from hex text into a map keyed by code point, and draws a frame in the same
 * byte layout. Loading adds to the caller's map, and a later line for the same code point replaces
 * the earlier glyph.
 */
#include "unifont_glyphs.h"

#include <fstream>

namespace bom::tools {

namespace {

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

bool read_unifont_wide_glyphs(const std::string& path, std::map<char32_t, WideGlyph>& glyphs) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    std::size_t colon = line.find(':');
    // 64 digits make 32 bytes; this also drops lines with trailing characters, such as a carriage
    // return.
    if (colon == std::string::npos || line.size() - colon - 1 != 64) continue;
    char32_t cp = static_cast<char32_t>(std::stoul(line.substr(0, colon), nullptr, 16));
    WideGlyph glyph{};
    bool ok = true;
    for (std::size_t i = 0; i < 32 && ok; ++i) {
      int hi = hex_digit(line[colon + 1 + 2 * i]), lo = hex_digit(line[colon + 2 + 2 * i]);
      // A bad digit ends the loop, and the half-filled glyph is not stored.
      ok = hi >= 0 && lo >= 0;
      glyph[i] = static_cast<std::uint8_t>((hi << 4) | lo);
    }
    if (ok) glyphs[cp] = glyph;
  }
  return !in.bad();
}

WideGlyph no_glyph_box() {
  WideGlyph box{};
  for (int row = 1; row <= 14; ++row) {
    // Bit 15 is column 0, so 0x7FFE fills columns 1..14 and 0x4002 sets just columns 1 and 14.
    std::uint16_t bits = (row == 1 || row == 14) ? 0x7FFE : 0x4002;  // columns 1..14
    box[2 * row] = static_cast<std::uint8_t>(bits >> 8);
    box[2 * row + 1] = static_cast<std::uint8_t>(bits & 0xFF);
  }
  return box;
}

}  // namespace bom::tools
