#pragma once
// The terminal's clipboard: text handed to it with OSC 52, which xterm,
// kitty, foot, WezTerm, iTerm2 and tmux (with set-clipboard on) take.

#include <string>
#include <string_view>

namespace bom::term {

// ESC ] 52 ; c ; <the UTF-8 text in base64> BEL: puts the text on the
// clipboard ("c") of the terminal that reads it.
std::string osc52_copy_sequence(std::string_view utf8);

}  // namespace bom::term
