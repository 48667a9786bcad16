#pragma once
// Copying the block to the cursor (^K C): a character block before the
// cursor's character, a line block after the cursor line, a column block at
// the cursor column of the lines from the cursor line down. The block then
// designates the copy; the cursor stays. 1 when the copy was made.
namespace bom {

class Editor;
class Pc;
class Text;
class Screen;
class Input;
class Ui;

int copy_block(Editor& ed);
int copy_char_block(Pc& pc, Text& text, Screen& screen, Input& input, Ui& ui);
int copy_line_block(Pc& pc, Text& text, Screen& screen, Input& input, Ui& ui);
int copy_column_block(Pc& pc, Text& text, Screen& screen, Input& input, Ui& ui);

}  // namespace bom
