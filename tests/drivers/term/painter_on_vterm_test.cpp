// What the painter sends, read by libvterm as a terminal reads it: every
// character lands in the cell the editor's grid gives it, whatever width the
// terminal gives East Asian Ambiguous characters. libvterm 0.1 shows them one
// cell wide and has no setting for two; screen_test checks that case against
// its own model of such a terminal.
#include <vterm.h>

#include <gtest/gtest.h>

#include <string>

#include "cell_grid.h"
#include "screen_painter.h"

namespace bom::term {
namespace {

class Vterm {
 public:
  Vterm(int columns, int rows) : vt_(vterm_new(rows, columns)) {
    vterm_set_utf8(vt_, 1);
    screen_ = vterm_obtain_screen(vt_);
    vterm_screen_reset(screen_, 1);
  }
  ~Vterm() { vterm_free(vt_); }
  void feed(const std::string& bytes) { vterm_input_write(vt_, bytes.data(), bytes.size()); }
  // The characters of a cell, a base and what combines with it.
  std::u32string chars(int x, int y) const {
    VTermScreenCell c{};
    vterm_screen_get_cell(screen_, VTermPos{y, x}, &c);
    std::u32string text;
    for (int k = 0; k < VTERM_MAX_CHARS_PER_CELL && c.chars[k] != 0; ++k) text += static_cast<char32_t>(c.chars[k]);
    return text;
  }
  // The character of a cell (0 for the right half of a wide one) and its width.
  std::pair<char32_t, int> cell(int x, int y) const {
    VTermScreenCell c{};
    vterm_screen_get_cell(screen_, VTermPos{y, x}, &c);
    return {c.chars[0], c.width};
  }

 private:
  VTerm* vt_;
  VTermScreen* screen_;
};

std::uint16_t pair(std::uint8_t lead, std::uint8_t second) {
  return static_cast<std::uint16_t>(lead | second << 8);
}

// A syllable begun with a vowel (the fill initial, ㅡ, final ㅁ) shows all it
// holds, as jamo that the terminal puts in the pair's two cells.
TEST(PainterOnVterm, AVowelFirstSyllableShowsItsVowelAndFinal) {
  CellGrid grid(10, 1);
  grid.put_wide(0, 0, pair(0x87, 0x71), false);
  grid.put_single(2, 0, 'x', false);
  ScreenPainter painter(10, 1);
  std::string out;
  painter.paint(grid, 10, 1, out);
  Vterm vt(10, 1);
  vt.feed(out);
  EXPECT_EQ(vt.chars(0, 0), U"\u115F\u1173\u11B7");
  EXPECT_EQ(vt.cell(0, 0).second, 2);
  EXPECT_EQ(vt.cell(2, 0).first, U'x');
}

TEST(PainterOnVterm, EveryCharacterLandsInItsCell) {
  CellGrid grid(20, 2);
  grid.put_wide(0, 0, pair(0xD0, 0x65), false);   // 한: two cells everywhere
  grid.put_wide(2, 0, pair(0xD9, 0x68), false);   // ※: ambiguous
  grid.put_wide(4, 0, pair(0xD9, 0x6B), false);   // ○
  grid.put_wide(6, 0, pair(0xD9, 0xCF), false);   // ☎
  grid.put_single(8, 0, 'x', false);
  grid.put_single(9, 0, 0x80, false);             // ┌, one cell
  grid.put_single(10, 0, 0x81, false);            // ─
  grid.put_single(11, 0, 'y', false);
  grid.put_wide(12, 0, pair(0xD4, 0xC4), false);  // ─ as a two-byte piece
  grid.put_single(14, 0, 'z', false);
  grid.put_wide(18, 0, pair(0xD9, 0x68), true);   // ※ reversed at the right edge
  ScreenPainter painter(20, 2);
  std::string out;
  painter.paint(grid, 20, 2, out);
  Vterm vt(20, 2);
  vt.feed(out);
  struct Want {
    int x;
    char32_t c;
  };
  const Want wanted[] = {{0, U'한'}, {2, U'※'}, {3, U' '}, {4, U'○'}, {5, U' '}, {6, U'☎'}, {7, U' '},
                         {8, U'x'},  {9, U'┌'}, {10, U'─'}, {11, U'y'}, {12, U'─'}, {13, U'─'}, {14, U'z'},
                         {18, U'※'}, {19, U' '}};
  for (const Want& w : wanted) EXPECT_EQ(vt.cell(w.x, 0).first, w.c) << "column " << w.x;
  EXPECT_EQ(vt.cell(0, 0).second, 2);

  // A change painted later lands in place too: the cursor is never assumed
  // to be where an ambiguous character left it.
  grid.put_single(3, 0, 'q', false);  // over ※'s second half: ※ goes
  grid.put_single(8, 0, 'w', false);
  out.clear();
  painter.paint(grid, 20, 2, out);
  vt.feed(out);
  EXPECT_EQ(vt.cell(2, 0).first, U' ');
  EXPECT_EQ(vt.cell(3, 0).first, U'q');
  EXPECT_EQ(vt.cell(8, 0).first, U'w');
  EXPECT_EQ(vt.cell(9, 0).first, U'┌');
}

}  // namespace
}  // namespace bom::term
