#pragma once
// The screen context and the keyboard: the BIOS keyboard behind it, the
// cursor it blinks through the driver, and the Hangul automaton on top.
#include "input/driver_cursor.h"
#include "input/hangul_automaton.h"
#include "input/keyboard.h"
#include "input/pc_input_port.h"
#include "screen/screen_context.h"

namespace bom {

class InputContext : public ScreenContext {
 public:
  using ScreenContext::ScreenContext;

  PcInputPort input_port{pc};
  DriverCursor cursor_display;
  Keyboard keyboard{input_port, cursor_display, config.settings.macros};
  HangulInput hangul{keyboard, config.settings};
};

}  // namespace bom
