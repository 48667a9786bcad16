#pragma once
// Hangul in Johab and in Unicode, by the arithmetic of the three Johab fields
// (initial, medial, final consonant): the 11172 modern syllables and the 51
// compatibility jamo. Johab codes are 16-bit values, lead byte high.
#include <cstdint>

namespace bom {

namespace johab_hangul_detail {

// Johab medial field values for the 21 modern vowels in Unicode order.
inline constexpr std::uint8_t kMedialField[21] = {3,  4,  5,  6,  7,  10, 11, 12, 13, 14, 15,
                                                  18, 19, 20, 21, 22, 23, 26, 27, 28, 29};

// Johab final field for Unicode final index 0..27 (0 = no final).
constexpr std::uint8_t final_field(unsigned t) { return t == 0 ? 1 : (t <= 16 ? t + 1 : t + 2); }

// Compatibility jamo U+3131..U+314E (30 consonants) as Johab codes: those that
// can begin a syllable take the initial field, the clusters the final field.
inline constexpr std::uint16_t kConsonantCode[30] = {
    0x8841, 0x8C41, 0x8444, 0x9041, 0x8446, 0x8447, 0x9441, 0x9841, 0x9C41, 0x844A,
    0x844B, 0x844C, 0x844D, 0x844E, 0x844F, 0x8450, 0xA041, 0xA441, 0xA841, 0x8454,
    0xAC41, 0xB041, 0xB441, 0xB841, 0xBC41, 0xC041, 0xC441, 0xC841, 0xCC41, 0xD041};

// The Unicode vowel index of a medial field, or -1.
constexpr int vowel_of_field(unsigned field) {
  for (int v = 0; v < 21; ++v)
    if (kMedialField[v] == field) return v;
  return -1;
}

// The Unicode final index of a final field, or -1 (field 18 is unused).
constexpr int final_of_field(unsigned field) {
  if (field == 1) return 0;
  if (field >= 2 && field <= 17) return static_cast<int>(field) - 1;
  if (field >= 19 && field <= 29) return static_cast<int>(field) - 2;
  return -1;
}

}  // namespace johab_hangul_detail

// The Johab code of a Hangul syllable or compatibility jamo; 0 for any other
// character.
constexpr std::uint16_t johab_of_hangul(char32_t cp) {
  using namespace johab_hangul_detail;
  if (cp >= 0xAC00 && cp <= 0xD7A3) {
    unsigned index = cp - 0xAC00;
    unsigned l = index / (21 * 28), v = (index / 28) % 21, t = index % 28;
    return static_cast<std::uint16_t>(0x8000 | ((l + 2) << 10) | (kMedialField[v] << 5) | final_field(t));
  }
  if (cp >= 0x3131 && cp <= 0x314E) return kConsonantCode[cp - 0x3131];
  if (cp >= 0x314F && cp <= 0x3163)
    return static_cast<std::uint16_t>(0x8000 | (1 << 10) | (kMedialField[cp - 0x314F] << 5) | 1);
  return 0;
}

// The inverse: the syllable or jamo of a Johab code, 0 when the code is not
// one of them (incomplete syllables, unused field values, other characters).
constexpr char32_t hangul_of_johab(std::uint16_t code) {
  using namespace johab_hangul_detail;
  if ((code & 0x8000) == 0) return 0;
  const unsigned initial = (code >> 10) & 31, medial = (code >> 5) & 31, final = code & 31;
  const int v = vowel_of_field(medial);
  const int t = final_of_field(final);
  if (initial >= 2 && initial <= 20 && v >= 0 && t >= 0)
    return 0xAC00 + ((initial - 2) * 21 + static_cast<unsigned>(v)) * 28 + static_cast<unsigned>(t);
  if (initial == 1 && v >= 0 && final == 1) return 0x314F + static_cast<unsigned>(v);
  for (unsigned c = 0; c < 30; ++c)
    if (kConsonantCode[c] == code) return 0x3131 + c;
  return 0;
}

}  // namespace bom
