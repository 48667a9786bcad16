#pragma once
// Shifting the block's lines one column right or left (^K I, ^K U, and the
// Block menu's loop). The block becomes a line block first.
namespace bom {

class Editor;

// One blank in front of every block line that is neither empty nor full.
int shift_block_right(Editor& ed);
// One leading blank off every block line that starts with one.
int shift_block_left(Editor& ed);
// The menu item: Right or ^D shifts right, Left or ^S left, until Enter,
// Esc or a menu hot key.
void shift_block_loop(Editor& ed);

}  // namespace bom
