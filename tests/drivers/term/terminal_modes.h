#pragma once
// The modes a terminal is left in by the bytes written to it: each escape
// sequence that switches one, read in order. What a program sees when it
// starts on the terminal is the state after every byte written before.
#include <string>
#include <string_view>

namespace bom::test {

struct TerminalModes {
  bool alternate_screen = false;  // ESC [ ? 1049 (47, 1047) h
  bool cursor_shown = true;       // ESC [ ? 25 h
  bool bracketed_paste = false;   // ESC [ ? 2004 h
  bool autowrap = true;           // ESC [ ? 7 h
  bool cursor_keys_application = false;  // ESC [ ? 1 h
  bool keypad_application = false;       // ESC =, ended by ESC >
  bool mouse = false;             // any of ESC [ ? 9, 1000..1003, 1005, 1006, 1015 h
  bool focus_events = false;      // ESC [ ? 1004 h
  int kitty_keyboard = 0;         // flags of the top of the stack: ESC [ > N u, ESC [ < u, ESC [ = N u
  int kitty_pushed = 0;           // entries pushed and not popped
  int modify_other_keys = 0;      // ESC [ > 4 ; N m, ended by ESC [ > 4 m
  bool plain_attributes = true;   // the last SGR left no attribute on
  int cursor_shape = 0;           // DECSCUSR, ESC [ N SP q; 0 the user's own
  bool operator==(const TerminalModes&) const = default;
};

// The modes after `bytes`, starting from `from`.
TerminalModes modes_after(std::string_view bytes, TerminalModes from = {});

std::string describe(const TerminalModes& modes);

}  // namespace bom::test
