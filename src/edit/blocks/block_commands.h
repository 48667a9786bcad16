#pragma once
// The block marking commands: anchors, begin and end marks, the current
// line as a block, hiding and showing, and the jumps to the block's ends.
#include "text/block_state.h"

namespace bom {

class Editor;

void start_char_block(Editor& ed);
void start_column_block(Editor& ed);
void start_line_block(Editor& ed);
void cancel_marking(Editor& ed);
void mark_block_begin(Editor& ed);
void mark_block_end(Editor& ed);
void mark_current_line(Editor& ed);
void toggle_block_display(Editor& ed);
void goto_block_start(Editor& ed);
void goto_block_end(Editor& ed);
// Shift and a cursor key: a new character block anchored at the cursor,
// empty until the cursor moves.
void start_shift_selection(Editor& ed);

}  // namespace bom
