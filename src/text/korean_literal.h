#pragma once
// The program's Korean texts are written in the source as UTF-8 and held as
// Johab bytes. The literal operator _j converts at compile time:
//
//   constexpr auto kPrompt = "화일 이름: "_j;   // Johab bytes, NUL-terminated
//
// Only ASCII, Hangul syllables (U+AC00..U+D7A3) and compatibility jamo
// (U+3131..U+3163) are accepted; anything else fails to compile.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace bom {

namespace johab_literal_detail {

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

struct Decoded {
  char32_t cp;
  std::size_t length;
};

constexpr Decoded decode_utf8(const char* s, std::size_t n, std::size_t i) {
  unsigned char b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) return {b, 1};
  if ((b & 0xE0) == 0xC0 && i + 1 < n)
    return {static_cast<char32_t>(((b & 0x1F) << 6) | (s[i + 1] & 0x3F)), 2};
  if ((b & 0xF0) == 0xE0 && i + 2 < n)
    return {static_cast<char32_t>(((b & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F)), 3};
  throw "unsupported UTF-8 sequence in a Korean literal";
}

// The Johab code (big-endian value) of a Hangul code point.
constexpr std::uint16_t johab_of(char32_t cp) {
  if (cp >= 0xAC00 && cp <= 0xD7A3) {
    unsigned index = cp - 0xAC00;
    unsigned l = index / (21 * 28), v = (index / 28) % 21, t = index % 28;
    return static_cast<std::uint16_t>(0x8000 | ((l + 2) << 10) | (kMedialField[v] << 5) | final_field(t));
  }
  if (cp >= 0x3131 && cp <= 0x314E) return kConsonantCode[cp - 0x3131];
  if (cp >= 0x314F && cp <= 0x3163)
    return static_cast<std::uint16_t>(0x8000 | (1 << 10) | (kMedialField[cp - 0x314F] << 5) | 1);
  throw "only ASCII and Hangul may appear in a Korean literal";
}

template <std::size_t N>
struct Utf8Text {
  char bytes[N]{};
  constexpr Utf8Text(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) bytes[i] = s[i];
  }
};

template <std::size_t N>
constexpr std::size_t johab_length(const Utf8Text<N>& t) {
  std::size_t out = 0;
  for (std::size_t i = 0; i + 1 < N;) {
    Decoded d = decode_utf8(t.bytes, N - 1, i);
    out += d.cp < 0x80 ? 1 : 2;
    i += d.length;
  }
  return out;
}

}  // namespace johab_literal_detail

// A Korean text in Johab, NUL-terminated, usable as a string_view or C string.
template <std::size_t Length>
struct JohabText {
  std::array<char, Length + 1> bytes{};
  constexpr std::size_t size() const { return Length; }
  constexpr const char* c_str() const { return bytes.data(); }
  constexpr std::string_view view() const { return {bytes.data(), Length}; }
  constexpr operator std::string_view() const { return view(); }
  const std::uint8_t* data() const { return reinterpret_cast<const std::uint8_t*>(bytes.data()); }
};

template <johab_literal_detail::Utf8Text T>
consteval auto operator""_j() {
  using namespace johab_literal_detail;
  constexpr std::size_t n = sizeof(T.bytes);
  JohabText<johab_length(T)> out;
  std::size_t o = 0;
  for (std::size_t i = 0; i + 1 < n;) {
    Decoded d = decode_utf8(T.bytes, n - 1, i);
    if (d.cp < 0x80) {
      out.bytes[o++] = static_cast<char>(d.cp);
    } else {
      std::uint16_t code = johab_of(d.cp);
      out.bytes[o++] = static_cast<char>(code >> 8);
      out.bytes[o++] = static_cast<char>(code & 0xFF);
    }
    i += d.length;
  }
  out.bytes[o] = 0;
  return out;
}

}  // namespace bom
