#pragma once
// The symbol picker: the two-byte graphic characters page by page in a grid,
// a cursor over them, several of them collected into a line, one chosen.
#include <cstdint>

namespace bom {

class Screen;
class Input;
class Ui;
struct DrawingState;
class Text;

// At most this many symbols are collected.
inline constexpr int MAX_COLLECTED_SYMBOLS = 126;

// Runs the picker where it was last left. Returns the code under the cursor
// (lead byte low) when the user ends with Enter, 0 for Esc or a menu hot key.
// The collected symbols are left in work_line from column 1 on, as pairs
// with their kinds, followed by a zero byte (an empty line unless symbols
// were collected), in every case.
std::uint16_t pick_symbol(Text& text, Screen& screen, Input& input, Ui& ui, DrawingState& drawing);

// The number of bytes collected in work_line (0 when nothing was collected).
int collected_symbol_bytes(const Text& text);

}  // namespace bom
