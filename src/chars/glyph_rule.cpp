/*
 * Produces the 32-byte glyph of a two-byte Johab code. Sources are tried in order: the foreign
 * character hook, the Hanja hook for leads from 0xE0, the symbol font, and last Hangul put
 * together from the code's three five-bit fields. A zero from the foreign hook passes the code on;
 * after that, the source that takes a code ends the search and writes zeros if it has no glyph or
 * font.
 */
#include "chars/glyph_rule.h"

#include <cstring>

#include "chars/foreign_chars.h"

namespace bom {

static_assert(FOREIGN_LEAD_FIRST == BOM_FOREIGN_LEAD_FIRST && FOREIGN_LEAD_LAST == BOM_FOREIGN_LEAD_LAST);

namespace {

// The Hangul font starts with 20 * 22 = 440 syllables without a final, then has 440 bodies to be
// joined with one, then from 880 four sets of 27 finals.
constexpr int kBlockB = 440;
constexpr int kFinalSets = 880;

// Rows 0xD9..0xDE: first glyph and number of slots of each row.
struct SymbolRow {
  int first_glyph;
  int first_slot;
  int last_slot;
};
// The rows continue one glyph sequence. The first begins at slot 1, so its first glyph is 124 + 1
// = 125, right after glyphs 0 to 124 of lead 0xD4, and its last is 286, before the next row's 287.
constexpr SymbolRow kSymbolRows[6] = {
    {125 - 1, 1, 162}, {287, 0, 187}, {475, 0, 161}, {637, 0, 187}, {825, 0, 176}, {1002, 0, 174},
};

}  // namespace

// Field values without a letter map to 0 in these tables, so whatever bits a code holds, the glyph
// index stays within the font's layout.
const std::uint8_t INITIAL_INDEX[32] = {0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
const std::uint8_t MEDIAL_INDEX[32] = {0, 0, 0, 1, 2, 3, 4, 5, 0, 0, 6, 7, 8, 9, 10, 11, 0, 0, 12, 13, 14, 15, 16, 17, 0, 0, 18, 19, 20, 21, 0, 0};
const std::uint8_t FINAL_INDEX[32] = {0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 0, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 0, 0};
const std::uint8_t FINAL_SET_OF_MEDIAL[22] = {3, 0, 2, 0, 2, 1, 2, 1, 2, 3, 0,
                                                     2, 0, 3, 3, 1, 2, 0, 3, 3, 0, 0};

int symbol_glyph_index(std::uint8_t lead, std::uint8_t second) {
  if (lead == 0xD4) {
    if (second < 0x80) return -1;
    if (second == 0x80 || second >= 0xFE) return kNoGlyph;
    return second - 0x81;
  }
  if (lead >= 0xD9 && lead <= 0xDE) {
    if (second < 0x30) return -1;
    int slot;
    if (second >= 0x31 && second <= 0x7E) slot = second - 0x31;
    else if (second >= 0x91 && second <= 0xFE) slot = second - 0x43;
    else return kNoGlyph;
    const SymbolRow& row = kSymbolRows[lead - 0xD9];
    if (slot < row.first_slot || slot > row.last_slot) return kNoGlyph;
    return row.first_glyph + slot;
  }
  return -1;
}

std::uint32_t foreign_char_of(const GlyphSources& fonts, std::uint8_t lead, std::uint8_t second) {
  if (lead < BOM_FOREIGN_LEAD_FIRST || lead > BOM_FOREIGN_LEAD_LAST || !fonts.foreign_char_hook) return 0;
  // The hook takes the lead in the low byte, the reverse of the codes ForeignChars gives.
  return fonts.foreign_char_hook(fonts.foreign_char_context, static_cast<std::uint16_t>(lead | (second << 8)), nullptr);
}

void glyph_of_code(const GlyphSources& fonts, std::uint8_t lead, std::uint8_t second,
                   std::uint8_t out[32]) {
  if (lead >= BOM_FOREIGN_LEAD_FIRST && lead <= BOM_FOREIGN_LEAD_LAST && fonts.foreign_char_hook &&
      fonts.foreign_char_hook(fonts.foreign_char_context, static_cast<std::uint16_t>(lead | (second << 8)), out) != 0)
    return;
  if (lead >= 0xE0 && fonts.hanja_glyph_hook) {
    const std::uint16_t code = static_cast<std::uint16_t>(lead | (second << 8));
    const std::uint8_t* glyph = fonts.hanja_glyph_hook(fonts.hanja_glyph_context, code);
    if (glyph) std::memcpy(out, glyph, 32);
    else std::memset(out, 0, 32);
    return;
  }
  const int symbol = symbol_glyph_index(lead, second);
  if (symbol >= 0) {
    if (fonts.symbol_font) std::memcpy(out, fonts.symbol_font + symbol * 32, 32);
    else std::memset(out, 0, 32);
    return;
  }
  if (!fonts.hangul_font) {
    std::memset(out, 0, 32);
    return;
  }
  const unsigned c = (static_cast<unsigned>(lead) << 8) | second;
  const int i = INITIAL_INDEX[(c >> 10) & 31];
  const int m = MEDIAL_INDEX[(c >> 5) & 31];
  const int f = FINAL_INDEX[c & 31];
  // Code 0x8861 has fields 2, 3 and 1, so i = 1, m = 1, f = 0 and the glyph is 23. Code 0x8862
  // gives f = 1, so body 463 is merged with final 880.
  if (f == 0) {
    std::memcpy(out, fonts.hangul_font + (i * 22 + m) * 32, 32);
    return;
  }
  const std::uint8_t* body = fonts.hangul_font + (kBlockB + i * 22 + m) * 32;
  const std::uint8_t* final = fonts.hangul_font + (kFinalSets + 27 * FINAL_SET_OF_MEDIAL[m] + f - 1) * 32;
  for (int k = 0; k < 32; ++k) out[k] = body[k] | final[k];
}

}  // namespace bom
