#include "chars/johab_unicode.h"

#include <iconv.h>

#include <array>
#include <cstring>

#include "chars/glyph_rule.h"
#include "chars/ks_conversion.h"

namespace bom {

namespace {

constexpr int kKsRows = 94;

// The KS C 5601 repertoire in Unicode, read once from the C library's
// EUC-KR converter so that the mapping is the system's, not hand-typed.
using KsTable = std::array<char32_t, kKsRows * kKsRows>;

KsTable build_ks_table() {
  KsTable table{};
  iconv_t cd = iconv_open("UTF-32LE", "EUC-KR");
  if (cd == reinterpret_cast<iconv_t>(-1)) return table;
  for (int row = 0; row < kKsRows; ++row) {
    for (int col = 0; col < kKsRows; ++col) {
      char in[2] = {static_cast<char>(0xA1 + row), static_cast<char>(0xA1 + col)};
      unsigned char out[8] = {};
      char* in_ptr = in;
      char* out_ptr = reinterpret_cast<char*>(out);
      std::size_t in_left = 2, out_left = sizeof out;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      if (iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left) != static_cast<std::size_t>(-1) &&
          in_left == 0 && out_left == 4) {
        table[row * kKsRows + col] = static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 |
                                                           static_cast<char32_t>(out[3]) << 24);
      }
    }
  }
  iconv_close(cd);
  return table;
}

const KsTable& ks_table() {
  static const KsTable table = build_ks_table();  // immutable once built
  return table;
}

// Compatibility jamo (U+3131..) of each Johab field value; 0 for the fill
// code and unused values.
constexpr char32_t kInitialJamo[20] = {
    0,      0,      0x3131, 0x3132, 0x3134, 0x3137, 0x3138, 0x3139, 0x3141, 0x3142,
    0x3143, 0x3145, 0x3146, 0x3147, 0x3148, 0x3149, 0x314A, 0x314B, 0x314C, 0x314D,
};
constexpr char32_t kLastInitialJamo = 0x314E;  // field 20

// Medial index 1..21 -> U+314F..U+3163 in order.
constexpr char32_t kFirstMedialJamo = 0x314F;

// Final index 1..27 -> compatibility jamo.
constexpr char32_t kFinalJamo[28] = {
    0,      0x3131, 0x3132, 0x3133, 0x3134, 0x3135, 0x3136, 0x3137, 0x3139, 0x313A,
    0x313B, 0x313C, 0x313D, 0x313E, 0x313F, 0x3140, 0x3141, 0x3142, 0x3144, 0x3145,
    0x3146, 0x3147, 0x3148, 0x314A, 0x314B, 0x314C, 0x314D, 0x314E,
};

char32_t initial_jamo(int field) {
  if (field == 20) return kLastInitialJamo;
  return field < 20 ? kInitialJamo[field] : 0;
}

// A Hangul code from its fields, through the same index tables as the glyphs.
char32_t hangul_to_unicode(std::uint16_t code) {
  const int initial_field = (code >> 10) & 31;
  const int i = INITIAL_INDEX[initial_field];
  const int m = MEDIAL_INDEX[(code >> 5) & 31];
  const int f = FINAL_INDEX[code & 31];
  if (i > 0 && m > 0) return 0xAC00 + ((i - 1) * 21 + (m - 1)) * 28 + f;
  // Incomplete syllables (while one is typed): the first part present.
  if (i > 0) return initial_jamo(initial_field);
  if (m > 0) return kFirstMedialJamo + (m - 1);
  if (f > 0) return kFinalJamo[f];
  return kNoCharacter;
}

// Conjoining jamo: leading U+1100 + (index - 1) or the filler U+115F,
// vowel U+1161 + (index - 1) or the filler U+1160, trailing U+11A8 + (index - 1).
constexpr char32_t kLeadingFiller = 0x115F, kFirstLeading = 0x1100;
constexpr char32_t kVowelFiller = 0x1160, kFirstVowel = 0x1161;
constexpr char32_t kFirstTrailing = 0x11A8;

bool is_hanja_second_byte(std::uint8_t second) {
  return (second >= 0x31 && second <= 0x7E) || (second >= 0x91 && second <= 0xFE);
}

char32_t from_ks_code(std::uint16_t ks) {
  if (ks == 0) return kNoCharacter;
  const char32_t c = ks_to_unicode(ks >> 8, ks & 0xFF);
  return c ? c : kNoCharacter;
}

}  // namespace

char32_t ks_to_unicode(std::uint8_t lead, std::uint8_t second) {
  if (lead < 0xA1 || lead > 0xFE || second < 0xA1 || second > 0xFE) return 0;
  return ks_table()[(lead - 0xA1) * kKsRows + (second - 0xA1)];
}

char32_t johab_to_unicode(std::uint8_t lead, std::uint8_t second) {
  const auto code = static_cast<std::uint16_t>(lead << 8 | second);
  if (lead >= 0xE0) {
    // The Hanja of KS C 5601 fill leads 0xE0..0xF9.
    if (lead > 0xF9 || !is_hanja_second_byte(second)) return kNoCharacter;
    return from_ks_code(wansung_of_johab(code));
  }
  const int symbol = symbol_glyph_index(lead, second);
  if (symbol == kNoGlyph) return kNoCharacter;
  if (symbol >= 0) return from_ks_code(wansung_of_johab(code));
  return hangul_to_unicode(code);
}

std::u32string johab_to_display_text(std::uint8_t lead, std::uint8_t second) {
  const char32_t shown = johab_to_unicode(lead, second);
  const auto code = static_cast<std::uint16_t>(lead << 8 | second);
  if (lead >= 0xE0 || symbol_glyph_index(lead, second) != -1) return std::u32string(1, shown);
  const int i = INITIAL_INDEX[(code >> 10) & 31];
  const int m = MEDIAL_INDEX[(code >> 5) & 31];
  const int f = FINAL_INDEX[code & 31];
  const int parts = (i > 0) + (m > 0) + (f > 0);
  if ((i > 0 && m > 0) || parts < 2) return std::u32string(1, shown);
  std::u32string text;
  text += i > 0 ? kFirstLeading + static_cast<char32_t>(i - 1) : kLeadingFiller;
  text += m > 0 ? kFirstVowel + static_cast<char32_t>(m - 1) : kVowelFiller;
  if (f > 0) text += kFirstTrailing + static_cast<char32_t>(f - 1);
  return text;
}

char32_t single_byte_to_unicode(std::uint8_t code) {
  // The PC character set's pictures for the control bytes.
  static constexpr char32_t kControl[32] = {
      U' ',     U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
      U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
      U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
      U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
  };
  // The line font: frame corners and edges, the window separator, the lines
  // under the menu bar and above the status line, then spare line pieces.
  static constexpr char32_t kLineFont[20] = {
      U'\u250C', U'\u2500', U'\u2510', U'\u2502', U'\u2500', U'\u2502', U'\u2514',
      U'\u2500', U'\u2518', U'\u2500', U'\u2500', U'\u251C', U'\u2524', U'\u252C',
      U'\u2534', U'\u253C', U'\u2550', U'\u2551', U'\u2591', U'\u2592',
  };
  if (code < 32) return kControl[code];
  if (code < 127) return code;
  if (code == 127) return U'\u2302';
  if (code >= 0x80 && code <= 0x93) return kLineFont[code - 0x80];
  return U' ';
}

}  // namespace bom
