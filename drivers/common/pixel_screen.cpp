/*
 * Keeps the picture as an array of cells that drawing, scrolling, shading and copying change in
 * place. Rectangle operations that change the screen first clip their corners and return early
 * when nothing is left, while glyph and cursor calls test a single cell. A call that gets past
 * those tests raises the generation counter, even if the pixels end up the same, so a viewer can
 * compare it with the last value it saw. Saving leaves the counter alone.
 */
#include "common/pixel_screen.h"

#include <algorithm>
#include <cstring>

namespace bom {

namespace {

// The halftone laid over shaded pixels: a checkerboard, lighter than the
// dark background and leaving lit pixels lit.
constexpr std::uint8_t halftone(int pixel_row) { return pixel_row % 2 ? 0x55 : 0xAA; }

}  // namespace

CellRect clip_to_screen(int x1, int y1, int x2, int y2) {
  return {std::max(x1, 0), std::max(y1, 0), std::min(x2, SCREEN_COLUMNS - 1),
          std::min(y2, SCREEN_ROWS - 1)};
}

PixelScreen::PixelScreen() { clear(); }

void PixelScreen::clear() {
  std::memset(cells_, 0, sizeof cells_);
  ++generation_;
}

void PixelScreen::put_glyph(int x, int y, const std::uint8_t glyph[16], bool reverse) {
  if (!on_screen(x, y)) return;
  const std::uint8_t mask = reverse ? 0xFF : 0x00;
  for (int row = 0; row < CELL_BYTES; ++row) cells_[y][x][row] = glyph[row] ^ mask;
  ++generation_;
}

void PixelScreen::put_wide_glyph(int x, int y, const std::uint8_t glyph[32], bool reverse) {
  std::uint8_t left[16], right[16];
  for (int row = 0; row < 16; ++row) {
    left[row] = glyph[2 * row];
    right[row] = glyph[2 * row + 1];
  }
  put_glyph(x, y, left, reverse);
  if (x < SCREEN_COLUMNS - 1) put_glyph(x + 1, y, right, reverse);
}

void PixelScreen::invert_cursor(int x, int y, int first_row) {
  if (!on_screen(x, y)) return;
  // XOR makes a second call with the same arguments take the cursor away again; a first_row of 14
  // flips rows 14 and 15.
  for (int row = std::max(first_row, 0); row < CELL_BYTES; ++row) cells_[y][x][row] ^= 0xFF;
  ++generation_;
}

void PixelScreen::scroll_up(int x1, int y1, int x2, int y2) {
  const CellRect r = clip_to_screen(x1, y1, x2, y2);
  if (r.empty()) return;
  const std::size_t bytes = static_cast<std::size_t>(r.x2 - r.x1 + 1) * CELL_BYTES;
  // Going downwards copies each row before it is overwritten; row r.y2 keeps its old content until
  // something else draws there.
  for (int y = r.y1; y < r.y2; ++y) std::memmove(cells_[y][r.x1], cells_[y + 1][r.x1], bytes);
  ++generation_;
}

void PixelScreen::save_area(int x1, int y1, int x2, int y2, std::uint8_t* buffer) const {
  if (x1 > x2 || y1 > y2 || !buffer) return;
  std::uint8_t* out = buffer;
  // The buffer covers the unclipped rectangle, and 64-bit counters keep the loops from overflowing
  // when x2 or y2 is the largest int.
  for (long long y = y1; y <= y2; ++y) {
    for (long long x = x1; x <= x2; ++x, out += CELL_BYTES) {
      if (on_screen(static_cast<int>(x), static_cast<int>(y)))
        std::memcpy(out, cells_[y][x], CELL_BYTES);
      else
        std::memset(out, 0, CELL_BYTES);
    }
  }
}

void PixelScreen::restore_area(int x1, int y1, int x2, int y2, const std::uint8_t* buffer) {
  if (x1 > x2 || y1 > y2 || !buffer) return;
  const long long width = static_cast<long long>(x2) - x1 + 1;
  const CellRect r = clip_to_screen(x1, y1, x2, y2);
  if (r.empty()) return;
  for (int y = r.y1; y <= r.y2; ++y) {
    // The offset counts from the unclipped corner: with x1 = -2, x2 = 3 and y1 = 0 the width is 6,
    // so row 1 starts at cell 6 + 2 = 8, byte 128.
    const std::uint8_t* in = buffer + ((y - y1) * width + (r.x1 - x1)) * CELL_BYTES;
    std::memcpy(cells_[y][r.x1], in, static_cast<std::size_t>(r.x2 - r.x1 + 1) * CELL_BYTES);
  }
  ++generation_;
}

void PixelScreen::invert_area(int x1, int y1, int x2, int y2) {
  const CellRect r = clip_to_screen(x1, y1, x2, y2);
  if (r.empty()) return;
  for (int y = r.y1; y <= r.y2; ++y)
    for (int x = r.x1; x <= r.x2; ++x)
      for (int row = 0; row < CELL_BYTES; ++row) cells_[y][x][row] ^= 0xFF;
  ++generation_;
}

void PixelScreen::clear_area(int x1, int y1, int x2, int y2, bool reverse) {
  const CellRect r = clip_to_screen(x1, y1, x2, y2);
  if (r.empty()) return;
  for (int y = r.y1; y <= r.y2; ++y)
    std::memset(cells_[y][r.x1], reverse ? 0xFF : 0x00,
                static_cast<std::size_t>(r.x2 - r.x1 + 1) * CELL_BYTES);
  ++generation_;
}

void PixelScreen::shade_area(int x1, int y1, int x2, int y2, ShadowPart part) {
  const CellRect r = clip_to_screen(x1, y1, x2, y2);
  if (r.empty()) return;
  // kTopHalf shades rows 0 to 7, kBottomHalf rows 8 to 15, kWholeCell all 16.
  const int first = part == ShadowPart::kBottomHalf ? CELL_HEIGHT / 2 : 0;
  const int last = part == ShadowPart::kTopHalf ? CELL_HEIGHT / 2 : CELL_HEIGHT;
  for (int y = r.y1; y <= r.y2; ++y)
    for (int x = r.x1; x <= r.x2; ++x)
      for (int row = first; row < last; ++row) cells_[y][x][row] |= halftone(row);
  ++generation_;
}

}  // namespace bom
