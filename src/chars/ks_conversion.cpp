#include "chars/ks_conversion.h"

#include <array>

#include "chars/lead_scan.h"

namespace bom {

namespace {

constexpr std::uint16_t pair_code(unsigned first, unsigned second) {
  return static_cast<std::uint16_t>(((first & 0xFF) << 8) | (second & 0xFF));
}

// Johab symbol and Hanja second bytes 0x31..0x7E and 0x91..0xA0 stand for the
// first half of an odd KS row; 0xA1..0xFE for the even row after it.
constexpr unsigned low_half_to_ks(unsigned b) { return b > 0x90 ? b + 0x5E : b + 0x70; }
constexpr unsigned ks_to_low_half(unsigned b) { return b > 0xEE ? b - 0x5E : b - 0x70; }

// The syllables lie below the first bytes of the graphic, symbol and Hanja
// rows, so a syllable code never meets those rules.
static_assert(SyllableTable.front() == 0x8861 && SyllableTable.back() == 0xD3B7);

// Every Johab character as its Wansung form, indexed by the 15 low bits of
// the code (the first byte always has its top bit set). Built at compile
// time: syllables through SyllableTable, everything else by the row
// arithmetic of the combination code. It gives the same result as a
// bisection of SyllableTable, without its unpredictable branches.

constexpr std::array<std::uint16_t, 0x8000> build_to_wansung() {
  std::array<std::uint16_t, 0x8000> table{};
  for (unsigned index = 0; index < 0x8000; ++index) {
    unsigned a = 0x80 | (index >> 8), b = index & 0xFF;
    const bool symbol_second_byte = (b >= 0x31 && b <= 0x7E) || (b >= 0x91 && b <= 0xFE);
    if (a >= 0xFB) {
      // Beyond the last Hanja rows the row arithmetic would give a first
      // byte below 0x80, which would no longer read as a pair.
      table[index] = WANSUNG_FALLBACK;
    } else if ((a >= 0xE0 || (a >= 0xD9 && a <= 0xDE)) && !symbol_second_byte) {
      // No Johab code has such a second byte; the row arithmetic would make
      // a NUL, CR, LF or 0x1A of it, which no file or line can hold.
      table[index] = WANSUNG_FALLBACK;
    } else if (a >= 0xE0) {
      table[index] = b > 0xA0 ? pair_code(2 * (a - 0xE0) + 0xCB, b)
                              : pair_code(2 * (a - 0xE0) + 0xCA, low_half_to_ks(b));
    } else if (a == 0xD4) {
      table[index] = GraphicKsTable[b & 0x7F];
    } else if (a >= 0xD9 && a <= 0xDE) {
      table[index] = b > 0xA0 ? pair_code(2 * (a - 0xD9) + 0xA2, b)
                              : pair_code(2 * (a - 0xD9) + 0xA1, low_half_to_ks(b));
    } else {
      table[index] = WANSUNG_FALLBACK;  // replaced below when the code is a KS syllable
    }
  }
  for (unsigned i = 0; i < SYLLABLE_COUNT; ++i) {
    table[SyllableTable[i] & 0x7FFF] = pair_code(0xB0 + i / KS_ROW_LENGTH, 0xA1 + i % KS_ROW_LENGTH);
  }
  return table;
}

// Every Wansung code with a first byte of 0x80 or above as its Johab form,
// indexed like the table above.
constexpr std::array<std::uint16_t, 0x8000> build_to_johab() {
  std::array<std::uint16_t, 0x8000> table{};
  for (unsigned index = 0; index < 0x8000; ++index) {
    int a = static_cast<int>(0x80 | (index >> 8));
    unsigned b = index & 0xFF;
    if (b < 0xA1 || b > 0xFE) {
      // Not a KS C 5601 code: the row arithmetic would make a NUL, CR, LF
      // or 0x1A of its second byte.
      table[index] = JOHAB_FALLBACK;
    } else if (a < 0xA1) {
      // Below the KS C 5601 rows (a Johab file read as Wansung has many
      // such codes): the row arithmetic would make a first byte 0xD5..0xD8,
      // which no Johab character has.
      table[index] = JOHAB_FALLBACK;
    } else if (a >= 0xCA) {
      // Hanja rows: two KS rows share one Johab first byte.
      table[index] = pair_code((a - 0xCA) / 2 + 0xE0, a % 2 == 0 ? ks_to_low_half(b) : b);
    } else if (a <= 0xAC) {
      // Symbol rows.
      table[index] = pair_code((a - 0xA1) / 2 + 0xD9, a % 2 == 1 ? ks_to_low_half(b) : b);
    } else if (a >= 0xB0 && a <= 0xC8 && b >= 0xA1 && b <= 0xFE) {
      table[index] = SyllableTable[(a - 0xB0) * KS_ROW_LENGTH + (b - 0xA1)];
    } else {
      table[index] = JOHAB_FALLBACK;  // not a KS C 5601 syllable cell
    }
  }
  return table;
}

}  // namespace

namespace ks_conversion_detail {
constexpr std::array<std::uint16_t, 0x8000> TO_WANSUNG = build_to_wansung();
constexpr std::array<std::uint16_t, 0x8000> TO_JOHAB = build_to_johab();
}  // namespace ks_conversion_detail

namespace {

using ks_conversion_detail::TO_JOHAB;
using ks_conversion_detail::TO_WANSUNG;

inline void convert_pair(std::uint8_t* pair, const std::array<std::uint16_t, 0x8000>& table) {
  std::uint16_t code = table[((pair[0] & 0x7F) << 8) | pair[1]];
  pair[0] = static_cast<std::uint8_t>(code >> 8);
  pair[1] = static_cast<std::uint8_t>(code);
}

// A lead byte in the last place has no partner inside the buffer and is left.
void convert_text(std::uint8_t* buffer, std::size_t length, const std::array<std::uint16_t, 0x8000>& table) {
  for_each_pair(buffer, length, [&](std::size_t index) { convert_pair(buffer + index, table); });
}

}  // namespace

void johab_to_wansung(std::uint8_t* pair) { convert_pair(pair, TO_WANSUNG); }
void wansung_to_johab(std::uint8_t* pair) { convert_pair(pair, TO_JOHAB); }

void text_to_wansung(std::uint8_t* buffer, std::size_t length) { convert_text(buffer, length, TO_WANSUNG); }
void text_to_johab(std::uint8_t* buffer, std::size_t length) { convert_text(buffer, length, TO_JOHAB); }

}  // namespace bom
