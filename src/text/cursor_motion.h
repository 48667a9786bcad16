#pragma once
// The one way the cursor moves. Afterwards the cursor row and column satisfy
//   cursor_y = cur_line - view_top + win_top, within win_top..win_bottom;
//   the line column under cursor_x is view_col + cursor_x - win_left;
//   cursor_char_x is cursor_x, or cursor_x - 1 when that column is the
//   second byte of a pair, so the cursor always shows on a lead byte;
//   the cursor's character is never cut by a window edge.
#include <cstdint>

namespace bom {

class Text;
struct ScreenGeometry;

// Moves to (column, line), storing and loading the edit line when the line
// changes. Arguments are 16-bit: a line of 0 or above max_lines + 100, or a
// column of 0 or above 6000, comes from arithmetic that went below 1 and is
// taken as 1. A vertical move keeps the cursor row when the window has to
// scroll. Returns 0 (nothing moved) when the edit line cannot be stored.
int move_cursor_to(Text& text, const ScreenGeometry& geo, std::uint16_t column, std::uint16_t line);

// The same for search, formatting, the recent list and font changes: a line
// below the window is shown on the bottom row, a column above 1000 counts as
// negative, and the column is always re-placed.
int place_cursor(Text& text, const ScreenGeometry& geo, std::uint16_t column, std::uint16_t line);

// The line column under cursor_x (which may be a second byte).
std::uint16_t column_under_cursor(const Text& text, const ScreenGeometry& geo);

// cursor_char_x from cursor_x and the kinds of the edit line.
void set_cursor_char_x(Text& text, const ScreenGeometry& geo);

// After the edit line changed under a standing cursor: places the cursor
// column again so that neither window edge cuts its character.
void settle_cursor_column(Text& text, const ScreenGeometry& geo);
// The same for an edit that leaves the cursor on line column `column` (its
// cursor column before the edit, which cursor_x need not point at when it
// stood on a second byte). Neither the line nor the block changes.
void settle_cursor_on(Text& text, const ScreenGeometry& geo, std::uint16_t column);

}  // namespace bom
