/*
 * Connects the block to reading, writing and appending files. The edit line is stored before any
 * file work, so that the line table is current. Reading adds the file's lines at the end of the
 * document, marks them as a line block and lets move_block bring them to the cursor.
 */
#include "edit/blocks/block_file_commands.h"

#include "edit/blocks/block_move.h"
#include "edit/editor/editor.h"
#include "files/block_files.h"
#include "text/block_text.h"

namespace bom {

int read_block_file(Editor& ed) {
  LineStore& store = ed.text.store;
  if (store.store_edit_line() != 1) return 0;
  const std::uint16_t before = store.line_count;
  const int read = read_file_lines(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.files, ed.io_buffer);
  ed.text.redraw_all = true;
  ed.text.block.block_marking = 0;
  // A read that added no line leaves no block to move, and its result is passed on as it is.
  if (read != 1 || store.line_count == before) {
    store.load_edit_line();
    return read;
  }
  BlockState& b = ed.text.block;
  b.block_start_line = static_cast<std::uint16_t>(before + 1);
  b.block_end_line = store.line_count;
  // (The lines came in Johab: read_file_lines converts as it reads.)
  const std::string_view last = store.line_text(b.block_end_line);
  std::uint16_t end_col = static_cast<std::uint16_t>(last.size());
  // The end column names the first byte of the last character: a 10-byte line ending in a two-byte
  // character gives 9.
  if (end_col > 0 && TextKinds(last).at(end_col) == kSecondByte) --end_col;
  b.block_start_col = 1;
  b.block_end_col = end_col;
  b.block_kind = BLOCK_LINE;
  b.block_shown = 1;
  // Below the cursor line; on the former last line nothing needs to move.
  if (move_block(ed) != 1) store.load_edit_line();
  return 1;
}

int write_block_file(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui,
                     std::uint8_t* io_buffer) {
  if (text.store.store_edit_line() != 1) return 0;
  const int written =
      text.block.block_shown == 1 ? write_block_to_file(pc, settings, text, screen, input, ui, io_buffer) : 0;
  // Reached also when no block is shown, so the edit line stored above is loaded again in either
  // case.
  text.store.load_edit_line();
  return written;
}

int append_block_file(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui,
                      std::uint8_t* io_buffer) {
  if (text.store.store_edit_line() != 1) return 0;
  const int added =
      text.block.block_shown == 1 ? append_block_to_file(pc, settings, text, screen, input, ui, io_buffer) : 0;
  text.store.load_edit_line();
  return added;
}

}  // namespace bom
