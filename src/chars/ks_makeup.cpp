#include "chars/ks_makeup.h"

#include <array>
#include <cstring>

#include "chars/ascii_run.h"
#include "chars/johab_hangul.h"
#include "chars/ks_conversion.h"
#include "chars/lead_scan.h"

namespace bom {

namespace {

constexpr std::uint8_t LETTER_ROW = 0xA4;
// The cell just after the last letter (0x3163 sits at 0xD3), so letter_of gives 0 for it. It opens
// a sequence and also marks an absent final.
constexpr std::uint8_t FILL_SECOND = 0xD4;  // 0xA4 0xD4, the Hangul fill code
constexpr std::uint16_t JOHAB_FULL_WIDTH_SPACE = 0xD931;  // KS 0xA1 0xA1
constexpr std::uint8_t JOHAB_GRAPHIC_LEAD = 0xD4;

// Row 0xA4 from 0xA1 holds the compatibility letters U+3131..U+3163 in order.
constexpr char32_t FIRST_LETTER = 0x3131;
constexpr char32_t LAST_LETTER = 0x3163;

// The compatibility letters of the 19 initials and 27 finals, in Unicode's order.
constexpr char32_t INITIAL_LETTER[19] = {0x3131, 0x3132, 0x3134, 0x3137, 0x3138, 0x3139, 0x3141,
                                         0x3142, 0x3143, 0x3145, 0x3146, 0x3147, 0x3148, 0x3149,
                                         0x314A, 0x314B, 0x314C, 0x314D, 0x314E};
constexpr char32_t FINAL_LETTER[27] = {0x3131, 0x3132, 0x3133, 0x3134, 0x3135, 0x3136, 0x3137, 0x3139, 0x313A,
                                       0x313B, 0x313C, 0x313D, 0x313E, 0x313F, 0x3140, 0x3141, 0x3142, 0x3144,
                                       0x3145, 0x3146, 0x3147, 0x3148, 0x314A, 0x314B, 0x314C, 0x314D, 0x314E};

std::uint8_t letter_second(char32_t letter) { return static_cast<std::uint8_t>(0xA1 + (letter - FIRST_LETTER)); }

// Gives -1 for letter 0 too, since neither table holds it, so a pair that is no letter needs no
// test of its own.
template <std::size_t N>
int index_of(const char32_t (&letters)[N], char32_t letter) {
  for (std::size_t i = 0; i < N; ++i)
    if (letters[i] == letter) return static_cast<int>(i);
  return -1;
}

// The letter a row-0xA4 pair stands for, or 0.
char32_t letter_of(std::uint8_t lead, std::uint8_t second) {
  if (lead != LETTER_ROW || second < 0xA1) return 0;
  const char32_t letter = FIRST_LETTER + (second - 0xA1);
  return letter <= LAST_LETTER ? letter : 0;
}

// True when the table's fallback stands for a character that has no KS code
// (the full-width space and the graphic blanks are themselves spaces).
bool is_lost(std::uint16_t johab, std::uint16_t wansung) {
  return wansung == WANSUNG_FALLBACK && johab != JOHAB_FULL_WIDTH_SPACE && (johab >> 8) != JOHAB_GRAPHIC_LEAD;
}

// The syllable an eight-byte make-up sequence at text stands for, or 0.
std::uint16_t syllable_of_makeup(const std::uint8_t* text) {
  if (text[0] != LETTER_ROW || text[1] != FILL_SECOND) return 0;
  const int l = index_of(INITIAL_LETTER, letter_of(text[2], text[3]));
  const char32_t vowel = letter_of(text[4], text[5]);
  // Consonants share the row with the vowels, so one in the vowel's place is refused here.
  const int v = vowel >= 0x314F && vowel <= LAST_LETTER ? static_cast<int>(vowel - 0x314F) : -1;
  int t = 0;
  if (!(text[6] == LETTER_ROW && text[7] == FILL_SECOND)) {
    t = index_of(FINAL_LETTER, letter_of(text[6], text[7]));
    if (t < 0) return 0;
    // FINAL_LETTER leaves out the "no final" case, which is 0 in the syllable formula: 0x3131 is
    // found at 0 and becomes 1.
    ++t;
  }
  if (l < 0 || v < 0) return 0;
  return johab_of_hangul(0xAC00 + static_cast<char32_t>((l * 21 + v) * 28 + t));
}

}  // namespace

// Returns 2 or 8, or 0 with out untouched when no form exists, as for an incomplete syllable.
std::size_t wansung_bytes_of(std::uint16_t johab, std::uint8_t out[WANSUNG_CHAR_LIMIT]) {
  const std::uint16_t wansung = wansung_of_johab(johab);
  if (!is_lost(johab, wansung)) {
    out[0] = static_cast<std::uint8_t>(wansung >> 8);
    out[1] = static_cast<std::uint8_t>(wansung);
    return 2;
  }
  const char32_t hangul = hangul_of_johab(johab);
  if (hangul >= FIRST_LETTER && hangul <= LAST_LETTER) {
    out[0] = LETTER_ROW;
    out[1] = letter_second(hangul);
    return 2;
  }
  if (hangul < 0xAC00 || hangul > 0xD7A3) return 0;
  const unsigned index = hangul - 0xAC00;
  const unsigned l = index / (21 * 28), v = (index / 28) % 21, t = index % 28;
  // Johab 0x99B1 is U+B620, index 2592: l = 4, v = 8, t = 16, giving second bytes 0xD4, 0xA8,
  // 0xC7, 0xB1.
  const std::uint8_t letters[4] = {FILL_SECOND, letter_second(INITIAL_LETTER[l]), letter_second(0x314F + v),
                                   t == 0 ? FILL_SECOND : letter_second(FINAL_LETTER[t - 1])};
  for (int i = 0; i < 4; ++i) {
    out[2 * i] = LETTER_ROW;
    out[2 * i + 1] = letters[i];
  }
  return 8;
}

namespace {

// Character by character: make-up sequences, letters and blanks.
std::size_t line_to_wansung_walk(const std::uint8_t* text, std::size_t length, std::uint8_t* out, unsigned& blanks) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < length;) {
    if (text[i] < 0x80) {
      const std::size_t end = ascii_run_end(text, i, length);
      std::memcpy(out + n, text + i, end - i);
      n += end - i;
      i = end;
      continue;
    }
    if (i + 1 == length) {
      out[n++] = text[i++];
      continue;
    }
    const auto johab = static_cast<std::uint16_t>(text[i] << 8 | text[i + 1]);
    // Most characters have a KS code of their own: the table alone.
    if (const std::uint16_t wansung = wansung_of_johab(johab); !is_lost(johab, wansung)) {
      out[n] = static_cast<std::uint8_t>(wansung >> 8);
      out[n + 1] = static_cast<std::uint8_t>(wansung);
      n += 2;
      i += 2;
      continue;
    }
    const std::size_t got = wansung_bytes_of(johab, out + n);
    if (got == 0) {
      out[n] = WANSUNG_FALLBACK >> 8;
      out[n + 1] = WANSUNG_FALLBACK & 0xFF;
      ++blanks;
      n += 2;
    } else {
      n += got;
    }
    i += 2;
  }
  return n;
}

