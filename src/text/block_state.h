#pragma once
// The block of the active work area: at most one marked stretch of the
// document. Positions are 1-based lines and byte columns; 0 means no block.
//
// The two operations below are kept inline so that the line store, which
// adjusts the block as lines come and go, does not link against the editing
// commands.
#include <cstdint>

namespace bom {

enum BlockKind : std::uint16_t {
  BLOCK_CHAR = 0,    // text in reading order from start to end
  BLOCK_LINE = 1,    // whole lines
  BLOCK_COLUMN = 2,  // a rectangle of columns
};

// A character block's end column that means "through the end of the line".
inline constexpr std::uint16_t BLOCK_END_OF_LINE = 254;

struct BlockState {
  std::uint16_t block_kind = BLOCK_CHAR;  // kept when the block is cleared
  std::uint16_t block_start_line = 0;
  std::uint16_t block_start_col = 0;
  std::uint16_t block_end_line = 0;
  std::uint16_t block_end_col = 0;
  std::uint16_t mark_anchor_line = 0;  // cursor line when marking began
  std::uint16_t mark_anchor_col = 0;   // cursor column when marking began
  std::uint16_t block_shown = 0;       // 1 while defined and highlighted
  std::uint16_t block_marking = 0;     // 1 while the block follows the cursor
  // 1 for a shift selection, which stops before the cursor's character;
  // the anchored markings hold it.
  std::uint16_t mark_before_cursor = 0;
};

// Forgets the block (its kind stays) and asks for a full redraw.
inline void clear_block(BlockState& block, bool& redraw_all) {
  block.block_start_line = 0;
  block.block_start_col = 0;
  block.block_end_line = 0;
  block.block_end_col = 0;
  block.block_shown = 0;
  block.block_marking = 0;
  redraw_all = true;
}

// A character block whose end precedes its start is cleared; other kinds
// are left alone.
inline void check_block_order(BlockState& block, bool& redraw_all) {
  if (block.block_kind != BLOCK_CHAR) return;
  if (block.block_end_line < block.block_start_line ||
      (block.block_end_line == block.block_start_line && block.block_end_col < block.block_start_col)) {
    clear_block(block, redraw_all);
  }
}

}  // namespace bom
