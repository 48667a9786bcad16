// The document window on the mem driver: the edges of the window, the block
// highlight and the outward, interruptible redraw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chars/korean_literal.h"
#include "pc/bios_keyboard.h"
#include "screen_fixture.h"
#include "text/line_record.h"
#include "ui/doc_window.h"

namespace bom::test {
namespace {

// The two Johab bytes of one Hangul character. It takes two columns, so the tests can put a window
// edge or a block edge between its halves.
const std::string HAN(reinterpret_cast<const char*>("한"_j.data()), 2);

std::string repeat(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }
std::string pad(std::string s, std::size_t width = 80, char fill = ' ') {
  // Also cuts a string longer than the width, so the result is exactly `width` bytes.
  s.resize(width, fill);
  return s;
}
// 'R' from column `from` for `count` cells, '.' elsewhere.
std::string reversed_span(int from, int count) {
  return pad(repeat('.', from) + repeat('R', count), 80, '.');
}

class DocWindow : public ScreenFixture {
 protected:
  // The view and cursor, with the cursor's line in the edit line.
  void place(std::uint16_t view_top, std::uint16_t cursor_y, std::uint16_t view_col = 1) {
    CursorState& c = ed->text.cursor;
    c.view_top = view_top;
    c.cursor_y = cursor_y;
    c.view_col = view_col;
    c.cursor_x = c.cursor_char_x = 1;
    ed->text.store.cur_line = static_cast<std::uint16_t>(view_top + cursor_y - ed->screen.geo.win_top);
    // Has to follow the change of cur_line, which says which line to load.
    ed->text.store.load_edit_line();
  }
  // Draws line 1 on window row 3 (screen row 2) from its record.
  void draw_first_line() {
    ed->text.store.store_edit_line();
    draw_doc_row(ed->text, ed->screen, 3, record_text(ed->text.store.line_record(1)));
  }
  void block(BlockKind kind, std::uint16_t start_line, std::uint16_t start_col, std::uint16_t end_line,
             std::uint16_t end_col) {
    BlockState& b = ed->text.block;
    b.block_kind = kind;
    b.block_start_line = start_line;
    b.block_start_col = start_col;
    b.block_end_line = end_line;
    b.block_end_col = end_col;
    // A block set here is shown at once. It also stays in the editor for later drawing in the same
    // test, until it is changed or hidden.
    b.block_shown = 1;
  }
};

struct EdgeCase {
  const char* name;
  std::string line;
  std::uint16_t view_col;
  // "W" is the left half of a two-byte character and "w" its right half, so a character cut in two
  // is told from a whole one.
  std::string cells;  // screen row as ScreenFixture::cells shows it
};

TEST_F(DocWindow, EdgesOfTheWindowKeepTwoByteCharactersWhole) {
  const std::string eighty = repeat('a', 79) + "Z";
  // The cell is the text column less view_col. In "abc한def" the character has columns 4 and 5:
  // with view_col 5 its second half would fall in cell 0, which shows a blank, and d, column 6, is
  // in cell 1. With view_col 4 both halves fit. At the right edge, a character starting in column
  // 80 has no room for its second half and gives a blank as well.
  const std::vector<EdgeCase> cases = {
      {"lead byte at view_col - 1 shows a blank in column 0", "abc" + HAN + "def", 5, pad(" def")},
      {"lead byte at view_col is drawn whole", "abc" + HAN + "d", 4, pad("Wwd")},
      {"a line as long as the window shows its last byte in last_col", eighty, 1, eighty},
      {"a lead byte in last_col shows as a blank", repeat('a', 79) + HAN, 1, pad(repeat('a', 79))},
      {"a character from win_width - 1 ends in last_col", repeat('a', 78) + HAN, 1,
       repeat('a', 78) + "Ww"},
      {"horizontal scroll", repeat('a', 10) + "bcd" + repeat('e', 100), 11, pad("bcd", 80, 'e')},
      {"leading blanks", "   x  y", 1, pad("   x  y")},
      {"a cut half before blanks", "a" + HAN + "  q", 3, pad("   q")},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Leaves a mark in every cell, so one the drawing skips shows up as X and not as a blank that
    // happens to be right.
    fill_screen('X');
    set_lines({c.line});
    place(1, 3, c.view_col);
    draw_first_line();
    EXPECT_EQ(cells(2), c.cells);
    EXPECT_EQ(reverse_map(2), repeat('.', 80));
    EXPECT_EQ(ed->screen.crt().reverse_video(), 0);
  }
}

// A line cut after a lead byte ends in a one-byte character: a '?' with
// the row's colours inverted, from the record and from the edit line (where
// blanks follow it) alike, never a blank or a pair with what follows.
TEST_F(DocWindow, ALoneLeadByteShowsAsAnInvertedQuestionMark) {
  // The two ways a row gets drawn: from the line's record, and from the edit line for the cursor's
  // row. Both must treat the lone byte alike.
  for (const bool from_edit_line : {false, true}) {
    SCOPED_TRACE(from_edit_line);
    // Once in the middle of the row and once in the last column, where the rule for a lead byte
    // without room for its pair must not turn it into a blank.
    for (const std::string& line : {std::string("caf\xE9"), repeat('a', 79) + "\xE9"}) {
      fill_screen('X');
      set_lines({line});
      place(1, 3);
      if (from_edit_line) draw_cursor_row(ed->text, ed->screen);
      else draw_first_line();
      // The lone byte is the last of the line, so its index is also its cell, as the view starts
      // at column 1.
      const std::size_t at = line.size() - 1;
      std::string shown = line.substr(0, at) + "?";
      EXPECT_EQ(cells(2), pad(shown));
      EXPECT_EQ(reverse_map(2), pad(repeat('.', static_cast<int>(at)) + "R", 80, '.'));
      EXPECT_EQ(ed->screen.crt().reverse_video(), 0);
    }
    // Inside a highlighted row it shows plain.
    set_lines({"caf\xE9"});
    place(1, 3);
    block(BLOCK_LINE, 1, 0, 1, 0);
    if (from_edit_line) draw_cursor_row(ed->text, ed->screen);
    else draw_first_line();
    // The inversion is relative to the row: with the whole row highlighted, the question mark in
    // cell 3 is the one cell that is not.
    EXPECT_EQ(reverse_map(2), pad("RRR.", 80, 'R'));
    // Clears the block before the second pass of the loop, whose first checks expect no highlight.
    block(BLOCK_LINE, 0, 0, 0, 0);
    ed->text.block.block_shown = 0;
  }
}

TEST_F(DocWindow, CutHalfInColumnZeroIsABlankCellNotAHalfGlyph) {
  set_lines({"abc" + HAN + "def"});
  place(1, 3, 5);
  draw_first_line();
  // Looks at the kind of the cell itself, not at the text of the row. The d in cell 1 shows that
  // the blank takes one cell and moves nothing.
  EXPECT_EQ(cell(0, 2).kind, BOM_MEM_CELL_BLANK);
  EXPECT_EQ(cell(1, 2).code, 'd');
}

struct HighlightCase {
  const char* name;
  std::vector<std::string> lines;
  BlockKind kind;
  // Lines and columns count from 1, and both ends belong to the block. Line blocks have no use for
  // the columns, which are 0 there.
  std::uint16_t start_line, start_col, end_line, end_col;
  std::uint16_t view_col;
  std::vector<std::string> maps;  // reverse maps of screen rows 2, 3, ...
};

TEST_F(DocWindow, BlockHighlightOfEachKind) {
  const std::string dots = repeat('.', 80);
  const std::string all = repeat('R', 80);
  // A block's cells are its columns less view_col. Columns 3 to 5 seen from column 1 are cells 2
  // to 4, reversed_span(2, 3). Columns 4 to 7 seen from column 5 start in cell 0, where the cut
  // character's second half belongs, and end in cell 2, reversed_span(0, 3). With a character on
  // columns 2 and 3, a column block from 3 to 4 grows to take columns 2 to 4, reversed_span(1, 3).
  const std::vector<HighlightCase> cases = {
      {"character block on one line: only its columns", {"abcdefgh"}, BLOCK_CHAR, 1, 3, 1, 5, 1,
       {reversed_span(2, 3)}},
      {"column block runs past the end of short lines", {"abcdefghijklmnop", "ab", ""}, BLOCK_COLUMN,
       1, 3, 3, 10, 1, {reversed_span(2, 8), reversed_span(2, 8), reversed_span(2, 8)}},
      {"character block over three lines", {"abcdef", "xyz", "123456", "after"}, BLOCK_CHAR, 1, 3, 3, 2,
       1, {reversed_span(2, 78), all, reversed_span(0, 2), dots}},
      {"line block: whole rows", {"one", "two", "three"}, BLOCK_LINE, 2, 0, 2, 0, 1, {dots, all, dots}},
      {"cut half at column 0 belongs to a block that starts on it", {"abc" + HAN + "defgh"}, BLOCK_CHAR,
       1, 4, 1, 7, 5, {reversed_span(0, 3)}},
      {"cut half outside a column block", {"abc" + HAN + "defgh"}, BLOCK_COLUMN, 1, 6, 1, 7, 5,
       {reversed_span(1, 2)}},
      {"end line scrolled past the block's end; start line highlighted to its end",
       {repeat('a', 20), repeat('b', 20)}, BLOCK_CHAR, 1, 2, 2, 3, 5, {all, dots}},
      {"column start on a second byte takes the whole character", {"a" + HAN + "bc"}, BLOCK_COLUMN, 1, 3,
       1, 4, 1, {reversed_span(1, 3)}},
      {"column end on a second byte takes the whole character", {"a" + HAN + "bc"}, BLOCK_COLUMN, 1, 1,
       1, 3, 1, {reversed_span(0, 3)}},
      {"column block begun left of the view is on from column 0", {"abcdefghij"}, BLOCK_COLUMN, 1, 2, 1,
       8, 5, {reversed_span(0, 4)}},
      {"end line ending on the cut character highlights only column 0",
       {repeat('a', 20), "abc" + HAN + "defgh"}, BLOCK_CHAR, 1, 3, 2, 4, 5, {all, reversed_span(0, 1)}},
      {"column block right of a short line's end", {"ab"}, BLOCK_COLUMN, 1, 6, 1, 8, 5,
       {reversed_span(1, 3)}},
      {"character block ending past the text of its end line", {"abc", "de"}, BLOCK_CHAR, 1, 2, 2, 254,
       1, {reversed_span(1, 79), all}},
  };
  for (const HighlightCase& c : cases) {
    SCOPED_TRACE(c.name);
    fill_screen('X');
    set_lines(c.lines);
    place(1, 3, c.view_col);
    block(c.kind, c.start_line, c.start_col, c.end_line, c.end_col);
    // Off, so that the redraw goes through to the last row whatever the keyboard holds.
    ed->settings().quick_update = 0;
    redraw_window(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui);
    for (std::size_t i = 0; i < c.maps.size(); ++i) {
      SCOPED_TRACE("screen row " + std::to_string(2 + i));
      EXPECT_EQ(reverse_map(static_cast<int>(2 + i)), c.maps[i]);
    }
    // A row that ends highlighted must switch reverse video off again, or whatever is written next
    // would come out inverted.
    EXPECT_EQ(ed->screen.crt().reverse_video(), 0);
  }
}

TEST_F(DocWindow, HiddenBlockIsNotHighlighted) {
  set_lines({"abcdef"});
  place(1, 3);
  block(BLOCK_LINE, 1, 0, 1, 0);
  ed->text.block.block_shown = 0;
  redraw_window(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui);
  EXPECT_EQ(reverse_map(2), repeat('.', 80));
}

TEST_F(DocWindow, RedrawFillsTheWindowFromTheLinesAndTheEditLine) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 40; ++i) lines.push_back("line " + std::to_string(i));
  lines[11] = "ab";  // line 12, the cursor's line
  lines[13] = "xy";  // line 14: shorter than view_col
  set_lines(lines);
  fill_screen('X');
  place(5, 10, 3);  // line 5 on screen row 2, the cursor on line 12
  // The edit line is indexed by column from 1: column 5 seen from column 3 is cell 2, which gives
  // "  !". The record does not have it, so it can reach the screen only from the edit line.
  ed->text.store.edit_line.text[5] = '!';  // typed, not yet stored
  ed->text.redraw_all = true;
  redraw_window(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui);