// Bit (code & 0x7FFF) set for each code Wansung has no form for, neither a
// KS code nor a make-up sequence; made at the first count.
using CodeBits = std::array<std::uint64_t, 0x8000 / 64>;

const CodeBits& codes_without_form() {
  static const CodeBits bits = [] {
    CodeBits b{};
    std::uint8_t scratch[WANSUNG_CHAR_LIMIT];
    for (unsigned index = 0; index < 0x8000; ++index)
      if (wansung_bytes_of(static_cast<std::uint16_t>(0x8000 | index), scratch) == 0)
        b[index / 64] |= std::uint64_t{1} << (index % 64);
    return b;
  }();
  return bits;
}

}  // namespace

std::size_t line_to_wansung(const std::uint8_t* text, std::size_t length, std::uint8_t* out, unsigned& blanks) {
  // Most lines hold only characters with a KS code: every pair converted in
  // place by the table, the pairs found by bit masks; a line with any other
  // character is converted again character by character.
  if (length > 0) std::memcpy(out, text, length);
  bool other = false;
  for_each_pair(out, length, [&](std::size_t i) {
    const auto johab = static_cast<std::uint16_t>(out[i] << 8 | out[i + 1]);
    const std::uint16_t wansung = wansung_of_johab(johab);
    other |= is_lost(johab, wansung);
    out[i] = static_cast<std::uint8_t>(wansung >> 8);
    out[i + 1] = static_cast<std::uint8_t>(wansung);
  });
  return other ? line_to_wansung_walk(text, length, out, blanks) : length;
}

