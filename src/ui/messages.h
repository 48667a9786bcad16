#pragma once
// Message windows, the bottom message line and the hint line.
#include <cstdint>
#include <string_view>

#include "input/keyboard.h"
#include "pc/dos_errors.h"

namespace bom {

class Text;
class Screen;
class Input;
class Ui;

// Minimum half width of a message or question window.
inline constexpr int MESSAGE_MIN_HALF_WIDTH = 20;

// A one-line message window centred on the screen, left open; the caller
// closes it with close_window.
void open_message(Screen& screen, Input& input, Ui& ui, std::string_view text);
// The message window with the press-any-key line, closed after a key. Returns 1.
int show_message(Text& text_part, Screen& screen, Input& input, Ui& ui, std::string_view text);
// show_message with the English text of the last DOS error
// (ed.last_dos_error). Returns 0.
int show_error(Text& text, Screen& screen, Input& input, Ui& ui);
// Records the error as the last DOS error and shows it. Returns 0.
int show_error(Text& text, Screen& screen, Input& input, Ui& ui, DosError error);
// The message centred on the bottom row until a key is read; the row is
// restored afterwards. Returns menu_active.
int bottom_message(Text& text_part, Screen& screen, Input& input, Ui& ui, std::string_view text);
// Waits for one key, silently or with "아무 글쇠나 눌러 주세요." on the
// bottom row. Returns key_code (check_hot_key has run).
KeyCode wait_any_key(Text& text, Screen& screen, Input& input, Ui& ui, bool silent);
// The hint at the start of the bottom row; the rest of the row is blanked.
void show_hint(Screen& screen, std::string_view text);

}  // namespace bom
