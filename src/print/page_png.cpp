/*
 * Packs a page's ink into 1-bit grey rows for libpng to write, and turns a PNG back into one ink
 * byte per pixel. The path overload only creates the file; the descriptor overload takes it over
 * and closes it. Reading uses libpng's simplified API, which returns failures instead of jumping.
 */
#include "print/page_png.h"

#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace bom {

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

bool write_page_png(const PreviewPage& page, const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  return fd >= 0 && write_page_png(page, fd);
}

bool write_page_png(const PreviewPage& page, int fd) {
  File file(fdopen(fd, "wb"));
  if (!file) {
    ::close(fd);
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  std::vector<png_byte> row(static_cast<std::size_t>(page.width + 7) / 8);
  // libpng errors jump back here; row is built beforehand, so the jump skips no destructor.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(page.width), static_cast<png_uint_32>(page.height), 1,
               PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // PNG stores dots per metre, rounded here: 360 dpi gives 14173.
  const png_uint_32 dots_per_metre = static_cast<png_uint_32>(page.dpi / 0.0254 + 0.5);
  png_set_pHYs(png, info, dots_per_metre, dots_per_metre, PNG_RESOLUTION_METER);
  png_write_info(png, info);
  for (int y = 0; y < page.height; ++y) {
    // Rows start white and ink clears bits, leftmost pixel highest: x = 10 clears 0x20 in byte 1.
    std::fill(row.begin(), row.end(), 0xFF);
    for (int x = 0; x < page.width; ++x)
      if (page.inked(x, y)) row[x / 8] &= static_cast<png_byte>(~(0x80 >> (x % 8)));
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Closing flushes buffered data, so a write error may first show here; release() prevents a
  // second close.
  return std::fclose(file.release()) == 0;
}

std::optional<PreviewPage> read_page_png(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
  image.format = PNG_FORMAT_GRAY;
  std::vector<png_byte> grey(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, grey.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  PreviewPage page;
  page.width = static_cast<int>(image.width);
  page.height = static_cast<int>(image.height);
  page.ink.resize(grey.size());
  // Greys 0 to 127 become ink, 128 to 255 paper.
  for (std::size_t i = 0; i < grey.size(); ++i) page.ink[i] = grey[i] < 0x80;
  return page;
}

}  // namespace bom
