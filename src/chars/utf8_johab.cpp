#include "chars/utf8_johab.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "chars/ascii_run.h"
#include "chars/johab_hangul.h"
#include "chars/johab_unicode.h"
#include "chars/unicode_johab.h"
#include "chars/utf8.h"

namespace bom {

void Utf8Check::feed(const std::uint8_t* text, std::size_t n) {
  for (std::size_t i = 0; i < n && valid_; ++i) {
    const std::uint8_t b = text[i];
    if (need_ > 0) {
      if (b < low_ || b > high_) {
        valid_ = false;
        break;
      }
      // Only the byte right after the lead has a narrowed range (E0 9F fails, E0 A0 passes); later
      // ones may be any continuation byte.
      low_ = 0x80;
      high_ = 0xBF;
      --need_;
      continue;
    }
    if (b < 0x80) continue;
    multi_byte_ = true;
    low_ = 0x80;
    high_ = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) need_ = 1;
    else if (b >= 0xE0 && b <= 0xEF) {
      need_ = 2;
      if (b == 0xE0) low_ = 0xA0;   // overlong
      if (b == 0xED) high_ = 0x9F;  // surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
      need_ = 3;
      // Below F0 90 lie overlong forms of values under U+10000; above F4 8F lie values past
      // U+10FFFF.
      if (b == 0xF0) low_ = 0x90;
      if (b == 0xF4) high_ = 0x8F;
    } else {
      valid_ = false;
    }
  }
}

void Utf8Tally::start(std::uint8_t b) {
  low_ = 0x80;
  high_ = 0xBF;
  if (b < 0x80) return;
  if (b >= 0xC2 && b <= 0xDF) need_ = 1;
  else if (b >= 0xE0 && b <= 0xEF) {
    need_ = 2;
    if (b == 0xE0) low_ = 0xA0;
    if (b == 0xED) high_ = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    need_ = 3;
    if (b == 0xF0) low_ = 0x90;
    if (b == 0xF4) high_ = 0x8F;
  } else {
    ++stray_;
  }
}

void Utf8Tally::feed(const std::uint8_t* text, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint8_t b = text[i];
    if (need_ == 0) {
      if (b < 0x80) continue;
      start(b);
      continue;
    }
    if (b < low_ || b > high_) {
      // The sequence broke off: its start is a stray byte, this byte starts anew.
      ++stray_;
      need_ = 0;
      start(b);
      continue;
    }
    low_ = 0x80;
    high_ = 0xBF;
    if (--need_ == 0) ++sequences_;
  }
}

void Utf8Tally::finish() {
  if (need_ > 0) ++stray_;
  need_ = 0;
}

bool is_valid_utf8(const std::uint8_t* text, std::size_t n, bool* multi_byte) {
  Utf8Check check;
  check.feed(text, n);
  if (multi_byte) *multi_byte = check.multi_byte();
  return check.valid();
}

