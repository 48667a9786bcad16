/*
 * Maps a grid cell to its character code by arithmetic, and brings a cursor that stepped off the
 * grid back onto it.
 */
#include "edit/drawing/symbol_grid.h"

namespace bom {

std::uint16_t symbol_code_at(int page, int row, int col) {
  const int k = row * SYMBOL_COLS + col;
  if (page == 0) {
    if (row >= OWN_GRAPHIC_ROWS) return 0x80D4;
    return static_cast<std::uint16_t>(0xD4 | (0x80 + k) << 8);
  }
  const bool empty = (row == 0 && col == 0) || (row == 5 && col == 15) || (row == 6 && col == 0) ||
                     (row == 11 && col == 15);
  if (empty) return EMPTY_SYMBOL;
  // 94 codes 0x31..0x7E, 0x91..0xA0 in rows 0..5 and 94 codes 0xA1..0xFE in rows 6..11.
  int s = k + 48;
  if (s > 144) s += 16;
  else if (s > 126) s += 18;
  return static_cast<std::uint16_t>((0xD8 + page) | s << 8);
}

SymbolCell wrap_symbol_cell(int row, int col) {
  if (row < 0) {
    row = SYMBOL_ROWS - 1;
    --col;
  } else if (row >= SYMBOL_ROWS) {
    row = 0;
    ++col;
  } else if (col < 0) {
    col = SYMBOL_COLS - 1;
    --row;
  } else if (col >= SYMBOL_COLS) {
    col = 0;
    ++row;
  }
  // Needed at the corners, where the carry leaves the grid too: (11, 16) becomes (12, 0), then (0,
  // 0).
  if (col < 0) col = SYMBOL_COLS - 1;
  if (col >= SYMBOL_COLS) col = 0;
  if (row < 0) row = SYMBOL_ROWS - 1;
  if (row >= SYMBOL_ROWS) row = 0;
  return {row, col};
}

}  // namespace bom
