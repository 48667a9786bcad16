/*
 * Writes the screen as a grey PNG through libpng, one row at a time, and frees libpng's structs
 * and the file on each way out.
 */
#include "mem/screen_png.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace bom {

bool write_screen_png(const PixelScreen& screen, const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    std::fclose(file);
    return false;
  }
  std::vector<png_byte> row(SCREEN_WIDTH);
  // With no error handlers given, libpng reports a failure by jumping back here. The row buffer is
  // declared before this point so that it is still released on that path.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, SCREEN_WIDTH, SCREEN_HEIGHT, 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int py = 0; py < SCREEN_HEIGHT; ++py) {
    for (int px = 0; px < SCREEN_WIDTH; ++px) row[px] = screen.pixel(px, py) ? 0xFF : 0x00;
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Closing flushes the last buffered bytes, so a full disk may show only here.
  return std::fclose(file) == 0;
}

}  // namespace bom