namespace {

// One decoded character: its value and length; length 0 when the bytes
// end before the sequence does, value 0 for a malformed byte (length 1).
struct Decoded {
  char32_t c = 0;
  std::size_t length = 0;
};

Decoded decode(const std::uint8_t* s, std::size_t n) {
  const std::uint8_t b = s[0];
  if (b < 0x80) return {b, 1};
  int need;
  char32_t c;
  if (b >= 0xC2 && b <= 0xDF) { need = 1; c = b & 0x1F; }
  else if (b >= 0xE0 && b <= 0xEF) { need = 2; c = b & 0x0F; }
  else if (b >= 0xF0 && b <= 0xF4) { need = 3; c = b & 0x07; }
  else return {0, 1};
  for (int k = 1; k <= need; ++k) {
    // Length 0 is reported only if the bytes present are all continuation bytes; a wrong one
    // before the cut gives length 1, so decoding resumes at the next byte.
    if (static_cast<std::size_t>(k) >= n) return {0, 0};
    if ((s[k] & 0xC0) != 0x80) return {0, 1};
    c = (c << 6) | (s[k] & 0x3F);
  }
  const char32_t least = need == 1 ? 0x80 : need == 2 ? 0x800 : 0x10000;
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {0, 1};
  return {c, static_cast<std::size_t>(need) + 1};
}

bool is_leading(char32_t c) { return c >= 0x1100 && c <= 0x1112; }
bool is_vowel(char32_t c) { return c >= 0x1161 && c <= 0x1175; }
bool is_trailing(char32_t c) { return c >= 0x11A8 && c <= 0x11C2; }

// The fillers that stand for a missing leading consonant or vowel, as the
// editor writes a syllable it holds without one (a vowel typed first).
constexpr char32_t LEADING_FILLER = 0x115F, VOWEL_FILLER = 0x1160;

// The Johab code of conjoining jamo with a filler among them: the fill
// field where the filler stands.
std::uint16_t johab_of_jamo(char32_t leading, char32_t vowel, char32_t trailing) {
  using johab_hangul_detail::final_field;
  using johab_hangul_detail::kMedialField;
  const unsigned initial = leading == LEADING_FILLER ? 1 : leading - 0x1100 + 2;
  const unsigned medial = vowel == VOWEL_FILLER ? 2 : kMedialField[vowel - 0x1161];
  const unsigned final = final_field(trailing == 0 ? 0 : trailing - 0x11A7);
  return static_cast<std::uint16_t>(0x8000 | initial << 10 | medial << 5 | final);
}

void put_code(std::uint8_t* out, std::size_t& length, std::uint16_t code) {
  out[length++] = static_cast<std::uint8_t>(code >> 8);
  out[length++] = static_cast<std::uint8_t>(code & 0xFF);
}

// The precomposed syllable of three UTF-8 bytes (EA B0 80 .. ED 9E A3), or 0.
char32_t syllable_of_utf8(const std::uint8_t* s) {
  if (s[0] < 0xEA || s[0] > 0xED || (s[1] & 0xC0) != 0x80 || (s[2] & 0xC0) != 0x80) return 0;
  const char32_t c = (s[0] & 0x0F) << 12 | (s[1] & 0x3F) << 6 | (s[2] & 0x3F);
  return c >= 0xAC00 && c <= 0xD7A3 ? c : 0;
}

// The 11172 precomposed syllables' Johab codes, from U+AC00.
constexpr std::array<std::uint16_t, 11172> JOHAB_OF_SYLLABLE = [] {
  std::array<std::uint16_t, 11172> t{};
  for (char32_t c = 0; c < t.size(); ++c) t[c] = johab_of_hangul(0xAC00 + c);
  return t;
}();

// The precomposed syllable of each Johab code with an initial and a vowel
// (indexed by the code's 15 low bits; 0 for every other code).
constexpr std::array<char16_t, 0x8000> SYLLABLE_OF_JOHAB = [] {
  std::array<char16_t, 0x8000> t{};
  for (char32_t c = 0; c < JOHAB_OF_SYLLABLE.size(); ++c) t[JOHAB_OF_SYLLABLE[c] & 0x7FFF] = static_cast<char16_t>(0xAC00 + c);
  return t;
}();

char32_t syllable_of_johab(std::uint16_t code) { return code & 0x8000 ? SYLLABLE_OF_JOHAB[code & 0x7FFF] : 0; }

// True when the Johab code (lead byte high) is written back as exactly the
// n bytes at s.
bool gives_back(std::uint16_t code, const std::uint8_t* s, std::size_t n) {
  std::string back;
  for (const char32_t c : johab_to_display_text(static_cast<std::uint8_t>(code >> 8), code & 0xFF))
    append_utf8(back, c);
  return back.size() == n && back.compare(0, n, reinterpret_cast<const char*>(s), n) == 0;
}

// Puts c (0 for the malformed byte at s) as a foreign character, or as the
// stand-in when there is no table or the table is full.
void put_unheld(Utf8Converted& r, std::uint8_t* out, char32_t c, const std::uint8_t* s, ForeignChars* foreign) {
  const std::uint16_t code = foreign ? foreign->code_of(c == 0 ? FOREIGN_BYTE + *s : c) : 0;
  if (code != 0) {
    put_code(out, r.length, code);
  } else {
    put_code(out, r.length, johab_of_unicode(UTF8_STAND_IN));
    ++r.stand_ins;
  }
}

}  // namespace

