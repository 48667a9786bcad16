#pragma once
// The help text: read once from "bom.hlp" in the program directory into the
// far heap, and shown page by page in the document area.
#include <cstdint>
#include <string_view>

namespace bom {

class Pc;
struct ProgramPlaces;
struct Settings;
class Text;
class Screen;
class Input;

inline constexpr std::string_view HELP_FILE = "bom.hlp";
// Far heap that must stay free after each help line: more than this.
inline constexpr std::size_t HELP_HEAP_RESERVE = 3072;

// Reads up to 200 lines of at most 80 bytes (a longer line goes on in the
// next entry). 0 when the file cannot be opened or read, or when the far
// heap runs low; the lines read so far are then given back.
int load_help(Pc& pc, const ProgramPlaces& places, Screen& screen, std::uint8_t* io_buffer);

// The viewer: Up/Down, PgUp/PgDn and their control keys move, Enter, Esc
// or a menu hot key end it. It starts where it was last left.
void show_help(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input);

}  // namespace bom
