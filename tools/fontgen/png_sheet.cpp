/*
 * Expands glyphs or a cell picture to one grey byte per pixel, 0 for ink and 255 for paper, and
 * saves the result as PNG. Sheet::write and write_picture_png each build the whole image in memory
 * and hand it to write_gray_png, which alone talks to libpng.
 */
#include "png_sheet.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace fontgen {

void Sheet::add(const Narrow& g) {
  Wide w;
  // The high byte holds the left eight pixels of a wide row.
  for (int y = 0; y < 16; ++y) w.rows[y] = static_cast<std::uint16_t>(g.rows[y] << 8);
  glyphs_.push_back(w);
}

void Sheet::write(const std::string& path) const {
  // One grey pixel on each side of a glyph: at scale 2 a cell is 34 pixels.
  const int cell = 16 * scale_ + 2;
  // Rounded up, so 33 glyphs in 16 columns take 3 rows.
  const int rows = (static_cast<int>(glyphs_.size()) + columns_ - 1) / columns_;
  // An empty sheet still gets one row, as a PNG cannot have zero height.
  const int width = columns_ * cell, height = std::max(1, rows) * cell;
  std::vector<unsigned char> image(static_cast<std::size_t>(width) * height, 160);  // grey gaps
  for (std::size_t n = 0; n < glyphs_.size(); ++n) {
    const int x0 = static_cast<int>(n % columns_) * cell + 1, y0 = static_cast<int>(n / columns_) * cell + 1;
    for (int y = 0; y < 16 * scale_; ++y)
      for (int x = 0; x < 16 * scale_; ++x)
        image[(y0 + y) * width + x0 + x] = glyphs_[n].pixel(x / scale_, y / scale_) ? 0 : 255;
  }
  write_gray_png(path, width, height, image);
}

void write_gray_png(const std::string& path, int width, int height, const std::vector<unsigned char>& image) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) throw std::runtime_error("cannot write " + path);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports errors by jumping back here, so this must come before the calls that write. The
  // structures and the file are released before the throw.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(out);
    throw std::runtime_error("cannot write " + path);
  }
  png_init_io(png, out);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y)
    png_write_row(png, const_cast<png_bytep>(&image[static_cast<std::size_t>(y) * width]));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(out);
}

void write_picture_png(const Picture& picture, const std::string& path, int scale) {
  const int width = picture.width() * scale, height = picture.height() * scale;
  std::vector<unsigned char> image(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image[static_cast<std::size_t>(y) * width + x] = picture.pixel(x / scale, y / scale) ? 0 : 255;
  write_gray_png(path, width, height, image);
}

}  // namespace fontgen
