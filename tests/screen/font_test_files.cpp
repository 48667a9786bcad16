/*
 * Creates a temporary directory for a test, writes byte images into it and removes it again when
 * the FontDir goes out of scope. The font builders return zeroed images in which each piece or
 * glyph holds only its own number, stored by mark() high byte first, the order mark_at() reads
 * back.
 */
#include "font_test_files.h"

#include <fstream>
#include <random>
#include <stdexcept>

namespace bom::test {

namespace {

void mark(std::vector<std::uint8_t>& bytes, std::size_t piece_at, int at, unsigned value) {
  bytes.at(piece_at + at) = static_cast<std::uint8_t>(value >> 8);
  bytes.at(piece_at + at + 1) = static_cast<std::uint8_t>(value);
}

}  // namespace

FontDir::FontDir() {
  std::random_device random;
  dir_ = std::filesystem::temp_directory_path() / ("bom_fonts_" + std::to_string(random()));
  std::filesystem::create_directories(dir_);
}

FontDir::~FontDir() {
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

std::string FontDir::write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
  const std::string p = path(name);
  std::ofstream out(p, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + p);
  return p;
}

std::vector<std::uint8_t> marked_piece_font(int initial_sets) {
  const std::size_t initial_bytes = initial_sets * 640;
  std::vector<std::uint8_t> bytes(initial_bytes + 6400, 0);
  for (int s = 0; s < initial_sets; ++s)
    for (int i = 0; i < 20; ++i) mark(bytes, s * 640 + i * 32, 0, 1000 + 100 * s + i);
  for (int t = 0; t < 4; ++t)
    for (int m = 0; m < 22; ++m) mark(bytes, initial_bytes + t * 704 + m * 32, 2, 2000 + 100 * t + m);
  // Finals begin 32 bytes after the four medial sets (4 * 704 + 32 = 2848). Sets are 896 bytes
  // apart, room for 28 pieces, but 27 are marked; the last one ends at 2848 + 3 * 896 + 864 =
  // 6400, exactly the end of the image.
  for (int k = 0; k < 4; ++k)
    for (int p = 0; p < 27; ++p) mark(bytes, initial_bytes + 2848 + k * 896 + p * 32, 4, 3000 + 100 * k + p);
  return bytes;
}

std::vector<std::uint8_t> marked_composed_font() {
  std::vector<std::uint8_t> bytes(29184, 0);
  for (int g = 0; g < 912; ++g) mark(bytes, g * 32, 0, g + 1);
  return bytes;
}

}  // namespace bom::test
