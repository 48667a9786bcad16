/*
 * Converts Johab text to CP949 and back a line at a time, through two tables built at compile
 * time. A modern syllable leaving Johab goes by way of Unicode to its table entry; any other
 * character goes to the Wansung converter, whose answer counts only when it is two bytes. In the
 * other direction the extension is tried first and the rest is left to the Wansung reader. Both
 * directions step over pairs by the high bit of the lead byte and replace two bytes with two, so a
 * line keeps its length.
 */
#include "chars/cp949_conversion.h"

#include <array>

#include "chars/johab_hangul.h"
#include "chars/ks_conversion.h"
#include "chars/ks_makeup.h"
#include "chars/ks_tables.h"

namespace bom {

namespace {

constexpr std::size_t MODERN_SYLLABLES = 11172;
constexpr unsigned FULL_ROW = 178;    // second bytes 0x41..0x5A, 0x61..0x7A, 0x81..0xFE
constexpr unsigned SHORT_ROW = 84;    // the same up to 0xA0, beside the KS cells
constexpr unsigned FULL_ROWS = 32;    // leads 0x81..0xA0
constexpr unsigned SHORT_ROW_LEAD = 0xA1;

// The column of a second byte in an extension row, or -1.
constexpr int column_of(unsigned second) {
  if (second >= 0x41 && second <= 0x5A) return static_cast<int>(second - 0x41);
  if (second >= 0x61 && second <= 0x7A) return static_cast<int>(second - 0x61 + 26);
  if (second >= 0x81 && second <= 0xFE) return static_cast<int>(second - 0x81 + 52);
  return -1;
}

// The inverse of column_of for columns 0 to 177: column 25 gives 0x5A, 26 gives 0x61 and 52 gives
// 0x81.
constexpr unsigned second_of(unsigned column) {
  return column < 26 ? 0x41 + column : column < 52 ? 0x61 + column - 26 : 0x81 + column - 52;
}

// The place of an extension code in the extension's order, or -1.
constexpr int extension_index(std::uint16_t code) {
  const unsigned lead = code >> 8;
  const int column = column_of(code & 0xFF);
  if (column < 0 || lead < 0x81) return -1;
  int index = -1;
  if (lead < SHORT_ROW_LEAD) index = static_cast<int>((lead - 0x81) * FULL_ROW) + column;
  else if (column < static_cast<int>(SHORT_ROW))
    index = static_cast<int>(FULL_ROWS * FULL_ROW + (lead - SHORT_ROW_LEAD) * SHORT_ROW) + column;
  // Codes past the last syllable are refused here: 0xC652 is index 32 * 178 + 37 * 84 + 17 = 8821,
  // the last one, while 0xC653 would be 8822 and gives -1.
  return index >= 0 && index < static_cast<int>(CP949_EXTENSION_COUNT) ? index : -1;
}

// The inverse of extension_index for indexes below the count: 5696 is the first on a short row and
// gives 0xA141.
constexpr std::uint16_t extension_code(unsigned index) {
  const unsigned lead = index < FULL_ROWS * FULL_ROW ? 0x81 + index / FULL_ROW
                                                     : SHORT_ROW_LEAD + (index - FULL_ROWS * FULL_ROW) / SHORT_ROW;
  const unsigned column = index < FULL_ROWS * FULL_ROW ? index % FULL_ROW : (index - FULL_ROWS * FULL_ROW) % SHORT_ROW;
  return static_cast<std::uint16_t>(lead << 8 | second_of(column));
}

struct Tables {
  std::array<std::uint16_t, CP949_EXTENSION_COUNT> johab_of_extension{};
  std::array<std::uint16_t, MODERN_SYLLABLES> cp949_of_syllable{};  // by Unicode order
};

// KS X 1001's syllables keep their Wansung codes; the others take the
// extension codes in Unicode order.
constexpr Tables build_tables() {
  Tables t;
  for (std::size_t i = 0; i < SYLLABLE_COUNT; ++i)
    t.cp949_of_syllable[hangul_of_johab(SyllableTable[i]) - 0xAC00] =
        static_cast<std::uint16_t>((0xB0 + i / KS_ROW_LENGTH) << 8 | (0xA1 + i % KS_ROW_LENGTH));
  // The KS codes have to be in place before this pass, since a zero entry is what marks a syllable
  // as belonging to the extension.
  unsigned next = 0;
  for (std::size_t s = 0; s < MODERN_SYLLABLES; ++s) {
    if (t.cp949_of_syllable[s] != 0) continue;
    t.johab_of_extension[next] = johab_of_hangul(static_cast<char32_t>(0xAC00 + s));
    t.cp949_of_syllable[s] = extension_code(next);
    ++next;
  }
  return t;
}

constexpr Tables TABLES = build_tables();
static_assert(TABLES.johab_of_extension.back() != 0 && extension_code(CP949_EXTENSION_COUNT - 1) == 0xC652);

}  // namespace

std::uint16_t johab_of_cp949_extension(std::uint16_t cp949) {
  const int index = extension_index(cp949);
  return index < 0 ? 0 : TABLES.johab_of_extension[static_cast<std::size_t>(index)];
}

std::uint16_t cp949_of_johab(std::uint16_t johab) {
  const char32_t hangul = hangul_of_johab(johab);
  if (hangul >= 0xAC00 && hangul <= 0xD7A3) return TABLES.cp949_of_syllable[hangul - 0xAC00];
  std::uint8_t ks[WANSUNG_CHAR_LIMIT];
  // A form of any other length is refused, because the callers put exactly two bytes in place of a
  // pair.
  if (wansung_bytes_of(johab, ks) != 2) return 0;
  return static_cast<std::uint16_t>(ks[0] << 8 | ks[1]);
}

std::size_t line_to_cp949(const std::uint8_t* text, std::size_t length, std::uint8_t* out, unsigned& blanks) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < length;) {
    if (text[i] < 0x80 || i + 1 == length) {
      out[n++] = text[i++];
      continue;
    }
    std::uint16_t code = cp949_of_johab(static_cast<std::uint16_t>(text[i] << 8 | text[i + 1]));
    if (code == 0) {
      code = WANSUNG_FALLBACK;
      ++blanks;
    }
    out[n++] = static_cast<std::uint8_t>(code >> 8);
    out[n++] = static_cast<std::uint8_t>(code);
    i += 2;
  }
  return n;
}

