#pragma once
// A monochrome screen of 80x30 cells of 8x16 pixels, kept in the glyph layout
// of the driver header (16 bytes per cell, one per pixel row, bit 7 leftmost),
// so that saving and restoring areas are plain copies. The pixel drivers (sdl,
// mem) draw through it and only differ in how they show it.
//
// Every operation clips to the screen: no argument can write outside it, and
// a rectangle with x1 > x2 or y1 > y2 draws nothing.

#include <cstdint>

namespace bom {

inline constexpr int SCREEN_COLUMNS = 80;
inline constexpr int SCREEN_ROWS = 30;
inline constexpr int CELL_WIDTH = 8;
inline constexpr int CELL_HEIGHT = 16;
inline constexpr int CELL_BYTES = 16;
inline constexpr int SCREEN_WIDTH = SCREEN_COLUMNS * CELL_WIDTH;   // 640
inline constexpr int SCREEN_HEIGHT = SCREEN_ROWS * CELL_HEIGHT;    // 480

// Pixel rows a cursor shape inverts inside its cell.
inline constexpr int LATIN_CURSOR_FIRST_ROW = 14;  // a 2-pixel underline
inline constexpr int HANGUL_CURSOR_FIRST_ROW = 0;  // the whole cell

// Which part of a cell a shadow entry shades: the shadow is the window
// moved 8 pixels right and 8 down, so the corner cell and the bottom row
// are shaded in one half only.
enum class ShadowPart { kWholeCell, kTopHalf, kBottomHalf };

class PixelScreen {
 public:
  PixelScreen();

  void clear();
  void put_glyph(int x, int y, const std::uint8_t glyph[16], bool reverse);
  // A 32-byte 16x16 glyph over cells x and x+1 (x+1 is clipped at the edge).
  void put_wide_glyph(int x, int y, const std::uint8_t glyph[32], bool reverse);
  void invert_cursor(int x, int y, int first_row);
  void scroll_up(int x1, int y1, int x2, int y2);
  // The buffer holds (x2-x1+1)*(y2-y1+1) cells in row-major order; cells off
  // the screen are saved as blanks and skipped when restoring.
  void save_area(int x1, int y1, int x2, int y2, std::uint8_t* buffer) const;
  void restore_area(int x1, int y1, int x2, int y2, const std::uint8_t* buffer);
  void invert_area(int x1, int y1, int x2, int y2);
  void clear_area(int x1, int y1, int x2, int y2, bool reverse);
  void shade_area(int x1, int y1, int x2, int y2, ShadowPart part);

  static bool on_screen(int x, int y) {
    return x >= 0 && x < SCREEN_COLUMNS && y >= 0 && y < SCREEN_ROWS;
  }
  const std::uint8_t* cell(int x, int y) const { return cells_[y][x]; }
  bool pixel(int px, int py) const {
    return (cells_[py / CELL_HEIGHT][px / CELL_WIDTH][py % CELL_HEIGHT] >> (7 - px % CELL_WIDTH)) & 1;
  }
  // Grows on every change, so a viewer redraws only when it moved.
  std::uint64_t generation() const { return generation_; }

 private:
  std::uint8_t cells_[SCREEN_ROWS][SCREEN_COLUMNS][CELL_BYTES];
  std::uint64_t generation_ = 0;
};

// A rectangle of cells clipped to the screen; empty when nothing is left.
struct CellRect {
  int x1, y1, x2, y2;
  bool empty() const { return x1 > x2 || y1 > y2; }
};
CellRect clip_to_screen(int x1, int y1, int x2, int y2);

}  // namespace bom
