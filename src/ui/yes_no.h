#pragma once
// The yes/no question window.
#include <string_view>

namespace bom {

class Text;
class Screen;
class Input;
class Ui;

// answer: 1 yes, 0 no, in and out. Returns 1 when answered (y, n, Ctrl-Y,
// Ctrl-N or Enter), 0 when cancelled by Esc or a menu hot key; a cancelled
// question leaves the answer as it was offered.
int ask_yes_no(Text& text, Screen& screen, Input& input, Ui& ui, std::string_view question, int& answer);

}  // namespace bom
