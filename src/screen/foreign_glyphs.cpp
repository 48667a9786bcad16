/*
 * Answers the driver's question which character stands on a foreign code, and draws that character
 * when a buffer is given. The hook looks the code up in the document's table, then fills the
 * buffer from one of three sources: two hex digits for a raw byte, the glyph file, or a substitute
 * built from the loaded fonts. The glyph file keeps what it has read until the next open.
 */
#include "screen/foreign_glyphs.h"

#include <cstring>

#include "chars/glyph_rule.h"
#include "chars/unicode_johab.h"

namespace bom {

// The driver's header and the character table each define these values; the build stops if they
// drift apart.
static_assert(FOREIGN_LEAD_FIRST == BOM_FOREIGN_LEAD_FIRST && FOREIGN_LEAD_LAST == BOM_FOREIGN_LEAD_LAST);
static_assert(FOREIGN_BYTE == BOM_FOREIGN_BYTE);

ForeignGlyphFile::~ForeignGlyphFile() {
  if (file_) std::fclose(file_);
}

bool ForeignGlyphFile::open(const std::string& path) {
  if (file_) std::fclose(file_);
  cache_.clear();
  file_ = std::fopen(path.c_str(), "rb");
  return file_ != nullptr;
}

bool ForeignGlyphFile::glyph(char32_t c, std::uint8_t out[32]) {
  if (!file_ || c >= 0x10000) return false;
  auto found = cache_.find(c);
  if (found == cache_.end()) {
    std::array<std::uint8_t, 32> bytes{};
    // Records lie at c * 32, so U+AC00 starts at byte 1409024. Seeking past the end can succeed,
    // so the short read is what catches a truncated file.
    if (std::fseek(file_, static_cast<long>(c) * 32, SEEK_SET) != 0 || std::fread(bytes.data(), 1, 32, file_) != 32)
      bytes.fill(0);
    // Failed reads are cached too, as blanks, so a missing glyph costs one disk access.
    found = cache_.emplace(c, bytes).first;
  }
  std::memcpy(out, found->second.data(), 32);
  for (int i = 0; i < 32; ++i)
    if (out[i] != 0) return true;
  return false;  // a blank glyph is none: the stand-in shows that something is there
}

namespace {

constexpr char HEX_DIGITS[] = "0123456789ABCDEF";

// A byte as its two hex digits side by side, inverted, so that it is not
// taken for the two letters.
void byte_glyph(const std::uint8_t* single_font, std::uint8_t byte, std::uint8_t out[32]) {
  // The font is indexed by character code, 16 bytes each: for byte 0xC5, 'C' starts at 0x43 * 16 =
  // 1072.
  const std::uint8_t* high = single_font ? single_font + static_cast<std::uint8_t>(HEX_DIGITS[byte >> 4]) * 16 : nullptr;
  const std::uint8_t* low = single_font ? single_font + static_cast<std::uint8_t>(HEX_DIGITS[byte & 15]) * 16 : nullptr;
  for (int row = 0; row < 16; ++row) {
    out[2 * row] = static_cast<std::uint8_t>(~(high ? high[row] : 0));
    out[2 * row + 1] = static_cast<std::uint8_t>(~(low ? low[row] : 0));
  }
}

}  // namespace

std::uint32_t foreign_char_hook(void* context, std::uint16_t code, std::uint8_t* glyph) {
  const auto& source = *static_cast<const ForeignCharSource*>(context);
  if (!source.chars) return 0;
  const char32_t c = source.chars->char_of(static_cast<std::uint8_t>(code & 0xFF), static_cast<std::uint8_t>(code >> 8));
  if (c == 0 || !glyph) return c;
  if (is_foreign_byte(c)) {
    byte_glyph(source.fonts ? source.fonts->single_font() : nullptr, static_cast<std::uint8_t>(c - FOREIGN_BYTE), glyph);
    return c;
  }
  if (source.glyphs && source.glyphs->glyph(c, glyph)) return c;
  const std::uint16_t stand_in = unheld_stand_in_johab();
  GlyphSources fonts;
  if (source.fonts) {
    fonts.hangul_font = source.fonts->hangul_font();
    fonts.symbol_font = source.fonts->symbol_font();
  }
  // The high byte goes first here, whereas code carries its first byte low.
  glyph_of_code(fonts, static_cast<std::uint8_t>(stand_in >> 8), static_cast<std::uint8_t>(stand_in & 0xFF), glyph);
  return c;
}

}  // namespace bom
