#pragma once
// Bitmaps as the builders handle them: a 16x16 glyph as 16 rows of 16 bits
// (bit 15 the leftmost pixel), an 8x16 glyph as 16 bytes (bit 7 leftmost).
// Both convert to the editor's byte layout: 32 bytes, two per row, left byte
// first; or 16 bytes, one per row.

#include <array>
#include <bit>
#include <cstdint>

namespace fontgen {

struct Wide {
  std::array<std::uint16_t, 16> rows{};

  bool pixel(int x, int y) const { return (rows[y] >> (15 - x)) & 1; }
  void set(int x, int y) { rows[y] |= static_cast<std::uint16_t>(0x8000u >> x); }
  Wide operator|(const Wide& o) const {
    Wide r;
    for (int y = 0; y < 16; ++y) r.rows[y] = rows[y] | o.rows[y];
    return r;
  }
  bool operator==(const Wide&) const = default;

  void to_bytes(std::uint8_t* out) const {
    for (int y = 0; y < 16; ++y) {
      out[2 * y] = static_cast<std::uint8_t>(rows[y] >> 8);
      out[2 * y + 1] = static_cast<std::uint8_t>(rows[y]);
    }
  }
  static Wide from_bytes(const std::uint8_t* in) {
    Wide g;
    for (int y = 0; y < 16; ++y) g.rows[y] = static_cast<std::uint16_t>((in[2 * y] << 8) | in[2 * y + 1]);
    return g;
  }
};

struct Narrow {
  std::array<std::uint8_t, 16> rows{};

  bool pixel(int x, int y) const { return (rows[y] >> (7 - x)) & 1; }
  void set(int x, int y) { rows[y] |= static_cast<std::uint8_t>(0x80u >> x); }
};

// Pixels in which two glyphs differ.
inline int difference(const Wide& a, const Wide& b) {
  int n = 0;
  for (int y = 0; y < 16; ++y) n += std::popcount(static_cast<unsigned>(a.rows[y] ^ b.rows[y]));
  return n;
}

}  // namespace fontgen
