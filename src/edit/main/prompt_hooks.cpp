#include "edit/main/prompt_hooks.h"

#include "edit/drawing/symbol_picker.h"
#include "edit/editor/editor.h"
#include "edit/hanja/hanja_conversion.h"
#include "edit/hanja/hanja_entry.h"

namespace bom {

// The hooks live in the editor's own prompt field, so the editor they
// capture outlives them.
void install_prompt_hooks(Editor& ed) {
  PromptHooks& hooks = ed.ui.prompt.hooks;
  hooks.pick_symbol = [&ed]() { return pick_symbol(ed.text, ed.screen, ed.input, ed.ui, ed.drawing); };
  hooks.convert_hanja = [&ed](std::uint8_t* bytes, int column, int row) {
    return convert_hanja_in_prompt(ed, bytes, column, row);
  };
  hooks.show_hanja_entry = [&ed](std::uint16_t code) { show_hanja_entry(ed, code); };
}

}  // namespace bom
