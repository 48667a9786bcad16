/*
 * Shifts the block's lines by one blank, writing straight to the line records instead of going
 * through a block region. Both shifts turn the block into a line block, change each line that
 * qualifies and finish in end_shift, which brings the edit line and the cursor back in step with
 * the store. The menu loop calls them once per key and relies on the redraw flag they leave set.
 */
#include "edit/blocks/block_shift.h"

#include <cstring>

#include "edit/blocks/block_common.h"
#include "edit/editor/editor.h"
#include "input/key_codes.h"
#include "text/cursor_motion.h"
#include "text/line_record.h"
#include "ui/doc_window.h"
#include "ui/messages.h"

namespace bom {

namespace {

constexpr auto USE_ARROWS = "좌우 화살표 글쇠를 이용하세요."_j;

void make_line_block(BlockState& b) {
  b.block_start_col = 0;
  b.block_end_col = 0;
  b.block_kind = BLOCK_LINE;
}

// The column is read before the edit line is reloaded from its record, which the shift may have
// changed, and the cursor is then put back at that column.
void end_shift(Text& text, const ScreenGeometry& geo) {
  const std::uint16_t col = text.cursor.column();
  text.store.load_edit_line();
  move_cursor_to(text, geo, col, text.store.cur_line);
  text.redraw_all = true;
  text.block.block_marking = 0;
}

}  // namespace

int shift_block_right(Editor& ed) {
  if (!block_command_ready(ed.text)) return 0;
  make_line_block(ed.text.block);
  LineStore& store = ed.text.store;
  std::uint8_t text[LINE_COLUMNS + 2];
  for (std::uint32_t i = ed.text.block.block_start_line; i <= ed.text.block.block_end_line; ++i) {
    const auto line = static_cast<std::uint16_t>(i);
    const std::string_view old = store.line_text(line);
    // A skipped line keeps its text, so at most LINE_COLUMNS - 1 bytes are copied and the blank
    // and the NUL always fit the buffer.
    if (old.empty() || old.size() >= static_cast<std::size_t>(LINE_COLUMNS)) continue;
    text[0] = ' ';
    std::memcpy(text + 1, old.data(), old.size());
    text[old.size() + 1] = 0;
    // On a failure the lines already shifted stay shifted, and the closing steps still run.
    if (store.set_line_text(line, text) != 1) break;
  }
  end_shift(ed.text, ed.screen.geo);
  return 1;
}

int shift_block_left(Editor& ed) {
  if (!block_command_ready(ed.text)) return 0;
  make_line_block(ed.text.block);
  LineStore& store = ed.text.store;
  for (std::uint32_t i = ed.text.block.block_start_line; i <= ed.text.block.block_end_line; ++i) {
    const auto line = static_cast<std::uint16_t>(i);
    // Byte 0 of a record is the length and the text starts at byte 1. For " ab" the length is 3,
    // and the move carries 'a', 'b' and the NUL.
    std::uint8_t* record = store.line_table.get(line);
    const std::size_t length = record_length(record);
    if (length == 0 || record[1] != ' ') continue;
    // In place: the text and its NUL move one byte left, then the record shrinks.
    std::memmove(record + 1, record + 2, length);
    if (store.refit_line(line) != 1) {
      // Kept larger than needed; the length byte still has to follow the text.
      record[0] = static_cast<std::uint8_t>(length - 1);
    }
  }
  end_shift(ed.text, ed.screen.geo);
  return 1;
}

void shift_block_loop(Editor& ed) {
  show_hint(ed.screen, USE_ARROWS.view());
  Keyboard& kb = ed.input.keyboard;
  for (;;) {
    // A shift sets redraw_all, so the whole window is drawn after one; other keys need only the
    // cursor row.
    if (ed.text.redraw_all) redraw_window(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui);
    else draw_cursor_row(ed.text, ed.screen);
    set_cursor_char_x(ed.text, ed.screen.geo);
    kb.wait_key_cursor(ed.text.cursor.cursor_char_x - 1, ed.text.cursor.cursor_y - 1,
                       kb.hangul_mode ? CursorShape::kHangul : CursorShape::kLatin, CursorSpan::kOneCell);
    const Key read = kb.get_command_key();
    const KeyCode key = read.code;
    if (key == KEY_ENTER || key == KEY_ESC || kb.check_hot_key(read)) break;
    if (key == KEY_RIGHT || key == KEY_CTRL_D) shift_block_right(ed);
    else if (key == KEY_LEFT || key == KEY_CTRL_S) shift_block_left(ed);
  }
}

}  // namespace bom
