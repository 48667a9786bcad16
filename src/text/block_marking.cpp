#include "text/block_marking.h"

#include <algorithm>

#include "text/text_context.h"

namespace bom {

void track_block(TextContext& ed) {
  BlockState& b = ed.block;
  const std::uint16_t c = ed.cursor.column();
  const std::uint16_t line = ed.store.cur_line;
  const std::uint16_t anchor_line = b.mark_anchor_line;
  const std::uint16_t anchor_col = b.mark_anchor_col;

  b.block_start_line = std::min(anchor_line, line);
  b.block_end_line = std::max(anchor_line, line);
  if (b.block_kind == BLOCK_COLUMN || (b.block_kind == BLOCK_CHAR && line == anchor_line)) {
    b.block_start_col = std::min(anchor_col, c);
    b.block_end_col = std::max(anchor_col, c);
  } else if (b.block_kind == BLOCK_CHAR) {
    // In reading order: whichever of anchor and cursor comes first starts the block.
    b.block_start_col = anchor_line < line ? anchor_col : c;
    b.block_end_col = anchor_line < line ? c : anchor_col;
  }
  ed.redraw_all = true;
}

}  // namespace bom
