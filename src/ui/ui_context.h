#pragma once
// The input context and the dialogs' state: the window save buffer, the
// prompt field, the error show_error reports, and the menu stack.
#include "input/input_context.h"
#include "pc/dos_errors.h"
#include "ui/menu_engine.h"
#include "ui/prompt_field.h"
#include "ui/window_stack.h"

namespace bom {

class UiContext : public InputContext {
 public:
  using InputContext::InputContext;

  WindowStack windows;
  PromptField prompt;
  DosError last_dos_error = DosError::kNone;
  // The menu engine's stack in menu_buffer.
  MenuStack menus;
};

}  // namespace bom
