#pragma once
// The document window of the active work area: one row at a time or the
// whole window, filled outward from the cursor row, with horizontal
// scrolling, two-byte characters kept whole at both edges and the block
// highlight of the three block kinds.
//
// Rows are window rows (the document rows 3..win_bottom hold the cursor,
// win_bottom + 1 shows the line after them); window row r is screen row
// r - 1. Text column k of a line is screen column k - view_col, and a row
// covers screen columns 0..win_right.
#include <cstdint>

#include "chars/byte_kind.h"

namespace bom {

class Pc;
struct Settings;
class Text;
class Screen;
class Input;
class Ui;

// How one row is highlighted.
enum class RowHighlight {
  kPlain,
  kWholeRow,
  kColumns,   // from block_start_col to block_end_col
  kFromStart, // from block_start_col to the row's end
  kToEnd,     // from the row's start to block_end_col
};

// The highlight of the row showing line, from the active work area's block.
RowHighlight row_highlight(const Text& text, std::uint16_t line);

// Draws window row `row` from a NUL-terminated line text (column 1 first)
// at least view_col bytes long: the edit line for the cursor row, the line
// record's text for the others. kinds, when given, are the text's byte
// kinds (the edit line's); without them a pair is a byte above 0x7F with a
// byte after it. A byte above 0x7F that is no pair's lead (the last byte of
// a line cut after a lead byte) shows as an inverted '?'.
void draw_doc_row(const Text& text_part, Screen& screen, int row, const std::uint8_t* text,
                  const ByteKind* kinds = nullptr);

// Draws the cursor row from the edit line (the main loop's redraw when the
// rest of the window is unchanged).
void draw_cursor_row(const Text& text, Screen& screen);

// Draws a row whose line is shorter than view_col or beyond line_count.
void draw_blank_row(const Text& text, Screen& screen, int row);

// Draws the cursor row, then the other rows outward from it. With
// quick_update a waiting key stops it (redraw_all stays set); when it
// completes it clears redraw_all and, unless type-ahead is kept
// (quick_update 2), drops the keys typed meanwhile.
void redraw_window(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui);

}  // namespace bom
