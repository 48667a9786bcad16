/*
 * Keeps a grid of code, kind and attributes beside the pixels. The driver sends each drawing call
 * here with the arguments it gave the pixel drawing, and coordinates off the screen are ignored or
 * clipped. Saving an area files a copy of its cells under the buffer's address, position and
 * pixels, and restoring looks for that record before it falls back to guessing from the pixels. So
 * a picture must have its pixels in the buffer before save_area is called here.
 */
#include "mem/cell_shadow.h"

#include <algorithm>
#include <cstring>

namespace bom {

namespace {

std::uint8_t reverse_attribute(bool reverse) { return reverse ? BOM_MEM_ATTR_REVERSE : 0; }

bool all_bytes(const std::uint8_t* bytes, std::uint8_t value) {
  for (int i = 0; i < CELL_BYTES; ++i)
    if (bytes[i] != value) return false;
  return true;
}

// Saved areas larger than this (only possible with odd arguments) keep no cells.
constexpr long long kMaxRememberedCells = 4LL * SCREEN_COLUMNS * SCREEN_ROWS;

}  // namespace

// Leaves the saved areas alone, so a picture saved before a clear can still bring its cells back.
void CellShadow::clear() {
  for (auto& row : cells_)
    for (auto& c : row) c = BomMemCell{0x20, BOM_MEM_CELL_BLANK, 0};
}

void CellShadow::put_char(int x, int y, std::uint8_t code, bool reverse) {
  if (!PixelScreen::on_screen(x, y)) return;
  cells_[y][x] = BomMemCell{code, BOM_MEM_CELL_SINGLE, reverse_attribute(reverse)};
}

// Each half is checked on its own: at column 79 only the left half is stored, at column -1 only
// the right. Both halves carry the same code, which lets screen_text tell a whole character from
// two unrelated halves.
void CellShadow::put_wide_char(int x, int y, std::uint16_t code, bool reverse) {
  if (PixelScreen::on_screen(x, y))
    cells_[y][x] = BomMemCell{code, BOM_MEM_CELL_WIDE_LEFT, reverse_attribute(reverse)};
  if (PixelScreen::on_screen(x + 1, y))
    cells_[y][x + 1] = BomMemCell{code, BOM_MEM_CELL_WIDE_RIGHT, reverse_attribute(reverse)};
}

// The bit flips, so a second call at the same cell takes the mark away again.
void CellShadow::toggle(int x, int y, std::uint8_t attribute) {
  if (PixelScreen::on_screen(x, y)) cells_[y][x].attributes ^= attribute;
}

void CellShadow::scroll_up(int x1, int y1, int x2, int y2) {
  const CellRect r = clip_to_screen(x1, y1, x2, y2);
  if (r.empty()) return;
  // Rows go top down so that each is read before it is overwritten. For rows 2 to 5, rows 2, 3 and
  // 4 take the cells of 3, 4 and 5, and row 5 keeps its own.
  for (int y = r.y1; y < r.y2; ++y)
    for (int x = r.x1; x <= r.x2; ++x) cells_[y][x] = cells_[y + 1][x];
}

void CellShadow::invert_area(int x1, int y1, int x2, int y2) {
  const CellRect r = clip_to_screen(x1, y1, x2, y2);
  if (r.empty()) return;
  for (int y = r.y1; y <= r.y2; ++y)
    for (int x = r.x1; x <= r.x2; ++x) cells_[y][x].attributes ^= BOM_MEM_ATTR_INVERTED;
}

void CellShadow::clear_area(int x1, int y1, int x2, int y2, bool reverse) {
  const CellRect r = clip_to_screen(x1, y1, x2, y2);
  if (r.empty()) return;
  for (int y = r.y1; y <= r.y2; ++y)
    for (int x = r.x1; x <= r.x2; ++x)
      cells_[y][x] = BomMemCell{0x20, BOM_MEM_CELL_BLANK, reverse_attribute(reverse)};
}

void CellShadow::shade_area(int x1, int y1, int x2, int y2) {
  const CellRect r = clip_to_screen(x1, y1, x2, y2);
  if (r.empty()) return;
  // Set with OR, not flipped, so overlapping shadows leave a cell shaded.
  for (int y = r.y1; y <= r.y2; ++y)
    for (int x = r.x1; x <= r.x2; ++x) cells_[y][x].attributes |= BOM_MEM_ATTR_SHADED;
}

void CellShadow::save_area(int x1, int y1, int x2, int y2, const std::uint8_t* buffer) {
  if (x1 > x2 || y1 > y2 || !buffer) return;
  const long long count = (static_cast<long long>(x2) - x1 + 1) * (static_cast<long long>(y2) - y1 + 1);
  // The old record for this buffer goes first, even when the new area is too large to remember, so
  // a reused buffer never has two records.
  std::erase_if(saved_, [&](const SavedArea& s) { return s.buffer == buffer; });
  if (count > kMaxRememberedCells) return;
  SavedArea area{buffer, x1, y1, x2, y2,
                 std::vector<std::uint8_t>(buffer, buffer + count * CELL_BYTES), {}};
  area.cells.reserve(count);
  for (long long y = y1; y <= y2; ++y)
    for (long long x = x1; x <= x2; ++x)
      area.cells.push_back(PixelScreen::on_screen(static_cast<int>(x), static_cast<int>(y))
                               ? cells_[y][x]
                               : BomMemCell{0x20, BOM_MEM_CELL_BLANK, 0});
  saved_.push_back(std::move(area));
  if (saved_.size() > kMaxSavedAreas) saved_.pop_front();
}

void CellShadow::restore_area(int x1, int y1, int x2, int y2, const std::uint8_t* buffer) {
  if (x1 > x2 || y1 > y2 || !buffer) return;
  const CellRect r = clip_to_screen(x1, y1, x2, y2);
  if (r.empty()) return;
  const long long width = static_cast<long long>(x2) - x1 + 1;
  const long long count = width * (static_cast<long long>(y2) - y1 + 1);
  const SavedArea* match = nullptr;
  for (const SavedArea& s : saved_) {
    // The coordinates are compared before the pixels: equal corners mean equal sizes, which keeps
    // memcmp inside the saved copy. The pixel test turns down a buffer that was changed since it
    // was saved.
    if (s.buffer == buffer && s.x1 == x1 && s.y1 == y1 && s.x2 == x2 && s.y2 == y2 &&
        std::memcmp(s.pixels.data(), buffer, count * CELL_BYTES) == 0) {
      match = &s;
      break;
    }
  }
  for (int y = r.y1; y <= r.y2; ++y) {
    for (int x = r.x1; x <= r.x2; ++x) {
      // The index counts from the unclipped corner, because the buffer also holds the cells off
      // the screen. With x1 = -2 and x2 = 7 the width is 10, so column 0 in the second row is 10 +
      // 2 = 12.
      const long long index = (y - y1) * width + (x - x1);
      if (match) {
        cells_[y][x] = match->cells[index];
        continue;
      }
      const std::uint8_t* pixels = buffer + index * CELL_BYTES;
      if (all_bytes(pixels, 0x00)) cells_[y][x] = BomMemCell{0x20, BOM_MEM_CELL_BLANK, 0};
      else if (all_bytes(pixels, 0xFF))
        cells_[y][x] = BomMemCell{0x20, BOM_MEM_CELL_BLANK, BOM_MEM_ATTR_REVERSE};
      else cells_[y][x] = BomMemCell{0, BOM_MEM_CELL_PICTURE, 0};
    }
  }
}

}  // namespace bom