  // Cleared only by a redraw that got through every row.
  EXPECT_FALSE(ed->text.redraw_all);
  // Rows 0 and 1 and rows 28 and 29 lie outside the window, and the redraw must leave them as they
  // were.
  EXPECT_EQ(cells(0), repeat('X', 80));
  EXPECT_EQ(cells(1), repeat('X', 80));
  EXPECT_EQ(cells(2), pad("ne 5"));
  EXPECT_EQ(cells(9), pad("  !"));  // the cursor row shows the edit line
  EXPECT_EQ(cells(11), pad(""));
  EXPECT_EQ(cells(27), pad("ne 30"));  // window row win_bottom + 1
  EXPECT_EQ(cells(28), repeat('X', 80));
  EXPECT_EQ(cells(29), repeat('X', 80));
  for (int y = 0; y <= 29; ++y)
    for (int x = 0; x <= 79; ++x)
      EXPECT_EQ(cell(x, y).attributes & (BOM_MEM_ATTR_LATIN_CURSOR | BOM_MEM_ATTR_HANGUL_CURSOR), 0);

  // Past the last line the rows are blank.
  set_lines({"only"});
  place(1, 3);
  // The rows still hold the longer document drawn before, so blank ones show that the redraw
  // clears what it has no line for.
  redraw_window(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui);
  EXPECT_EQ(cells(2), pad("only"));
  EXPECT_EQ(cells(3), pad(""));
  EXPECT_EQ(cells(27), pad(""));
}

