#pragma once
// The File menu's shell: the command interpreter until the user types exit.
#include <cstdint>

namespace bom {

class Pc;
struct Settings;
class Text;
class Screen;
class Input;
class Ui;
class Files;

// With save_before_shell, asks whether to save every document first. On the
// terminal driver the terminal is handed to the interpreter and taken back
// afterwards; on the other drivers the interpreter runs on a pseudo-terminal
// drawn on the editor's screen. The screen is drawn anew afterwards; a
// failure to start the interpreter shows the system error text. Returns 1
// when the interpreter ran.
int dos_shell(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, Files& files,
              std::uint8_t* io_buffer);

}  // namespace bom
