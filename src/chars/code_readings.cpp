#include "chars/code_readings.h"

#include <array>

#include "chars/ascii_run.h"
#include "chars/cp949_conversion.h"
#include "chars/johab_hangul.h"
#include "chars/ks_conversion.h"
#include "chars/lead_scan.h"

namespace bom {

namespace {

using Kind = CodeReadings::Kind;

constexpr int JOHAB = 0, WANSUNG = 1, UTF8 = 2, CP949 = 3;

Kind ascii_kind(std::uint8_t b) {
  return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') ? Kind::kAsciiLetter : Kind::kAscii;
}

// The kind of a KS X 1001 code by its row; kAscii when KS has no such cell.
constexpr Kind ks_kind(unsigned lead, unsigned second) {
  if (second < 0xA1 || second > 0xFE) return Kind::kAscii;
  if (lead >= 0xB0 && lead <= 0xC8) return Kind::kCommonSyllable;
  if (lead >= 0xCA && lead <= 0xFD) return Kind::kHanja;
  if (lead == 0xA1) return Kind::kOther;  // the punctuation row: quotes, dots, brackets
  if (lead == 0xA4) return Kind::kLetter;
  if (lead == 0xA6) return Kind::kLineDrawing;
  if (lead >= 0xA1 && lead <= 0xAC) return Kind::kSymbol;
  return Kind::kAscii;
}

constexpr bool valid_field(unsigned value, std::uint32_t valid_mask) { return (valid_mask >> value) & 1; }

// Field values Johab uses: initials 1..20, medials 2..7, 10..15, 18..23,
// 26..29, finals 1..17, 19..29 (1 and 2 are the fill codes).
constexpr std::uint32_t INITIALS = 0x1FFFFE;
constexpr std::uint32_t MEDIALS = 0x3CFCFCFC;
constexpr std::uint32_t FINALS = 0x3FFBFFFE;

// Whether johab_kind gives a character (not kAscii), without its tables.
constexpr bool johab_pair_is_valid(unsigned lead, unsigned second) {
  const auto code = static_cast<std::uint16_t>(lead << 8 | second);
  if (lead >= 0x84 && lead <= 0xD3)
    return valid_field((code >> 10) & 31, INITIALS) && valid_field((code >> 5) & 31, MEDIALS) &&
           valid_field(code & 31, FINALS);
  if (lead == 0xD4) return second >= 0x80;
  const bool symbol_second = (second >= 0x31 && second <= 0x7E) || (second >= 0x91 && second <= 0xFE);
  return symbol_second && ((lead >= 0xE0 && lead <= 0xF9) || (lead >= 0xD9 && lead <= 0xDE));
}

// Bit (lead & 0x7F) << 8 | second set for each valid pair of a code.
using PairBits = std::array<std::uint64_t, 0x8000 / 64>;

template <typename Valid>
constexpr PairBits pair_bits(Valid valid) {
  PairBits bits{};
  for (unsigned index = 0; index < 0x8000; ++index)
    if (valid(0x80 | index >> 8, index & 0xFF)) bits[index / 64] |= std::uint64_t{1} << (index % 64);
  return bits;
}

constexpr PairBits JOHAB_PAIRS = pair_bits(johab_pair_is_valid);
constexpr PairBits KS_PAIRS = pair_bits([](unsigned lead, unsigned second) { return ks_kind(lead, second) != Kind::kAscii; });

bool has_pair(const PairBits& bits, unsigned lead, unsigned second) {
  const unsigned index = (lead & 0x7F) << 8 | second;
  return (bits[index / 64] >> (index % 64)) & 1;
}

Kind johab_kind(unsigned lead, unsigned second) {
  const auto code = static_cast<std::uint16_t>(lead << 8 | second);
  if (lead >= 0x84 && lead <= 0xD3) {
    const unsigned initial = (code >> 10) & 31, medial = (code >> 5) & 31, final = code & 31;
    if (!valid_field(initial, INITIALS) || !valid_field(medial, MEDIALS) || !valid_field(final, FINALS))
      return Kind::kAscii;
    if (initial == 1 || medial == 2) return Kind::kLetter;
    return wansung_of_johab(code) != WANSUNG_FALLBACK ? Kind::kCommonSyllable : Kind::kOtherSyllable;
  }
  if (lead == 0xD4) {
    // The program's own graphic characters; 0x33..0x5A are box drawing.
    if (second < 0x80) return Kind::kAscii;
    const unsigned index = second & 0x7F;
    return index >= 0x33 && index <= 0x5A ? Kind::kLineDrawing : Kind::kSymbol;
  }
  const bool symbol_second = (second >= 0x31 && second <= 0x7E) || (second >= 0x91 && second <= 0xFE);
  if (!symbol_second) return Kind::kAscii;
  if (lead >= 0xE0 && lead <= 0xF9) return Kind::kHanja;
  if (lead >= 0xD9 && lead <= 0xDE) {
    const std::uint16_t ks = wansung_of_johab(code);
    const Kind kind = ks_kind(ks >> 8, ks & 0xFF);
    return kind == Kind::kAscii ? Kind::kSymbol : kind;
  }
  return Kind::kAscii;
}

Kind cp949_kind(unsigned lead, unsigned second) {
  if (johab_of_cp949_extension(static_cast<std::uint16_t>(lead << 8 | second)) != 0) return Kind::kOtherSyllable;
  return ks_kind(lead, second);
}

Kind unicode_kind(std::uint32_t cp) {
  if (cp >= 0xAC00 && cp <= 0xD7A3)
    return wansung_of_johab(johab_of_hangul(cp)) != WANSUNG_FALLBACK ? Kind::kCommonSyllable : Kind::kOtherSyllable;
  if ((cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x3131 && cp <= 0x318E)) return Kind::kLetter;
  if (cp >= 0x2500 && cp <= 0x257F) return Kind::kLineDrawing;
  if (cp >= 0xA0 && cp <= 0xBF) return Kind::kLatinSymbol;
  if (cp == 0xD7 || cp == 0xF7) return Kind::kLatinSymbol;
  if ((cp >= 0xC0 && cp <= 0x24F) || (cp >= 0x300 && cp <= 0x36F) || (cp >= 0x1E00 && cp <= 0x1EFF))
    return Kind::kLatinLetter;
  if (cp >= 0x370 && cp <= 0x3FF) return Kind::kGreekLetter;
  if (cp >= 0x400 && cp <= 0x52F) return Kind::kCyrillicLetter;
  if (cp >= 0x4E00 && cp <= 0x9FFF) return Kind::kHanja;
  return Kind::kOther;
}

bool is_syllable(Kind k) { return k == Kind::kCommonSyllable || k == Kind::kOtherSyllable; }

// The score of a character between its two neighbours.
int score_of(Kind before, Kind c, Kind after) {
  const bool latin_before = before == Kind::kAsciiLetter, latin_after = after == Kind::kAsciiLetter;
  switch (c) {
    case Kind::kCommonSyllable:
    case Kind::kOtherSyllable: {
      // Hangul glued to the front of a Latin word is rare; a particle after
      // one ("PC를") is not.
      // A common syllable counts most beside another: a lone one between
      // ASCII is as likely an accented letter or sign read in a wrong code.
      const bool beside_hangul = is_syllable(before) || is_syllable(after);
      const int own = c == Kind::kCommonSyllable ? (beside_hangul ? 4 : 1) : -1;
      return own - (latin_before ? 2 : 0) - (latin_after ? 3 : 0);
    }
    case Kind::kLineDrawing:
      return before == Kind::kLineDrawing || after == Kind::kLineDrawing ? 1 : -1;
    case Kind::kSymbol:
    case Kind::kHanja:
      return -1;
    case Kind::kLatinLetter:
    case Kind::kGreekLetter:
    case Kind::kCyrillicLetter: {
      // Inside a word of its own script (or of ASCII letters for Latin).
      const bool latin = c == Kind::kLatinLetter;
      const bool in_word = before == c || after == c || (latin && (latin_before || latin_after));
      // A Latin letter alone is a word of its own (à, é); a Greek or
      // Cyrillic one alone is rare.
      return in_word ? 4 : latin ? 0 : -1;
    }
    case Kind::kLatinSymbol:
      // Signs beside ASCII text: "n°1", "« %s »", "© 2022".
      return before == Kind::kAscii || before == Kind::kAsciiLetter || after == Kind::kAscii ||
                     after == Kind::kAsciiLetter
                 ? 1
                 : 0;
    default:
      return 0;
  }
}

}  // namespace

void CodeReadings::put(Reading& r, Kind next) {
  if (!scoring_) return;
  r.score += score_of(r.before, r.current, next);
  r.before = r.current;
  r.current = next;
}

void CodeReadings::take_pair_byte(int code, std::uint8_t byte) {
  Reading& r = readings_[code];
  if (r.lead == 0) {
    if (byte < 0x80) put(r, ascii_kind(byte));
    else r.lead = byte;
    return;
  }
  const Kind kind = code == JOHAB   ? johab_kind(r.lead, byte)
                    : code == CP949 ? cp949_kind(r.lead, byte)
                                    : ks_kind(r.lead, byte);
  r.lead = 0;
  if (kind == Kind::kAscii) r.valid = false;
  else put(r, kind);
}

void CodeReadings::take_utf8_byte(std::uint8_t byte) {
  Reading& r = readings_[UTF8];
  if (r.need > 0) {
    if (byte < r.low || byte > r.high) {
      r.valid = false;
      return;
    }
    r.code_point = r.code_point << 6 | (byte & 0x3F);
    r.low = 0x80;
    r.high = 0xBF;
    if (--r.need == 0) put(r, unicode_kind(r.code_point));
    return;
  }
  if (byte < 0x80) {
    put(r, ascii_kind(byte));
    return;
  }
  // Shortest forms only: no C0/C1, no E0 below A0, no surrogates, nothing past U+10FFFF.
  if (byte >= 0xC2 && byte <= 0xDF) {
    r.need = 1;
    r.code_point = byte & 0x1F;
  } else if (byte >= 0xE0 && byte <= 0xEF) {
    r.need = 2;
    r.code_point = byte & 0x0F;
    if (byte == 0xE0) r.low = 0xA0;
    if (byte == 0xED) r.high = 0x9F;
  } else if (byte >= 0xF0 && byte <= 0xF4) {
    r.need = 3;
    r.code_point = byte & 0x07;
    if (byte == 0xF0) r.low = 0x90;
    if (byte == 0xF4) r.high = 0x8F;
  } else {
    r.valid = false;
  }
}

const CodeReadings::Reading& CodeReadings::reading(int code) const {
  return code == CP949 && cp949_is_wansung_ ? readings_[WANSUNG] : readings_[code];
}

void CodeReadings::part_cp949_from_wansung() {
  if (!cp949_is_wansung_) return;
  readings_[CP949] = readings_[WANSUNG];
  cp949_is_wansung_ = false;
}

int CodeReadings::distinct_valid_readings() const {
  int valid = 0;
  for (int code : {JOHAB, WANSUNG, UTF8}) valid += readings_[code].valid ? 1 : 0;
  if (!cp949_is_wansung_ && readings_[CP949].valid) ++valid;
  return valid;
}

void CodeReadings::take_byte(std::uint8_t b) {
  if (b >= 0x80) any_high_byte_ = true;
  // The pair that only CP949 reads ends the sharing, before either takes it.
  if (cp949_is_wansung_ && readings_[WANSUNG].valid && readings_[WANSUNG].lead != 0 &&
      ks_kind(readings_[WANSUNG].lead, b) == Kind::kAscii)
    part_cp949_from_wansung();
  // A reading once invalid stays so: it needs no more work.
  for (int code : {JOHAB, WANSUNG, CP949})
    if (readings_[code].valid && !(code == CP949 && cp949_is_wansung_)) take_pair_byte(code, b);
  if (readings_[UTF8].valid) take_utf8_byte(b);
  if (scoring_ && distinct_valid_readings() <= 1) scoring_ = false;
}

namespace {

bool pair_valid(int code, unsigned lead, unsigned second) {
  if (code == JOHAB) return has_pair(JOHAB_PAIRS, lead, second);
  if (code == WANSUNG) return has_pair(KS_PAIRS, lead, second);
  return cp949_kind(lead, second) != Kind::kAscii;
}

}  // namespace

void CodeReadings::check_validity(const std::uint8_t* bytes, std::size_t n) {
  int code = -1;
  for (int c : {JOHAB, WANSUNG, UTF8})
    if (readings_[c].valid) code = c;
  if (!cp949_is_wansung_ && readings_[CP949].valid) code = CP949;
  if (code < 0) return;
  Reading* r = &readings_[code];
  std::size_t i = 0;
  if (code == UTF8) {
    while (i < n) {
      const std::uint8_t b = bytes[i];
      if (r->need > 0) {
        if (b < r->low || b > r->high) {
          r->valid = false;
          return;
        }
        r->low = 0x80;
        r->high = 0xBF;
        --r->need;
        ++i;
      } else if (b < 0x80) {
        i = ascii_run_end(bytes, i, n);
      } else if (b >= 0xE0 && b <= 0xEF && i + 3 <= n && bytes[i + 1] >= (b == 0xE0 ? 0xA0 : 0x80) &&
                 bytes[i + 1] <= (b == 0xED ? 0x9F : 0xBF) && (bytes[i + 2] & 0xC0) == 0x80) {
        // A whole three-byte sequence (Hangul, Hanja, most symbols) at once.
        i += 3;
      } else {
        take_utf8_byte(b);
        if (!r->valid) return;
        ++i;
      }
    }
    return;
  }
  while (i < n) {
    if (r->lead == 0) {
      const PairBits* bits = code == JOHAB ? &JOHAB_PAIRS : code == WANSUNG ? &KS_PAIRS : nullptr;
      if (bits != nullptr) {
        // The pairs of the rest, found by bit masks and looked up in the
        // table; the walk below takes over at the first that fails.
        std::size_t failed = n;
        for_each_pair(bytes + i, n - i, [&](std::size_t p) {
          if (failed == n && !has_pair(*bits, bytes[i + p], bytes[i + p + 1])) failed = i + p;
        });
        if (failed == n) {
          // A run of bytes above 0x7F at the end pairs up from its start:
          // an odd one leaves a lead byte for the next piece.
          std::size_t run = 0;
          while (run < n - i && bytes[n - 1 - run] >= 0x80) ++run;
          if (run % 2 == 1) r->lead = bytes[n - 1];
          return;
        }
        i = failed;
      } else {
        i = ascii_run_end(bytes, i, n);
      }
      if (i < n) r->lead = bytes[i++];
      continue;
    }
    if (!pair_valid(code, r->lead, bytes[i])) {
      if (code == WANSUNG && cp949_is_wansung_) {
        // CP949 goes on alone, from this pair.
        part_cp949_from_wansung();
        readings_[WANSUNG].valid = false;
        code = CP949;
        r = &readings_[CP949];
        continue;
      }
      r->valid = false;
      return;
    }
    r->lead = 0;
    ++i;
  }
}

void CodeReadings::feed(const std::uint8_t* bytes, std::size_t n) {
  for (std::size_t i = 0; i < n;) {
    if (!scoring_) {
      check_validity(bytes + i, n - i);
      return;
    }
    // Inside a run of ASCII with no pair or sequence open, a byte only moves
    // the neighbours on (an ASCII character scores nothing): of a long run
    // the first two and the last two bytes are all the readings need.
    const std::size_t end = ascii_run_end(bytes, i, n);
    if (end - i > 4) {
      take_byte(bytes[i]);
      take_byte(bytes[i + 1]);
      bool idle = true;
      for (const Reading& r : readings_) idle = idle && (!r.valid || (r.lead == 0 && r.need == 0));
      if (idle) {
        take_byte(bytes[end - 2]);
        take_byte(bytes[end - 1]);
        i = end;
        continue;
      }
      i += 2;
    }
    take_byte(bytes[i++]);
  }
}

void CodeReadings::finish() {
  for (int code = 0; code < CODE_READING_COUNT; ++code) {
    if (code == CP949 && cp949_is_wansung_) continue;
    Reading& r = readings_[code];
    if (r.lead != 0 || r.need != 0) r.valid = false;
    if (r.valid && scoring_) put(r, Kind::kAscii);
  }
}

int CodeReadings::best(int preferred) const {
  // Among equal scores: the preferred code, then UTF-8 (legacy bytes seldom
  // form valid UTF-8 by chance), Wansung before CP949 (the same bytes mean
  // the same text in both), then Johab.
  constexpr int ORDER[] = {UTF8, WANSUNG, CP949, JOHAB};
  int chosen = -1;
  if (preferred >= 0 && preferred < CODE_READING_COUNT && valid(preferred)) chosen = preferred;
  for (int code : ORDER)
    if (valid(code) && (chosen < 0 || score(code) > score(chosen))) chosen = code;
  return chosen;
}

}  // namespace bom
