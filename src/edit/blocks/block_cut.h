#pragma once
// Cutting the block (^K Y): its text is removed and pushed on the undelete
// ring in reading order, so that ^U brings it back line by line. The block
// is gone afterwards. 1 when the block was cut.
namespace bom {

class Editor;

int cut_block(Editor& ed);
int cut_char_block(Editor& ed);
int cut_line_block(Editor& ed);
int cut_column_block(Editor& ed);

}  // namespace bom