Utf8Converted utf8_to_johab(const std::uint8_t* text, std::size_t n, std::uint8_t* out, bool more,
                            ForeignChars* foreign) {
  Utf8Converted r;
  std::size_t i = 0;
  while (i < n) {
    // ASCII runs and precomposed syllables, most of real text, go straight.
    if (text[i] < 0x80) {
      // Most runs between Korean words are a blank or two.
      const std::size_t end = ascii_run_end(text, i, n);
      if (end - i <= 8) {
        while (i < end) out[r.length++] = text[i++];
      } else {
        std::memcpy(out + r.length, text + i, end - i);
        r.length += end - i;
        i = end;
      }
      continue;
    }
    if (i + 3 <= n) {
      if (const char32_t syllable = syllable_of_utf8(text + i)) {
        put_code(out, r.length, JOHAB_OF_SYLLABLE[syllable - 0xAC00]);
        i += 3;
        continue;
      }
    }
    const Decoded d = decode(text + i, n - i);
    if (d.length == 0) {
      if (more) break;  // the rest comes with the next piece
      if (!foreign) {
        put_unheld(r, out, 0, text + i, nullptr);
        i = n;
        break;
      }
      // A sequence cut by the end of the text: each of its bytes as itself.
      for (; i < n; ++i) put_unheld(r, out, 0, text + i, foreign);
      break;
    }
    if (d.c < 0x80 && d.length == 1 && text[i] < 0x80) {
      out[r.length++] = text[i];
      i += 1;
      continue;
    }
    if (is_leading(d.c) || d.c == LEADING_FILLER) {
      // A leading consonant, a vowel and perhaps a trailing consonant make
      // one precomposed syllable; with a filler for either, the syllable
      // the editor holds without it.
      const Decoded v = i + d.length < n ? decode(text + i + d.length, n - i - d.length) : Decoded{};
      if (v.length == 0 && more && i + d.length >= n) break;
      if (is_vowel(v.c) || v.c == VOWEL_FILLER) {
        const std::size_t after = i + d.length + v.length;
        const Decoded t = after < n ? decode(text + after, n - after) : Decoded{};
        if (t.length == 0 && more) break;
        const char32_t trailing = is_trailing(t.c) ? t.c : 0;
        const std::size_t used = d.length + v.length + (trailing ? t.length : 0);
        std::uint16_t code;
        if (is_leading(d.c) && is_vowel(v.c)) {
          char32_t syllable = 0xAC00 + ((d.c - 0x1100) * 21 + (v.c - 0x1161)) * 28;
          if (trailing) syllable += trailing - 0x11A7;
          code = johab_of_unicode(syllable);
        } else {
          code = johab_of_jamo(d.c, v.c, trailing);
        }
        // Kept as jamo when the code would be written back otherwise (as
        // a precomposed syllable).
        if (!foreign || gives_back(code, text + i, used)) {
          put_code(out, r.length, code);
          i += used;
          continue;
        }
      }
    }
    const std::uint16_t code = d.c == 0 ? 0 : johab_of_unicode(d.c);
    // (A precomposed syllable always comes back as itself: no need to look.)
    const bool syllable = d.c >= 0xAC00 && d.c <= 0xD7A3;
    if (code != 0 && (!foreign || syllable || gives_back(code, text + i, d.length))) put_code(out, r.length, code);
    else put_unheld(r, out, d.c, text + i, foreign);
    i += d.length;
  }
  r.consumed = i;
  return r;
}

void johab_to_utf8(std::string_view johab, std::string& out, const ForeignChars* foreign) {
  const auto* s = reinterpret_cast<const std::uint8_t*>(johab.data());
  const std::size_t n = johab.size();
  // ASCII and precomposed syllables go through a buffer of this call's own,
  // appended to out when it fills and at the end.
  constexpr std::size_t ROOM = 512;
  char buffer[ROOM + 3];
  std::size_t used = 0;
  const auto flush = [&] {
    out.append(buffer, used);
    used = 0;
  };
  std::size_t i = 0;
  while (i < n) {
    if (used + 3 > ROOM) flush();
    if (s[i] < 0x80) {
      const std::size_t end = std::min(ascii_run_end(s, i, n), i + (ROOM - used));
      std::memcpy(buffer + used, s + i, end - i);
      used += end - i;
      i = end;
    } else if (const char32_t syllable =
                   i + 1 < n ? syllable_of_johab(static_cast<std::uint16_t>(s[i] << 8 | s[i + 1])) : 0) {
      buffer[used++] = static_cast<char>(0xE0 | syllable >> 12);
      buffer[used++] = static_cast<char>(0x80 | ((syllable >> 6) & 0x3F));
      buffer[used++] = static_cast<char>(0x80 | (syllable & 0x3F));
      i += 2;
    } else if (i + 1 < n && is_foreign_lead(s[i])) {
      flush();
      const char32_t c = foreign ? foreign->char_of(s[i], s[i + 1]) : 0;
      append_foreign_char(out, c != 0 ? c : UTF8_STAND_IN);
      i += 2;
    } else if (i + 1 < n) {
      // All the code holds: a syllable without a vowel or leading
      // consonant comes as its jamo in sequence.
      flush();
      for (const char32_t c : johab_to_display_text(s[i], s[i + 1])) append_utf8(out, c);
      i += 2;
    } else {
      // A lead byte alone at the end has no character.
      flush();
      append_utf8(out, kNoCharacter);
      ++i;
    }
  }
  flush();
}

}  // namespace bom
