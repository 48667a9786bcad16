#pragma once
// The pieces of a column block as copy and move take them: every piece of
// the same width, widened by one column on a side where some block line has
// a two-byte character cut by that edge (a space on the lines that have
// none), so that no piece holds half a character.
#include <string>
#include <vector>

#include "edit/blocks/block_region.h"

namespace bom {

struct BlockSource;

struct ColumnPieces {
  std::vector<std::string> pieces;  // one per block line, top down
  int start_col = 0;                // the edges after widening
  int end_col = 0;
  // A piece holds a line's lone last lead byte, which blanks or text would
  // follow wherever it goes.
  bool holds_lone_byte = false;
};

ColumnPieces cut_column_pieces(const BlockSource& source);

// Inserts piece j at column col of row first_row + j, rows that do not exist
// yet made empty. A two-byte character that col cuts moves whole behind the
// piece, a space taking its first column, so every piece starts at col.
// Pieces holding a lone lead byte, or a row ending in one before col, set
// the region's after_lone_byte.
void insert_column_pieces(BlockRegion& region, std::size_t first_row, int col, const ColumnPieces& pieces);

}  // namespace bom
