#pragma once
// Font files for the loader tests, written into a fresh temporary directory.
// Each piece or glyph carries its own number in two bytes so a test can see
// which piece or glyph ended up where.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bom::test {

class FontDir {
 public:
  FontDir();
  ~FontDir();
  std::string write(const std::string& name, const std::vector<std::uint8_t>& bytes) const;
  std::string path(const std::string& name) const { return (dir_ / name).string(); }

 private:
  std::filesystem::path dir_;
};

// The number stored at byte `at` (two bytes, high first) of 32-byte glyph g.
inline unsigned mark_at(const std::uint8_t* font, int g, int at) {
  return font[g * 32 + at] << 8 | font[g * 32 + at + 1];
}

// Marks in bytes 0-1 (initial pieces: 1000 + 100 * set + index), 2-3
// (medial: 2000 + 100 * set + index) and 4-5 (final: 3000 + 100 * set +
// piece) of every piece of a font with the given number of initial sets.
std::vector<std::uint8_t> marked_piece_font(int initial_sets);

// 912 glyphs, glyph g marked g + 1 in bytes 0-1.
std::vector<std::uint8_t> marked_composed_font();

}  // namespace bom::test
