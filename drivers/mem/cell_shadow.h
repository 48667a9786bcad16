#pragma once
// What the mem driver knows about each cell beyond its pixels: the code drawn
// there and its attributes, kept in step with every drawing entry so that a
// test can read the screen as text.

#include <cstdint>
#include <deque>
#include <vector>

#include "bom_mem_control.h"
#include "common/pixel_screen.h"

namespace bom {

class CellShadow {
 public:
  CellShadow() { clear(); }

  void clear();
  void put_char(int x, int y, std::uint8_t code, bool reverse);
  void put_wide_char(int x, int y, std::uint16_t code, bool reverse);
  void toggle(int x, int y, std::uint8_t attribute);
  void scroll_up(int x1, int y1, int x2, int y2);
  void invert_area(int x1, int y1, int x2, int y2);
  void clear_area(int x1, int y1, int x2, int y2, bool reverse);
  void shade_area(int x1, int y1, int x2, int y2);

  // A saved area remembers its cells beside its pixels; restoring the same
  // pixels to the same place from the same buffer brings the cells back.
  // Other pictures (the title, font previews) become picture cells.
  void save_area(int x1, int y1, int x2, int y2, const std::uint8_t* buffer);
  void restore_area(int x1, int y1, int x2, int y2, const std::uint8_t* buffer);

  const BomMemCell& cell(int x, int y) const { return cells_[y][x]; }

 private:
  struct SavedArea {
    const std::uint8_t* buffer;
    int x1, y1, x2, y2;
    std::vector<std::uint8_t> pixels;
    std::vector<BomMemCell> cells;
  };
  static constexpr std::size_t kMaxSavedAreas = 64;

  BomMemCell cells_[SCREEN_ROWS][SCREEN_COLUMNS];
  std::deque<SavedArea> saved_;
};

}  // namespace bom
