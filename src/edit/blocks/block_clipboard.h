#pragma once
// The block out to the system clipboard (the window's, or the terminal's
// through the driver), as UTF-8, so that it pastes into other programs.
#include <string>

namespace bom {

class Text;
class Screen;
class Input;
class Ui;

// The shown block as UTF-8: its lines joined by LF, with a final LF when
// the block runs through the end of its last line (a line block, or a
// character block to column 254). The edit line must be stored.
std::string block_clipboard_text(const Text& text);

// ^K F and the Block menu: copies the shown block (nothing without one). A
// driver without a clipboard is told in a message. 1 when copied.
int copy_block_to_clipboard(Text& text, Screen& screen, Input& input, Ui& ui);

}  // namespace bom
