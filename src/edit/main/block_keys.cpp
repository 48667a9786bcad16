/*
 * Maps the second key of a two-key block command to the function that carries it out, with one
 * switch for each prefix. The result tells the caller whether the key belongs to this group, not
 * whether the command succeeded.
 */
#include "edit/main/block_keys.h"

#include "edit/blocks/block_copy.h"
#include "edit/blocks/block_cut.h"
#include "edit/blocks/block_erase.h"
#include "edit/blocks/block_file_commands.h"
#include "edit/blocks/block_move.h"
#include "edit/blocks/block_shift.h"
#include "edit/blocks/block_transfer.h"
#include "edit/editor/editor.h"

namespace bom {

// An unknown key runs nothing and returns false, which leaves the caller free to try it elsewhere.
bool run_block_ctrl_k(Editor& ed, KeyCode key) {
  switch (key) {
    case KEY_CTRL_A:
      append_block_file(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.io_buffer);
      return true;
    case KEY_CTRL_C: copy_block(ed); return true;
    case KEY_CTRL_E: erase_block(ed); return true;
    case KEY_CTRL_I: shift_block_right(ed); return true;
    case KEY_CTRL_R: read_block_file(ed); return true;
    case KEY_CTRL_U: shift_block_left(ed); return true;
    case KEY_CTRL_V: move_block(ed); return true;
    case KEY_CTRL_W:
      write_block_file(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.io_buffer);
      return true;
    case KEY_CTRL_X: erase_text_chars(ed); return true;
    case KEY_CTRL_Y: cut_block(ed); return true;
    case KEY_CTRL_Z: erase_line_chars(ed); return true;
    // The digit becomes an area index from 0: '1' gives 0 and '3' gives 2.
    case '1': case '2': case '3': get_block_from_area(ed, key - '1'); return true;
    default: return false;
  }
}

// Uses the same digit-to-index rule as the Ctrl+K digits, so a block sent with '2' is fetched with
// '2'.
bool run_block_ctrl_q(Editor& ed, KeyCode key) {
  switch (key) {
    case '1': case '2': case '3': send_block_to_area(ed, key - '1'); return true;
    default: return false;
  }
}

}  // namespace bom
