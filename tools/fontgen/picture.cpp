/*
 * Maps pixel coordinates onto the cell-ordered bytes, so glyphs can start at any pixel. Both draw
 * methods go through set, which clips at the edges and only turns bits on, so drawings overlay
 * each other.
 */
#include "picture.h"

namespace fontgen {

void Picture::set(int x, int y) {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return;
  // With 35 columns, pixel (10, 20) is bit 0x20 of byte (35 + 1) * 16 + 4 = 580.
  bytes_[((y / 16) * columns_ + x / 8) * 16 + y % 16] |= static_cast<std::uint8_t>(0x80u >> (x % 8));
}

bool Picture::pixel(int x, int y) const {
  return (bytes_[((y / 16) * columns_ + x / 8) * 16 + y % 16] >> (7 - x % 8)) & 1;
}

void Picture::draw(const Wide& g, int x, int y, int scale) {
  for (int gy = 0; gy < 16; ++gy)
    for (int gx = 0; gx < 16; ++gx)
      if (g.pixel(gx, gy))
        for (int k = 0; k < scale * scale; ++k) set(x + gx * scale + k % scale, y + gy * scale + k / scale);
}

void Picture::draw(const Narrow& g, int x, int y, int scale) {
  for (int gy = 0; gy < 16; ++gy)
    for (int gx = 0; gx < 8; ++gx)
      if (g.pixel(gx, gy))
        for (int k = 0; k < scale * scale; ++k) set(x + gx * scale + k % scale, y + gy * scale + k / scale);
}

}  // namespace fontgen
