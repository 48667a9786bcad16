#pragma once
// Contact sheets of glyphs as PNG pictures, for a person to look at.

#include <string>
#include <vector>

#include "glyph.h"
#include "picture.h"

namespace fontgen {

class Sheet {
 public:
  // columns glyphs of 16x16 per row, each drawn scale times, with a gap.
  Sheet(int columns, int scale) : columns_(columns), scale_(scale) {}
  void add(const Wide& g) { glyphs_.push_back(g); }
  void add(const Narrow& g);  // drawn in the left half of a cell
  void write(const std::string& path) const;

 private:
  int columns_, scale_;
  std::vector<Wide> glyphs_;
};

// 8-bit grey pictures, row by row.
void write_gray_png(const std::string& path, int width, int height, const std::vector<unsigned char>& image);
// A cell picture, black on white.
void write_picture_png(const Picture& picture, const std::string& path, int scale);

}  // namespace fontgen
