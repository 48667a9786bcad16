#pragma once
// Copying blocks between the three work areas (^K 1..3, ^Q 1..3).
namespace bom {

class Editor;

// Copies the shown block of work area n (0..2) to the cursor of the active
// area, which then marks the copy; for the active area itself it is
// copy_block. Area n does not change. 1 when a copy was made.
int get_block_from_area(Editor& ed, int n);
// Appends the active area's block to the end of area n's document (after a
// new empty last line), where it becomes area n's block; the active area
// stays active and unchanged. 1 when the block arrived.
int send_block_to_area(Editor& ed, int n);

}  // namespace bom
