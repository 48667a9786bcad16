#pragma once
// How the characters a document holds on foreign codes (see
// chars/foreign_chars.h) are drawn: the driver asks through its foreign
// character hook, which answers from the active document's table and takes
// the glyph from BOM.UNI (unifont's 16x16 glyph of every BMP character, an
// 8-wide one centred, 32 bytes apiece in code point order), read as needed.
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unordered_map>

#include "bom_driver.h"
#include "chars/foreign_chars.h"
#include "screen/fonts.h"

namespace bom {

inline constexpr const char* FOREIGN_GLYPH_FILE = "BOM.UNI";

class ForeignGlyphFile {
 public:
  ForeignGlyphFile() = default;
  ForeignGlyphFile(const ForeignGlyphFile&) = delete;
  ForeignGlyphFile& operator=(const ForeignGlyphFile&) = delete;
  ~ForeignGlyphFile();

  // False when the file cannot be read: every such character is then drawn
  // as a stand-in.
  bool open(const std::string& path);
  // The glyph of c into out; false when the font has none (or c is beyond the BMP).
  bool glyph(char32_t c, std::uint8_t out[32]);

 private:
  std::FILE* file_ = nullptr;
  std::unordered_map<char32_t, std::array<std::uint8_t, 32>> cache_;
};

// What the hook answers from: the active document's table (its address
// stays while documents pass through it), the glyph file, and the fonts
// for the stand-ins (the 〓 of the symbol font; a byte that is not UTF-8
// as its two hex digits, inverted).
struct ForeignCharSource {
  const ForeignChars* chars = nullptr;
  ForeignGlyphFile* glyphs = nullptr;
  const FontBuffers* fonts = nullptr;
};

// A BomForeignCharHook over a ForeignCharSource.
std::uint32_t foreign_char_hook(void* source, std::uint16_t code, std::uint8_t* glyph);

}  // namespace bom
