#pragma once
// The symbol picker's grid: seven pages of 12 rows by 16 cells, the code in
// each cell, and how the cursor wraps at the grid's edges.
#include <cstdint>

namespace bom {

inline constexpr int SYMBOL_PAGES = 7;
inline constexpr int SYMBOL_ROWS = 12;
inline constexpr int SYMBOL_COLS = 16;
// Page 0 shows rows 0..7 only.
inline constexpr int OWN_GRAPHIC_ROWS = 8;
// What an empty cell of pages 1..6 gives.
inline constexpr std::uint16_t EMPTY_SYMBOL = 0x31D9;  // 0xD9 0x31

// The code (lead byte low) of the cell at row, col of the page.
std::uint16_t symbol_code_at(int page, int row, int col);

struct SymbolCell {
  int row = 0, col = 0;
  bool operator==(const SymbolCell&) const = default;
};

// A cursor moved to (row, col), possibly one step outside the grid, wrapped
// back into it: a row above 0 goes to row 11 of the column to the left, a
// row below 11 to row 0 of the column to the right, a column left of 0 to
// column 15 of the row above, a column right of 15 to column 0 of the row
// below; what is still outside wraps to the opposite end.
SymbolCell wrap_symbol_cell(int row, int col);

}  // namespace bom
