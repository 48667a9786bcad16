#pragma once
// Turns the differences between the wanted screen and what the terminal
// shows into escape sequences and UTF-8 text.
//
// Every two-byte character takes exactly two cells whatever width the
// terminal gives its Unicode character: the cursor is placed explicitly after
// each non-ASCII character that is not surely wide, and a character the
// terminal may show one cell wide gets its second cell filled first (a blank,
// or the line continued for box-drawing pieces that reach to the right).
//
// The editor's cursor (the first cell with a cursor attribute) is the
// terminal's own cursor, left there at the end of each paint, shaped with
// DECSCUSR (a blinking block for the Hangul cursor, a blinking underline for
// the Latin one) and hidden when no cell has it; any further cursor mark the
// editor keeps shown is drawn inverted or underlined. Nothing is sent that
// the terminal already shows: a paint with no change sends nothing.

#include <string>

#include "cell_grid.h"

namespace bom::term {

// The character a cell shows (a right half shows nothing of its own).
char32_t cell_character(const Cell& cell);

// What a terminal is sent for a document's foreign character c: c itself,
// a combining mark on a dotted circle, U+FFFD for a byte that is not UTF-8
// and for what a terminal would act on instead of showing (controls,
// direction marks).
std::u32string foreign_display_text(char32_t c);

// True for characters every terminal shows two cells wide.
bool is_surely_wide(char32_t c);

// What fills the second cell of a two-byte character that may be shown one
// cell wide.
char32_t right_cell_filler(char32_t c);

// True for the East Asian Ambiguous characters of the one-cell pictures
// (frame pieces, arrows, card suits): a terminal set to show those two cells
// wide would let one cover its neighbour.
bool is_ambiguous_single(char32_t c);

// The ASCII look-alike such a picture is shown as in that terminal.
char ascii_stand_in(char32_t c);

class ScreenPainter {
 public:
  ScreenPainter(int columns, int rows) : shown_(columns, rows) {}

  // Forget what the terminal shows (its cells, cursor and attributes): the
  // next paint sends every cell. Called after anything else wrote to it.
  void invalidate() {
    valid_ = false;
    cursor_x_ = cursor_y_ = -1;
    sgr_ = -1;
    cursor_visible_ = -1;
    cursor_shape_ = -1;
  }

  // The terminal shows East Asian Ambiguous characters two cells wide (as
  // its cursor report after one said): one-cell pictures of that kind are
  // sent as ASCII look-alikes. Two-byte characters take their two cells
  // either way.
  void set_ambiguous_wide(bool wide) {
    if (wide != ambiguous_wide_) valid_ = false;
    ambiguous_wide_ = wide;
  }
  bool ambiguous_wide() const { return ambiguous_wide_; }

  // Appends to out what makes the terminal show wanted, within the
  // terminal's current size (cells beyond it are sent once it grows).
  void paint(const CellGrid& wanted, int terminal_columns, int terminal_rows, std::string& out);

 private:
  void move_to(int x, int y, std::string& out);
  void set_attrs(std::uint8_t attrs, std::string& out);
  void send_cell(const CellGrid& wanted, int x, int y, int terminal_columns, std::string& out);
  // Where the terminal's cursor goes: the editor's first cursor cell in
  // reading order; x = -1 when no cell has one.
  struct TerminalCursor {
    int x = -1, y = -1;
    int shape = 0;  // DECSCUSR
  };
  // Finds it and takes its mark off its cells in wanted.
  static TerminalCursor take_terminal_cursor(CellGrid& wanted, int columns, int rows);
  void place_cursor(const TerminalCursor& cursor, std::string& out);
  // Sends the unchanged cells between the terminal's cursor and column x of
  // row y when that is shorter than a cursor move.
  void fill_gap(const CellGrid& wanted, int x, int y, int columns, std::string& out);
  // Blanks from column x to the row's end (as the terminal shows
  // them) with one erase, when there are more than a few; false otherwise.
  bool erase_to_end(const CellGrid& wanted, int x, int y, int columns, std::string& out);

  CellGrid shown_;
  bool valid_ = false;
  int cursor_x_ = -1;  // where the terminal's cursor is; -1 unknown
  int cursor_y_ = -1;
  int sgr_ = -1;       // display attributes last sent; -1 unknown
  int cursor_visible_ = -1;  // the terminal's cursor shown (1), hidden (0), unknown (-1)
  int cursor_shape_ = -1;    // the DECSCUSR shape last sent; -1 none
  bool ambiguous_wide_ = false;
};

}  // namespace bom::term
