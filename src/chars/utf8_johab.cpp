#include "chars/utf8_johab.h"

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
      if (b == 0xF0) low_ = 0x90;
      if (b == 0xF4) high_ = 0x8F;
    } else {
      valid_ = false;
    }
  }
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
    if (static_cast<std::size_t>(k) >= n) return {0, 0};
    if ((s[k] & 0xC0) != 0x80) return {0, 1};
    c = (c << 6) | (s[k] & 0x3F);
  }
  const char32_t least = need == 1 ? 0x80 : need == 2 ? 0x800 : 0x10000;
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {0, 1};
  return {c, static_cast<std::size_t>(need) + 1};
}

bool is_leading(char32_t c) { return c >= 0x1100 && c <= 0x1112; }
// The fillers that stand for a missing initial or medial in conjoining jamo.
constexpr char32_t CHOSEONG_FILLER = 0x115F;
constexpr char32_t JUNGSEONG_FILLER = 0x1160;
constexpr unsigned FILL_INITIAL_FIELD = 1;
constexpr unsigned FILL_MEDIAL_FIELD = 2;
constexpr unsigned FILL_FINAL_FIELD = 1;
bool is_vowel(char32_t c) { return c >= 0x1161 && c <= 0x1175; }
bool is_trailing(char32_t c) { return c >= 0x11A8 && c <= 0x11C2; }

void put_code(std::uint8_t* out, std::size_t& length, std::uint16_t code) {
  out[length++] = static_cast<std::uint8_t>(code >> 8);
  out[length++] = static_cast<std::uint8_t>(code & 0xFF);
}

}  // namespace

Utf8Converted utf8_to_johab(const std::uint8_t* text, std::size_t n, std::uint8_t* out, bool more) {
  Utf8Converted r;
  const std::uint16_t stand_in = johab_of_unicode(UTF8_STAND_IN);
  std::size_t i = 0;
  while (i < n) {
    const Decoded d = decode(text + i, n - i);
    if (d.length == 0) {
      if (more) break;  // the rest comes with the next piece
      put_code(out, r.length, stand_in);
      ++r.stand_ins;
      i = n;
      break;
    }
    if (d.c < 0x80 && d.length == 1 && text[i] < 0x80) {
      out[r.length++] = text[i];
      i += 1;
      continue;
    }
    const bool filler_initial = d.c == CHOSEONG_FILLER;
    if (is_leading(d.c) || filler_initial) {
      // A leading consonant, a vowel and perhaps a trailing consonant make
      // one precomposed syllable.
      const Decoded v = i + d.length < n ? decode(text + i + d.length, n - i - d.length) : Decoded{};
      if (v.length == 0 && more && i + d.length >= n) break;
      const bool filler_medial = v.c == JUNGSEONG_FILLER && !filler_initial;
      if (is_vowel(v.c) || filler_medial) {
        const std::size_t after = i + d.length + v.length;
        const Decoded t = after < n ? decode(text + after, n - after) : Decoded{};
        if (t.length == 0 && more) break;
        std::size_t used = d.length + v.length;
        const unsigned final_index = is_trailing(t.c) ? static_cast<unsigned>(t.c - 0x11A7) : 0;
        if (final_index != 0) used += t.length;
        if (filler_initial || filler_medial) {
          // A syllable as typing leaves one (a vowel first, or no vowel):
          // its Johab code from the fields, as it was before it was written.
          using namespace johab_hangul_detail;
          const unsigned initial = filler_initial ? FILL_INITIAL_FIELD : static_cast<unsigned>(d.c - 0x1100 + 2);
          const unsigned medial = filler_medial ? FILL_MEDIAL_FIELD : kMedialField[v.c - 0x1161];
          put_code(out, r.length, static_cast<std::uint16_t>(0x8000 | initial << 10 | medial << 5 | final_field(final_index)));
          i += used;
          continue;
        }
        char32_t syllable = 0xAC00 + ((d.c - 0x1100) * 21 + (v.c - 0x1161)) * 28 + final_index;
        put_code(out, r.length, johab_of_unicode(syllable));
        i += used;
        continue;
      }
    }
    const std::uint16_t code = d.c == 0 ? 0 : johab_of_unicode(d.c);
    if (code != 0) {
      put_code(out, r.length, code);
    } else {
      put_code(out, r.length, stand_in);
      ++r.stand_ins;
    }
    i += d.length;
  }
  r.consumed = i;
  return r;
}

namespace {

// A Hangul code with a final but no initial or no medial (a syllable typed
// vowel first, or a consonant with a final): Unicode has no one character
// for it, so it goes out as conjoining jamo with the filler for the missing
// part, which read back give the same code. False for any other code.
bool append_partial_syllable(std::string& out, std::uint16_t code) {
  using namespace johab_hangul_detail;
  const unsigned lead = code >> 8;
  if (lead < 0x84 || lead > 0xD3) return false;
  const unsigned initial = (code >> 10) & 31, medial = (code >> 5) & 31, final = code & 31;
  const int t = final_of_field(final);
  if (final == FILL_FINAL_FIELD || t <= 0) return false;
  const int v = vowel_of_field(medial);
  if (initial == FILL_INITIAL_FIELD && v >= 0) {
    append_utf8(out, CHOSEONG_FILLER);
    append_utf8(out, 0x1161 + static_cast<char32_t>(v));
  } else if (initial >= 2 && initial <= 20 && medial == FILL_MEDIAL_FIELD) {
    append_utf8(out, 0x1100 + (initial - 2));
    append_utf8(out, JUNGSEONG_FILLER);
  } else {
    return false;
  }
  append_utf8(out, 0x11A7 + static_cast<char32_t>(t));
  return true;
}

}  // namespace

void johab_to_utf8(std::string_view johab, std::string& out) {
  const auto* s = reinterpret_cast<const std::uint8_t*>(johab.data());
  const std::size_t n = johab.size();
  std::size_t i = 0;
  while (i < n) {
    if (s[i] < 0x80) {
      out += static_cast<char>(s[i]);
      ++i;
    } else if (i + 1 < n) {
      if (!append_partial_syllable(out, static_cast<std::uint16_t>(s[i] << 8 | s[i + 1])))
        append_utf8(out, johab_to_unicode(s[i], s[i + 1]));
      i += 2;
    } else {
      // A lead byte alone at the end has no character.
      append_utf8(out, kNoCharacter);
      ++i;
    }
  }
}

}  // namespace bom
