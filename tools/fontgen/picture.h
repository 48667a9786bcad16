#pragma once
// A picture of whole cells in the saved-area layout of the screen driver:
// 16 bytes per cell, cells row by row, each cell an 8x16 glyph.

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "glyph.h"

namespace fontgen {

class Picture {
 public:
  Picture(int columns, int rows) : columns_(columns), rows_(rows), bytes_(columns * rows * 16, 0) {}
  // A picture read back from its bytes (columns * rows * 16 of them).
  Picture(int columns, int rows, std::vector<std::uint8_t> bytes)
      : columns_(columns), rows_(rows), bytes_(std::move(bytes)) {}

  int width() const { return columns_ * 8; }
  int height() const { return rows_ * 16; }
  void set(int x, int y);  // pixel; outside the picture is ignored
  bool pixel(int x, int y) const;
  // A glyph with its top-left pixel at x, y, each pixel drawn scale times.
  void draw(const Wide& g, int x, int y, int scale = 1);
  void draw(const Narrow& g, int x, int y, int scale = 1);
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  int columns_, rows_;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace fontgen
