#pragma once
// The input part of the editor: the BIOS keyboard behind it, the cursor it
// blinks through the driver, the keyboard with its macros, and the Hangul
// automaton on top.
#include "config/settings.h"
#include "input/driver_cursor.h"
#include "input/hangul_automaton.h"
#include "input/keyboard.h"
#include "input/pc_input_port.h"
#include "pc/pc.h"

namespace bom {

class Input {
 public:
  // settings: the macros the keyboard plays and the automaton's switches.
  Input(Pc& pc, Settings& settings)
      : input_port(pc), keyboard(input_port, cursor_display, settings.macros), hangul(keyboard, settings) {}
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  PcInputPort input_port;
  DriverCursor cursor_display;
  Keyboard keyboard;
  HangulInput hangul;
};

}  // namespace bom
