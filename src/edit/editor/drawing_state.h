#pragma once
// What line drawing and the symbol picker keep between calls: the line kind,
// the drawing sub-mode Space returns to, the character stamped in graphic
// mode, and the picker's page and cell, so that it reopens where it was left.
#include <cstdint>

namespace bom {

enum DrawMode : std::uint16_t {
  DRAW_LINES = 0,
  DRAW_MOVE = 1,
  DRAW_ERASE = 2,
  DRAW_GRAPHIC = 3,
};

struct DrawingState {
  std::uint16_t line_kind = 0;  // 0..7, shown as kinds 1..8
  std::uint16_t draw_mode = DRAW_MOVE;
  std::uint16_t saved_draw_mode = DRAW_LINES;
  std::uint16_t graphic_char = 0;  // lead byte low; 0 until one is picked

  std::uint16_t symbol_page = 0;  // 0..6
  std::uint16_t symbol_row = 0;   // 0..11
  std::uint16_t symbol_col = 0;   // 0..15
};

}  // namespace bom
