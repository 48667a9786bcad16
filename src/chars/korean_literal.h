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

#include "chars/johab_hangul.h"

namespace bom {

namespace johab_literal_detail {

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
  const std::uint16_t code = johab_of_hangul(cp);
  if (code == 0) throw "only ASCII and Hangul may appear in a Korean literal";
  return code;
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
