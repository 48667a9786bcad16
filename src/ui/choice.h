#pragma once
// A question window with a row of choices under its lines of text: the
// arrows, Space and Tab move the highlight, Enter takes the highlighted
// choice, a choice's number (1, 2, ...) takes that one, Esc or a menu hot
// key cancels.
#include <string>
#include <string_view>
#include <vector>

namespace bom {

class Text;
class Screen;
class Input;
class Ui;

// answer: the choice's index, in (highlighted first) and out. Returns 1 when
// a choice was taken, 0 when cancelled; a cancelled question leaves the
// answer as it was offered.
int ask_choice(Text& text, Screen& screen, Input& input, Ui& ui, const std::vector<std::string>& lines,
               const std::vector<std::string_view>& choices, int& answer);

}  // namespace bom