unsigned cp949_blank_count(const std::uint8_t* text, std::size_t length) {
  unsigned blanks = 0;
  // A last byte on its own is no pair and is not counted, just as line_to_cp949 copies it without
  // adding a blank.
  for (std::size_t i = 0; i + 1 < length;) {
    if (text[i] < 0x80) {
      ++i;
      continue;
    }
    if (cp949_of_johab(static_cast<std::uint16_t>(text[i] << 8 | text[i + 1])) == 0) ++blanks;
    i += 2;
  }
  return blanks;
}

std::size_t cp949_line_to_johab(std::uint8_t* text, std::size_t length, unsigned& blanks) {
  for (std::size_t i = 0; i < length;) {
    if (text[i] < 0x80 || i + 1 == length) {
      ++i;
      continue;
    }
    const auto code = static_cast<std::uint16_t>(text[i] << 8 | text[i + 1]);
    // The extension and the KS cells do not overlap, because on leads from 0xA1 the extension's
    // second bytes stop at 0xA0. Zero therefore hands the pair to the KS reader.
    std::uint16_t johab = johab_of_cp949_extension(code);
    if (johab == 0) {
      // One KS pair at a time: the Wansung reader's letters and fallback,
      // without its make-up sequences.
      unsigned pair_blanks = 0;
      std::uint8_t pair[2] = {text[i], text[i + 1]};
      line_to_johab(pair, 2, pair_blanks);
      blanks += pair_blanks;
      johab = static_cast<std::uint16_t>(pair[0] << 8 | pair[1]);
    }
    text[i] = static_cast<std::uint8_t>(johab >> 8);
    text[i + 1] = static_cast<std::uint8_t>(johab);
    i += 2;
  }
  return length;
}

}  // namespace bom
