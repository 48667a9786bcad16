#pragma once

#include <cstdint>

namespace bom {

class Pc;
struct Settings;
class Text;
class Screen;
class Input;
class Ui;
class Files;

// Ends the editor (key_code := 0) after asking whether to save unsaved work
// areas; the editor stays when the question is cancelled or a save fails.
void quit_editor(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, Files& files,
                 std::uint8_t* io_buffer);

}  // namespace bom
