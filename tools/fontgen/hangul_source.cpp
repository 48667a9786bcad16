/*
 * Gathers the target pictures for the fits: one picture and one weight per syllable, and the lone
 * letters. pcf_hangul starts from the complete result of unifont_hangul and overwrites only the
 * syllables its own font has, so each syllable keeps a picture. johab_of_indices packs indices
 * into a code, and pcf_hangul undoes that packing to find the syllable number.
 */
#include "hangul_source.h"

#include <stdexcept>

#include "chars/ks_tables.h"

namespace fontgen {

namespace {

// The 5-bit Johab field of each medial index, with the fill at index 0. The fields have gaps (7 is
// followed by 10), so a table is needed instead of an offset.
constexpr int MEDIAL_FIELD[22] = {2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 18, 19, 20, 21, 22, 23, 26, 27, 28, 29};
constexpr char32_t INITIAL_LETTER[20] = {0,      0x3131, 0x3132, 0x3134, 0x3137, 0x3138, 0x3139,
                                         0x3141, 0x3142, 0x3143, 0x3145, 0x3146, 0x3147, 0x3148,
                                         0x3149, 0x314A, 0x314B, 0x314C, 0x314D, 0x314E};

void add_lone_letters(const HexFont& unifont, HangulSource& source) {
  for (int i = 1; i <= INITIALS; ++i) source.initial_alone[i] = unifont.any_wide(INITIAL_LETTER[i]).value_or(Wide{});
  for (int m = 1; m <= MEDIALS; ++m) source.medial_alone[m] = unifont.any_wide(0x314F + m - 1).value_or(Wide{});
}

}  // namespace

std::uint16_t johab_of_indices(int i, int m, int f) {
  // Field 18 is skipped: final 16 gives 17, final 17 gives 19.
  const int final_field = f == 0 ? 1 : f <= 16 ? f + 1 : f + 2;
  // Indices 1, 1, 0 give 0x8000 | 2 << 10 | 3 << 5 | 1 = 0x8861.
  return static_cast<std::uint16_t>(0x8000 | (i + 1) << 10 | MEDIAL_FIELD[m] << 5 | final_field);
}

HangulSource unifont_hangul(const HexFont& unifont) {
  HangulSource source;
  source.name = "unifont";
  source.syllables.resize(SYLLABLES);
  source.weight.assign(SYLLABLES, 1);
  for (int s = 0; s < SYLLABLES; ++s) {
    auto g = unifont.wide(0xAC00 + s);
    if (!g) throw std::runtime_error("unifont lacks a Hangul syllable");
    source.syllables[s] = *g;
  }
  add_lone_letters(unifont, source);
  return source;
}

HangulSource pcf_hangul(const std::string& name, const PcfFont& font, const HexFont& unifont) {
  HangulSource source = unifont_hangul(unifont);
  source.name = name;
  int found = 0;
  for (std::size_t k = 0; k < bom::SYLLABLE_COUNT; ++k) {
    const unsigned johab = bom::SyllableTable[k];
    const int field_i = (johab >> 10) & 31, field_m = (johab >> 5) & 31, field_f = johab & 31;
    int m = 0;
    while (MEDIAL_FIELD[m] != field_m) ++m;
    // The inverse of johab_of_indices, with the same gap at 18: field 17 is final 16, field 19 is
    // final 17.
    const int i = field_i - 1, f = field_f == 1 ? 0 : field_f <= 17 ? field_f - 1 : field_f - 2;
    // The font's encoding is the KS code without its high bits.
    const std::uint16_t encoding = static_cast<std::uint16_t>((0x30 + k / 94) << 8 | (0x21 + k % 94));
    if (auto g = font.glyph(encoding)) {
      const int s = syllable_number(i, m, f);
      source.syllables[s] = *g;
      // Any weight above 1 also marks the syllable as the font's own for measure's only_weighted.
      source.weight[s] = 8;
      ++found;
    }
  }
  if (found < 2000) throw std::runtime_error(name + ": too few KS syllables in the font");
  return source;
}

}  // namespace fontgen
