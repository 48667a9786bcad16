#pragma once
// The block marking commands: anchors, begin and end marks, the current
// line as a block, hiding and showing, and the jumps to the block's ends.
#include "text/block_state.h"

namespace bom {

class Editor;
class Text;
struct ScreenGeometry;

void start_char_block(Text& text);
void start_column_block(Text& text);
void start_line_block(Text& text);
void cancel_marking(Text& text);
void mark_block_begin(Editor& ed);
void mark_block_end(Editor& ed);
void mark_current_line(Text& text);
void toggle_block_display(Text& text);
void goto_block_start(Text& text, const ScreenGeometry& geo);
void goto_block_end(Text& text, const ScreenGeometry& geo);
// Shift and a cursor key: a new character block anchored at the cursor,
// empty until the cursor moves.
void start_shift_selection(Text& text);

}  // namespace bom
