#pragma once
// Readers of the Debian font packages the data files are built from:
// GNU Unifont's .hex file, X11 PCF fonts (xfonts-baekmuk) and Linux console
// PSF fonts (console-setup-linux). Gzip-compressed files are read through zlib.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "glyph.h"

namespace fontgen {

// Reads a file, inflating it when it is gzip-compressed. Throws on failure.
std::vector<std::uint8_t> read_maybe_gzip(const std::string& path);

// GNU Unifont: every glyph of the file, 8 or 16 pixels wide.
class HexFont {
 public:
  explicit HexFont(const std::string& path);
  std::optional<Wide> wide(char32_t c) const;      // a 16-wide glyph only
  std::optional<Narrow> narrow(char32_t c) const;  // an 8-wide glyph only
  // Any glyph as 16x16: an 8-wide one is centred.
  std::optional<Wide> any_wide(char32_t c) const;

 private:
  std::map<char32_t, Wide> wide_;
  std::map<char32_t, Narrow> narrow_;
};

// A PCF bitmap font; glyphs are placed in a 16x16 box on the font's
// baseline, by their encoding (byte1 * 256 + byte2 for two-byte fonts).
class PcfFont {
 public:
  explicit PcfFont(const std::string& path);
  std::optional<Wide> glyph(std::uint16_t encoding) const;

 private:
  std::map<std::uint16_t, Wide> glyphs_;
};

// A console PSF (version 1 or 2) font of 8x16 glyphs with its Unicode table.
class PsfFont {
 public:
  explicit PsfFont(const std::string& path);
  std::optional<Narrow> glyph(char32_t c) const;

 private:
  std::vector<Narrow> glyphs_;
  std::map<char32_t, std::size_t> by_char_;
};

}  // namespace fontgen
