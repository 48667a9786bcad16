/*
 * Holds the cells of a text screen and keeps two-cell characters whole while they are drawn,
 * cleared and scrolled. Drawing goes through put(), which first blanks the partner of any half it
 * overwrites; the blank remembers its half and code. scroll_up() copies cells raw instead and then
 * runs repair_pairs(), which uses that memory to rejoin halves or blanks the lone ones. Attribute
 * changes leave the pairs alone.
 */
#include "cell_grid.h"

#include <algorithm>

namespace bom::term {

// Sizes below 1 become 1, so the grid is never empty. The vector's size relies on columns_ and
// rows_ being declared, and so initialised, before cells_.
CellGrid::CellGrid(int columns, int rows)
    : columns_(std::max(columns, 1)), rows_(std::max(rows, 1)),
      cells_(static_cast<std::size_t>(columns_) * rows_) {}

namespace {

// The blank that stands for a half of a pair whose other half is gone (a
// left half keeps the foreign character it showed).
Cell broken_half_of(const Cell& half) {
  return Cell{' ', half.attrs, CellKind::kSingle, half.kind == CellKind::kLeft ? half.picture : 0, half.code, half.kind};
}

// The half as it was before it was left alone.
Cell rejoined(const Cell& blank) {
  // Takes the blank's present attributes, so an inversion or shadow applied since the break is
  // kept.
  return Cell{blank.broken_code, blank.attrs, blank.broken_half, blank.broken_half == CellKind::kLeft ? blank.picture : 0};
}

// The code must match as well as the side, or halves of two different characters would be joined.
bool is_broken(const Cell& cell, CellKind half, std::uint16_t code) {
  return cell.kind == CellKind::kSingle && cell.broken_half == half && cell.broken_code == code;
}

}  // namespace

// Changes only the partner, never the cell at x itself. It reads that cell's old kind, so it must
// run before the cell is overwritten.
void CellGrid::break_pair_at(int x, int y) {
  Cell& cell = cells_[index(x, y)];
  if (cell.kind == CellKind::kLeft && x + 1 < columns_) {
    Cell& right = cells_[index(x + 1, y)];
    if (right.kind == CellKind::kRight) right = broken_half_of(right);
  } else if (cell.kind == CellKind::kRight && x > 0) {
    Cell& left = cells_[index(x - 1, y)];
    if (left.kind == CellKind::kLeft) left = broken_half_of(left);
  }
}

void CellGrid::put(int x, int y, const Cell& cell) {
  if (!contains(x, y)) return;
  break_pair_at(x, y);
  cells_[index(x, y)] = cell;
}

void CellGrid::put_single(int x, int y, std::uint8_t code, bool reverse) {
  put(x, y, Cell{code, static_cast<std::uint8_t>(reverse ? kAttrReverse : 0), CellKind::kSingle, 0});
}

void CellGrid::put_wide(int x, int y, std::uint16_t code, bool reverse, char32_t foreign) {
  const auto attrs = static_cast<std::uint8_t>(reverse ? kAttrReverse : 0);
  if (!contains(x, y)) {
    // Only the second half may be on screen: it shows as a blank.
    if (x == -1) put(0, y, Cell{' ', attrs, CellKind::kSingle, 0});
    return;
  }
  if (x + 1 >= columns_) {
    put(x, y, Cell{' ', attrs, CellKind::kSingle, 0});
    return;
  }
  put(x, y, Cell{code, attrs, CellKind::kLeft, foreign});
  // With pairs at 2-3 and 4-5, a character put at 3 blanks 2 through put(), and here 5, before 4
  // becomes its right half. A kRight is not passed on, as its partner would be the left half just
  // stored.
  if (cells_[index(x + 1, y)].kind == CellKind::kLeft) break_pair_at(x + 1, y);
  cells_[index(x + 1, y)] = Cell{code, attrs, CellKind::kRight, 0};
}

// Narrows the caller's values in place: on 80 columns, -3..100 becomes 0..79. A reversed rectangle
// counts as empty.
bool CellGrid::clip(int& x1, int& y1, int& x2, int& y2) const {
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, columns_ - 1);
  y2 = std::min(y2, rows_ - 1);
  return x1 <= x2 && y1 <= y2;
}

void CellGrid::clear(int x1, int y1, int x2, int y2, bool reverse) {
  if (!clip(x1, y1, x2, y2)) return;
  for (int y = y1; y <= y2; ++y) {
    // Goes through put_single() so that a pair cut by the rectangle's edge has its outer half
    // blanked as well.
    for (int x = x1; x <= x2; ++x) put_single(x, y, ' ', reverse);
  }
}

void CellGrid::toggle(int x1, int y1, int x2, int y2, std::uint8_t attr) {
  if (!clip(x1, y1, x2, y2)) return;
  for (int y = y1; y <= y2; ++y) {
    // Exclusive or: the same call a second time undoes the first.
    for (int x = x1; x <= x2; ++x) cells_[index(x, y)].attrs ^= attr;
  }
}

void CellGrid::set_attr(int x1, int y1, int x2, int y2, std::uint8_t attr) {
  if (!clip(x1, y1, x2, y2)) return;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) cells_[index(x, y)].attrs |= attr;
  }
}

void CellGrid::repair_pairs(int y) {
  if (y < 0 || y >= rows_) return;
  for (int x = 0; x < columns_; ++x) {
    Cell& cell = cells_[index(x, y)];
    if (cell.kind == CellKind::kLeft && x + 1 < columns_ &&
        cells_[index(x + 1, y)].kind == CellKind::kRight) {
      // When the halves of two characters have met, the left one's code wins.
      cells_[index(x + 1, y)].code = cell.code;
      ++x;
    } else if (cell.kind == CellKind::kLeft && x + 1 < columns_ &&
               is_broken(cells_[index(x + 1, y)], CellKind::kRight, cell.code)) {
      cells_[index(x + 1, y)] = rejoined(cells_[index(x + 1, y)]);
      ++x;
    } else if (cell.kind == CellKind::kRight && x > 0 && is_broken(cells_[index(x - 1, y)], CellKind::kLeft, cell.code)) {
      // The scan has already passed x-1 as a plain single cell, so the right half looks back to
      // revive it.
      cells_[index(x - 1, y)] = rejoined(cells_[index(x - 1, y)]);
    } else if (cell.kind == CellKind::kLeft || cell.kind == CellKind::kRight) {
      // Also catches a left half in the last column. The blank remembers its half, so a later
      // repair can still rejoin it.
      cell = broken_half_of(cell);
    }
  }
}

void CellGrid::scroll_up(int x1, int y1, int x2, int y2) {
  if (!clip(x1, y1, x2, y2)) return;
  // Runs downwards so that each row is read before it is overwritten.
  for (int y = y1; y < y2; ++y) {
    for (int x = x1; x <= x2; ++x) cells_[index(x, y)] = cells_[index(x, y + 1)];
  }
  // The copy may cut pairs at x1 and x2, so whole rows are repaired, including the cells just
  // outside the rectangle.
  for (int y = y1; y <= y2; ++y) repair_pairs(y);
}

}  // namespace bom::term
