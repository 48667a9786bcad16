#pragma once
// Gives the prompt editors the symbol picker and Hanja conversion (their
// F4/Alt+G, F9, Shift+F9 and Ctrl+F9 keys).

namespace bom {

class Editor;

void install_prompt_hooks(Editor& ed);

}  // namespace bom
