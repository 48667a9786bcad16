#include "edit/blocks/block_commands.h"

#include "edit/editor/editor.h"
#include "text/block_marking.h"
#include "text/cursor_motion.h"

namespace bom {

namespace {

// Begins marking a block of the kind at the cursor, or stops marking when
// a block of that kind is being marked already.
void start_marking(Text& text, BlockKind kind) {
  BlockState& b = text.block;
  if (b.block_kind == kind && b.block_marking) {
    b.block_marking = 0;
    return;
  }
  const std::uint16_t line = text.store.cur_line;
  const std::uint16_t column = text.cursor.column();
  b.block_kind = kind;
  b.block_marking = 1;
  b.mark_before_cursor = 0;
  b.mark_anchor_line = b.block_start_line = b.block_end_line = line;
  if (kind != BLOCK_LINE) b.mark_anchor_col = b.block_start_col = b.block_end_col = column;
  b.block_shown = 1;
  text.redraw_all = true;
}

// Shown when the start does not lie after the end.
void show_if_ordered(BlockState& b) {
  b.block_shown = (b.block_start_line < b.block_end_line ||
                   (b.block_start_line == b.block_end_line && b.block_start_col <= b.block_end_col))
                      ? 1
                      : 0;
}

}  // namespace

void start_char_block(Text& text) { start_marking(text, BLOCK_CHAR); }
void start_column_block(Text& text) { start_marking(text, BLOCK_COLUMN); }
void start_line_block(Text& text) { start_marking(text, BLOCK_LINE); }

void cancel_marking(Text& text) {
  if (text.block.block_marking) clear_block(text.block, text.redraw_all);
}

void mark_block_begin(Editor& ed) {
  BlockState& b = ed.text.block;
  if (b.block_kind != BLOCK_CHAR) {
    if (b.block_kind == BLOCK_LINE) b.block_end_col = BLOCK_END_OF_LINE;
    b.block_kind = BLOCK_CHAR;
  }
  b.block_start_line = ed.text.store.cur_line;
  b.block_start_col = ed.text.cursor.column();
  // A column block's end may be the second byte of a pair: the character
  // block ends with the pair.
  keep_char_block_on_leads(ed.text);
  show_if_ordered(b);
  ed.text.redraw_all = true;
  b.block_marking = 0;
}

void mark_block_end(Editor& ed) {
  BlockState& b = ed.text.block;
  if (b.block_kind != BLOCK_CHAR) {
    if (b.block_kind == BLOCK_LINE) b.block_start_col = 1;
    b.block_kind = BLOCK_CHAR;
  }
  const std::uint16_t column = ed.text.cursor.column();
  if (column == 1) {
    b.block_end_line = static_cast<std::uint16_t>(ed.text.store.cur_line - 1);
    b.block_end_col = BLOCK_END_OF_LINE;
  } else {
    b.block_end_line = ed.text.store.cur_line;
    const bool after_pair = ed.text.store.edit_line.kind[column - 1] == kSecondByte;
    b.block_end_col = static_cast<std::uint16_t>(column - (after_pair ? 2 : 1));
  }
  if (b.block_start_line == 0) {
    b.block_start_line = 1;
    b.block_start_col = 1;
  }
  keep_char_block_on_leads(ed.text);
  show_if_ordered(b);
  ed.text.redraw_all = true;
  b.block_marking = 0;
}

void mark_current_line(Text& text) {
  BlockState& b = text.block;
  b.block_start_line = b.block_end_line = text.store.cur_line;
  b.block_start_col = b.block_end_col = 0;
  b.block_kind = BLOCK_LINE;
  b.block_shown = 1;
  b.block_marking = 0;
  text.redraw_all = true;
}

void toggle_block_display(Text& text) {
  BlockState& b = text.block;
  if (b.block_start_line == 0 || b.block_end_line == 0) return;
  if (b.block_shown == 0) {
    // An empty shift selection ends before it starts: there is nothing to show,
    // and a block command would act on a stretch that runs backwards.
    show_if_ordered(b);
  } else {
    b.block_shown = 0;
  }
  b.block_marking = 0;
  text.redraw_all = true;
}

void goto_block_start(Text& text, const ScreenGeometry& geo) {
  const BlockState& b = text.block;
  if (b.block_start_line == 0) return;
  move_cursor_to(text, geo, b.block_kind == BLOCK_LINE ? 1 : b.block_start_col, b.block_start_line);
}

void goto_block_end(Text& text, const ScreenGeometry& geo) {
  const BlockState& b = text.block;
  if (b.block_end_line == 0) return;
  move_cursor_to(text, geo, b.block_kind == BLOCK_LINE ? 1 : b.block_end_col, b.block_end_line);
}

void start_shift_selection(Text& text) {
  clear_block(text.block, text.redraw_all);
  start_char_block(text);
  text.block.block_shown = 0;
  text.block.mark_before_cursor = 1;
}

}  // namespace bom
