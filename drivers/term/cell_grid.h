#pragma once
// The terminal driver's picture of the screen: one cell per 8x16 text cell,
// each keeping the editor's code and attributes, so that what is drawn can be
// saved, restored, inverted and sent to the terminal as characters.
//
// Invariant: a wide cell (kind kLeft) is always followed by its kRight half in
// the next column of the same row; drawing over either half turns the other
// half into a blank single cell, as a terminal would (remembering what it
// was, so that restoring the half drawn over rejoins them).

#include <cstdint>
#include <vector>

namespace bom::term {

enum CellAttr : std::uint8_t {
  kAttrReverse = 1,       // drawn with reverse_video, or inverted
  kAttrShadow = 2,        // under a window's shadow: dimmed
  kAttrCursorLatin = 4,   // the Latin-mode cursor: underlined
  kAttrCursorHangul = 8,  // the Hangul-mode cursor: shown inverted
};

enum class CellKind : std::uint8_t {
  kSingle,   // a single-byte code
  kLeft,     // the first cell of a two-byte character (code holds both bytes)
  kRight,    // the second cell of a two-byte character
  kPicture,  // restored pixels the driver did not save: shown as `picture`
};

struct Cell {
  std::uint16_t code = ' ';  // single byte, or lead byte low and second byte high
  std::uint8_t attrs = 0;
  CellKind kind = CellKind::kSingle;
  // For kPicture; for kLeft (and the blank left of a broken left half), the
  // character of a foreign code (0 for others).
  char32_t picture = 0;
  // A blank that is what is left of one half (kLeft or kRight) of the pair
  // `broken_code` after its other half was drawn over: when a restored area
  // brings that other half back beside it, the pair is whole again.
  std::uint16_t broken_code = 0;
  CellKind broken_half = CellKind::kSingle;

  bool operator==(const Cell&) const = default;
};

class CellGrid {
 public:
  CellGrid(int columns, int rows);

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < columns_ && y < rows_; }

  const Cell& at(int x, int y) const { return cells_[index(x, y)]; }

  // Stores a cell as given, without fixing pairs: for mirrors of a grid that
  // keeps the invariant itself. Out-of-range: nothing.
  void store(int x, int y, const Cell& cell) {
    if (contains(x, y)) cells_[index(x, y)] = cell;
  }

  // Stores a cell, breaking any wide pair it cuts. Out-of-range: nothing.
  void put(int x, int y, const Cell& cell);
  void put_single(int x, int y, std::uint8_t code, bool reverse);
  // A two-byte character over x and x+1; in the last column only its first
  // half fits and it is shown as a blank.
  // foreign: the character the code holds when it is a foreign one, else 0.
  void put_wide(int x, int y, std::uint16_t code, bool reverse, char32_t foreign = 0);

  // Rectangles are inclusive and clipped to the grid.
  void clear(int x1, int y1, int x2, int y2, bool reverse);
  void toggle(int x1, int y1, int x2, int y2, std::uint8_t attr);
  void set_attr(int x1, int y1, int x2, int y2, std::uint8_t attr);
  // Makes the pairs of row y whole again after cells were stored raw: a half
  // beside the blank left of its other half rejoins it; any other first half
  // without its second (or the reverse) becomes a blank.
  void repair_pairs(int y);

  // Rows y1+1..y2 move up one row within columns x1..x2; row y2 keeps its
  // contents (the caller blanks it).
  void scroll_up(int x1, int y1, int x2, int y2);

 private:
  std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * columns_ + x; }
  void break_pair_at(int x, int y);
  // Clips an inclusive rectangle; false when nothing is left.
  bool clip(int& x1, int& y1, int& x2, int& y2) const;

  int columns_;
  int rows_;
  std::vector<Cell> cells_;
};

}  // namespace bom::term
