#pragma once
// The two one-line prompt editors: prompt_text with Hangul input, the symbol
// picker and Hanja conversion; prompt_plain for file names and numbers.
//
// buffer holds the offered text (zero-terminated) and receives the result;
// it must have room for max_length + 1 bytes. Both return 1 when ended with
// Enter (the buffer then holds the edited text), 0 for Esc or a menu hot key
// (the buffer is left as it was).
#include <string_view>

namespace bom {

class Text;
class Screen;
class Input;
class Ui;

int prompt_text(Text& text, Screen& screen, Input& input, Ui& ui, std::string_view question, char* buffer,
                int max_length);
int prompt_plain(Text& text, Screen& screen, Input& input, Ui& ui, std::string_view question, char* buffer,
                 int max_length);

}  // namespace bom
