/*
 * Looks up glyphs through the driver table at each call and has the screen draw them, using a
 * blank when no single-byte font is set.
 */
#include "common/pixel_drawing.h"

#include "chars/glyph_rule.h"

namespace bom {

void PixelDrawing::put_char(int x, int y, std::uint8_t code) {
  static constexpr std::uint8_t kBlank[16] = {};
  const std::uint8_t* glyph = table_.single_font ? table_.single_font + code * 16 : kBlank;
  screen_.put_glyph(x, y, glyph, reverse());
}

void PixelDrawing::put_wide_char(int x, int y, std::uint16_t code) {
  const GlyphSources fonts{table_.hangul_font, table_.symbol_font, table_.hanja_glyph_hook,
                           table_.hanja_glyph_context, table_.foreign_char_hook, table_.foreign_char_context};
  std::uint8_t glyph[32];
  // Code 0x61B0 passes 0xB0 as the lead byte, then 0x61.
  glyph_of_code(fonts, static_cast<std::uint8_t>(code & 0xFF), static_cast<std::uint8_t>(code >> 8),
                glyph);
  screen_.put_wide_glyph(x, y, glyph, reverse());
}

}  // namespace bom