unsigned wansung_blank_count(const std::uint8_t* text, std::size_t length) {
  const CodeBits& without_form = codes_without_form();
  unsigned blanks = 0;
  for_each_pair(text, length, [&](std::size_t i) {
    const unsigned index = (text[i] & 0x7Fu) << 8 | text[i + 1];
    blanks += (without_form[index / 64] >> (index % 64)) & 1;
  });
  return blanks;
}

namespace {

// The first bytes of the KS C 5601 rows that hold characters (0xFE is for
// the user's own).
constexpr std::uint8_t KS_FIRST_LEAD = 0xA1;
constexpr std::uint8_t KS_LAST_LEAD = 0xFD;

// Character by character: make-up sequences, letters and blanks.
std::size_t line_to_johab_walk(std::uint8_t* text, std::size_t length, unsigned& blanks) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < length;) {
    if (text[i] < 0x80) {
      // The text only shrinks: until a make-up sequence it is where it was.
      const std::size_t end = ascii_run_end(text, i, length);
      if (n != i) std::memmove(text + n, text + i, end - i);
      n += end - i;
      i = end;
      continue;
    }
    if (i + 1 == length) {
      text[n++] = text[i++];
      continue;
    }
    std::uint16_t johab = 0;
    std::size_t used = 2;
    if (text[i] != LETTER_ROW && text[i] >= KS_FIRST_LEAD && text[i] <= KS_LAST_LEAD) {
      // Neither a make-up sequence nor a letter: the table alone.
      const auto wansung = static_cast<std::uint16_t>(text[i] << 8 | text[i + 1]);
      johab = johab_of_wansung(wansung);
      if (johab == JOHAB_FALLBACK && wansung != WANSUNG_FALLBACK) ++blanks;
    } else if (i + 8 <= length && (johab = syllable_of_makeup(text + i)) != 0) {
      used = 8;
    } else if (const char32_t letter = letter_of(text[i], text[i + 1]); letter != 0) {
      johab = johab_of_hangul(letter);
    } else if (text[i] < KS_FIRST_LEAD || text[i] > KS_LAST_LEAD) {
      // No KS C 5601 row: the row arithmetic would make some other
      // character of it (0x90 0xA1 a syllable), so it is counted instead.
      johab = JOHAB_FALLBACK;
      ++blanks;
    } else {
      const auto wansung = static_cast<std::uint16_t>(text[i] << 8 | text[i + 1]);
      johab = johab_of_wansung(wansung);
      if (johab == JOHAB_FALLBACK && wansung != WANSUNG_FALLBACK) ++blanks;
    }
    text[n++] = static_cast<std::uint8_t>(johab >> 8);
    text[n++] = static_cast<std::uint8_t>(johab);
    i += used;
  }
  return n;
}

}  // namespace

std::size_t line_to_johab(std::uint8_t* text, std::size_t length, unsigned& blanks) {
  // Most lines hold only KS codes that are neither letters nor the start of
  // a make-up sequence: every pair converted in place by the table, the
  // pairs found by bit masks; any other line character by character.
  bool other = false;
  for_each_pair(text, length, [&](std::size_t i) {
    const auto wansung = static_cast<std::uint16_t>(text[i] << 8 | text[i + 1]);
    other |= text[i] == LETTER_ROW || text[i] < KS_FIRST_LEAD || text[i] > KS_LAST_LEAD ||
             (johab_of_wansung(wansung) == JOHAB_FALLBACK && wansung != WANSUNG_FALLBACK);
  });
  if (other) return line_to_johab_walk(text, length, blanks);
  text_to_johab(text, length);
  return length;
}

}  // namespace bom
