#pragma once
// The glyph rule: which bitmap draws a two-byte code. Shared by the screen
// drivers and the printer, so it depends on nothing but the font buffers.

#include <cstdint>

#include "bom_driver.h"

namespace bom {

// The buffers a glyph may come from, as the driver header holds them.
struct GlyphSources {
  const std::uint8_t* hangul_font = nullptr;  // 988 glyphs of 32 bytes
  const std::uint8_t* symbol_font = nullptr;  // 1177 glyphs of 32 bytes
  BomHanjaGlyphHook hanja_glyph_hook = nullptr;
  void* hanja_glyph_context = nullptr;
  BomForeignCharHook foreign_char_hook = nullptr;
  void* foreign_char_context = nullptr;
};

// The character of a code on a foreign lead byte (lead byte first), as the
// hook reports it; 0 when it is none or there is no hook.
std::uint32_t foreign_char_of(const GlyphSources& fonts, std::uint8_t lead, std::uint8_t second);

inline constexpr int kNoGlyph = 1143;  // symbol_font glyph for codes without one

// Field value -> index tables of the Hangul buffer.
extern const std::uint8_t INITIAL_INDEX[32];
extern const std::uint8_t MEDIAL_INDEX[32];
extern const std::uint8_t FINAL_INDEX[32];
extern const std::uint8_t FINAL_SET_OF_MEDIAL[22];

// The symbol_font glyph of a code whose lead byte is 0xD4 or 0xD9..0xDE;
// -1 when the code is not a symbol code (it is then drawn as Hangul).
int symbol_glyph_index(std::uint8_t lead, std::uint8_t second);

// Writes the 32-byte glyph of the two-byte character lead, second into out.
void glyph_of_code(const GlyphSources& fonts, std::uint8_t lead, std::uint8_t second,
                   std::uint8_t out[32]);

}  // namespace bom
