/*
 * Copies the driver's 80 by 30 screen into a ScreenShot and compares two such copies cell by cell.
 * Cells and pixels share one row-major index, so a cell and its pixel bytes are always judged
 * together. A shot that was never filled gives a message rather than an empty result, so a missing
 * capture cannot pass as a match.
 */
#include "e2e/screen_shot.h"

#include <cstdio>
#include <cstring>

namespace bom::test {

namespace {

constexpr int kColumns = 80, kRows = 30;
// 80 * 30 * 16 = 38400 bytes. The comparison takes 16 bytes from i * 16 for cell i: row 1, column
// 2 is cell 82, bytes 1312 to 1327.
constexpr std::size_t kPixelBytes = static_cast<std::size_t>(kColumns) * kRows * 16;
constexpr int kMostCellsListed = 40;

std::string cell_text(const BomMemCell& c) {
  char text[64];
  std::snprintf(text, sizeof text, "code %04X kind %u attributes %02X", c.code, c.kind, c.attributes);
  return text;
}

}  // namespace

bool ScreenShot::cursor_shown() const {
  for (const BomMemCell& c : cells) {
    if (c.attributes & (BOM_MEM_ATTR_LATIN_CURSOR | BOM_MEM_ATTR_HANGUL_CURSOR)) return true;
  }
  return false;
}

ScreenShot take_screen_shot(BomMemControl& mem) {
  ScreenShot shot;
  shot.cells.resize(static_cast<std::size_t>(kColumns) * kRows);
  for (int y = 0; y < kRows; ++y) {
    for (int x = 0; x < kColumns; ++x) mem.read_cell(x, y, &shot.cells[static_cast<std::size_t>(y) * kColumns + x]);
  }
  const std::uint8_t* pixels = mem.pixels();
  shot.pixels.assign(pixels, pixels + kPixelBytes);
  // The first call, without a buffer, only yields the length; the second is given one byte more,
  // the string's own terminator.
  shot.text.resize(mem.dump_text(nullptr, 0));
  mem.dump_text(shot.text.data(), shot.text.size() + 1);
  return shot;
}

std::string screen_differences(const ScreenShot& before, const ScreenShot& after) {
  if (!before.taken() || !after.taken()) return "a screen was never looked at";
  std::string out;
  int listed = 0, cells = 0, pixel_cells = 0;
  for (int y = 0; y < kRows; ++y) {
    for (int x = 0; x < kColumns; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * kColumns + x;
      const BomMemCell& b = before.cells[i];
      const BomMemCell& a = after.cells[i];
      const bool same_cell = b.code == a.code && b.kind == a.kind && b.attributes == a.attributes;
      const bool same_pixels = std::memcmp(&before.pixels[i * 16], &after.pixels[i * 16], 16) == 0;
      if (!same_pixels) ++pixel_cells;
      if (same_cell && same_pixels) continue;
      ++cells;
      // Cells past the fortieth are still counted for the total, just not described.
      if (listed++ < kMostCellsListed) {
        out += "row " + std::to_string(y) + " column " + std::to_string(x) + ": " + cell_text(b) + " -> " +
               cell_text(a) + (same_pixels ? "" : ", pixels differ") + "\n";
      }
    }
  }
  if (cells == 0) return {};
  out += std::to_string(cells) + " cells differ (" + std::to_string(pixel_cells) + " in their pixels)\n";
  out += "before:\n" + before.text + "\nafter:\n" + after.text;
  return out;
}

}  // namespace bom::test