struct QuickCase {
  const char* name;
  // 0 finishes the redraw and drops waiting keys, 1 lets a key stop it once the cursor row is
  // drawn, 2 lets a key skip it altogether. A menu redraw finishes in all three of the cases below
  // that ask for one or have quick update off.
  std::uint16_t quick_update;
  bool menu_redraw;
  bool completes;     // every row drawn, redraw_all cleared
  bool cursor_drawn;  // the cursor row at least
  bool key_kept;
};

TEST_F(DocWindow, QuickUpdateAndTypeAhead) {
  const std::vector<QuickCase> cases = {
      {"off: completes and drops type-ahead", 0, false, true, true, false},
      {"on: a key stops the redraw after the cursor row", 1, false, false, true, true},
      {"on during a menu redraw: completes and drops type-ahead", 1, true, true, true, false},
      {"type-ahead kept: a key skips the redraw", 2, false, false, false, true},
      {"type-ahead kept during a menu redraw: completes, keys stay", 2, true, true, true, true},
  };
  for (const QuickCase& c : cases) {
    SCOPED_TRACE(c.name);
    set_lines({"first", "second", "third"});
    place(1, 4);
    fill_screen('X');
    // Some cases leave their key in the buffer; it must not count in the next one.
    pc->keyboard().discard_all();
    // The key is waiting before the redraw begins, so even the first check finds it.
    pc->keyboard().push_key(make_key_word(0x1E, 'a'));
    ed->settings().quick_update = c.quick_update;
    ed->ui.menu_redraw = c.menu_redraw;
    ed->text.redraw_all = true;
    redraw_window(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui);
    // An unfinished redraw leaves the flag set, as there are still rows to draw.
    EXPECT_EQ(ed->text.redraw_all, !c.completes);
    EXPECT_EQ(cells(3), c.cursor_drawn ? pad("second") : repeat('X', 80));
    EXPECT_EQ(cells(2), c.completes ? pad("first") : repeat('X', 80));
    EXPECT_EQ(cells(4), c.completes ? pad("third") : repeat('X', 80));
    EXPECT_EQ(!pc->keyboard().empty(), c.key_kept);
  }
}

TEST_F(DocWindow, RedrawGoesOutwardFromTheCursorRow) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 30; ++i) lines.push_back("L" + std::to_string(i));
  set_lines(lines);
  place(1, 10);  // the cursor on line 8, screen row 9
  fill_screen('X');
  ed->settings().quick_update = 1;
  // Each check for a key pumps one script entry: the key arrives at the
  // third check, after the rows one and two away from the cursor.
  mem->queue_shift(0);
  mem->queue_shift(0);
  // The two shift entries before this carry no key, so the first two checks find nothing and the
  // redraw goes on.
  mem->queue_key(make_key_word(0x1E, 'a'), 0);
  redraw_window(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui);
  EXPECT_TRUE(ed->text.redraw_all);
  for (int y = 7; y <= 11; ++y) EXPECT_EQ(cells(y), pad("L" + std::to_string(y - 1))) << y;
  // Rows 6 and 12 are both three away from the cursor. Neither being drawn shows that the redraw
  // works outward in step and not from top to bottom.
  EXPECT_EQ(cells(6), repeat('X', 80));
  EXPECT_EQ(cells(12), repeat('X', 80));
  EXPECT_FALSE(pc->keyboard().empty());
}

}  // namespace
}  // namespace bom::test
