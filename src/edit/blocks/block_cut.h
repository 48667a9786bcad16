#pragma once
// Cutting the block (^K Y): its text is removed and pushed on the undelete
// ring in reading order, so that ^U brings it back line by line. The block
// is gone afterwards. 1 when the block was cut.
namespace bom {

class Editor;
class Pc;
class Text;
struct ScreenGeometry;
class Screen;
class Input;
class Ui;

int cut_block(Editor& ed);
int cut_char_block(Pc& pc, Text& text, Screen& screen, Input& input, Ui& ui);
int cut_line_block(Pc& pc, Text& text, const ScreenGeometry& geo);
int cut_column_block(Pc& pc, Text& text, const ScreenGeometry& geo);

}  // namespace bom
