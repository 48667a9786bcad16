#pragma once
// The block side of the block files (^K R, ^K W, ^K A).
#include <cstdint>

namespace bom {

class Editor;
class Pc;
struct Settings;
class Text;
class Screen;
class Input;
class Ui;

// Reads a file's lines in below the cursor line as a line block (converted
// to Johab when files are Wansung). 1 when a file was read.
int read_block_file(Editor& ed);
// Writes the shown block to a file; 1 when written.
int write_block_file(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui,
                     std::uint8_t* io_buffer);
// Adds the shown block at the end of a file; 1 when added.
int append_block_file(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui,
                      std::uint8_t* io_buffer);

}  // namespace bom
