#pragma once
// The dictionary window of a Hanja (Shift+F9, Ctrl+F9, and inside the
// choice window).
#include <cstdint>

namespace bom {

class Editor;

// Shows the HANJA.DIC entry of the Hanja code (lead byte low) until a key
// is pressed (a menu hot key still waits for the menu bar). Without a dictionary it beeps; a
// record that cannot be read is reported in a message.
void show_hanja_entry(Editor& ed, std::uint16_t code);

}  // namespace bom
