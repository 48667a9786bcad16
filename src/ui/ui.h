#pragma once
// The dialogs' part of the editor: the window save buffer, the prompt field,
// the error show_error reports, and the menu stack with its far buffer.
#include <cstddef>
#include <cstdint>

#include "pc/dos_errors.h"
#include "ui/menu_engine.h"
#include "ui/prompt_field.h"
#include "ui/window_stack.h"

namespace bom {

// Three menus deep: the Options menu, its print dialog and the print modes.
inline constexpr std::size_t MENU_BUFFER_SIZE = 630;
// The far buffer that loading, saving, printing, help and the title read and
// write through (the Editor owns it and hands it to them).
inline constexpr std::size_t IO_BUFFER_SIZE = 16318;

class Ui {
 public:
  WindowStack windows;
  PromptField prompt;
  DosError last_dos_error = DosError::kNone;
  // The menu engine's stack in menu_buffer.
  MenuStack menus;
  std::uint8_t* menu_buffer = nullptr;  // MENU_BUFFER_SIZE of far heap
  bool menu_redraw = false;
};

}  // namespace bom
