/*
 * Points the prompt's hooks at the symbol picker, Hanja conversion and Hanja entry display; the
 * lambdas capture nothing and get the Editor on each call.
 */
#include "edit/prompt_hooks.h"

#include "edit/hanja_conversion.h"
#include "edit/hanja_entry.h"
#include "edit/symbol_picker.h"
#include "frame/editor.h"

namespace bom {

void install_prompt_hooks(Editor& ed) {
  PromptHooks& hooks = ed.prompt.hooks;
  hooks.pick_symbol = [](Editor& e) { return pick_symbol(e); };
  hooks.convert_hanja = [](Editor& e, std::uint8_t* bytes, int column, int row) {
    return convert_hanja_in_prompt(e, bytes, column, row);
  };
  hooks.show_hanja_entry = [](Editor& e, std::uint16_t code) { show_hanja_entry(e, code); };
}

}  // namespace bom
