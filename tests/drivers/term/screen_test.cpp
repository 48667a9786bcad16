#include <gtest/gtest.h>

#include <string>

#include "cell_grid.h"
#include "saved_area.h"
#include "screen_painter.h"

namespace bom::term {
namespace {

// A terminal that reads what the painter sends: cursor moves and text, with
// the width of each character given by the test.
class FakeTerminal {
 public:
  FakeTerminal(int columns, int rows, bool ambiguous_wide)
      : columns_(columns), rows_(rows), ambiguous_wide_(ambiguous_wide),
        text_(static_cast<std::size_t>(columns * rows), U' ') {}

  void feed(const std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
      if (bytes[i] == '\x1b') {
        std::size_t j = i + 2;
        while (j < bytes.size() && !(bytes[j] >= 0x40 && bytes[j] <= 0x7E)) ++j;
        if (bytes[j] == 'H') {
          int row = 1, col = 1;
          std::sscanf(bytes.c_str() + i + 2, "%d;%d", &row, &col);
          x_ = col - 1;
          y_ = row - 1;
        }
        const int n = std::max(1, std::atoi(bytes.c_str() + i + 2));
        if (bytes[j] == 'C') x_ = std::min(x_ + n, columns_ - 1);
        if (bytes[j] == 'D') x_ = std::max(x_ - n, 0);
        if (bytes[j] == 'K' && j == i + 2 && y_ < rows_) {  // erase to the end of the line
          for (int x = x_; x < columns_; ++x) text_[static_cast<std::size_t>(y_ * columns_ + x)] = U' ';
        }
        i = j + 1;
        continue;
      }
      if (bytes[i] == '\r' || bytes[i] == '\n') {
        if (bytes[i] == '\r') x_ = 0;
        else y_ = std::min(y_ + 1, rows_ - 1);
        ++i;
        continue;
      }
      char32_t c;
      const auto b = static_cast<unsigned char>(bytes[i]);
      int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
      c = n == 1 ? b : b & (0x7F >> n);
      for (int k = 1; k < n; ++k) c = c << 6 | (bytes[i + k] & 0x3F);
      i += n;
      put(c);
    }
  }

  std::u32string row(int y) const { return text_.substr(static_cast<std::size_t>(y * columns_), columns_); }

 private:
  // As xterm and VTE do: writing over either half of a wide character
  // blanks its other half.
  void put(char32_t c) {
    const bool wide = is_surely_wide(c) || (ambiguous_wide_ && c >= 0x80);
    if (x_ >= columns_ || y_ >= rows_) return;
    char32_t* row = &text_[static_cast<std::size_t>(y_ * columns_)];
    if (row[x_] == U'\0' && x_ > 0) row[x_ - 1] = U' ';
    if (x_ + 1 < columns_ && row[x_ + 1] == U'\0') row[x_ + 1] = U' ';
    row[x_] = c;
    if (wide && x_ + 1 < columns_) {
      if (x_ + 2 < columns_ && row[x_ + 2] == U'\0') row[x_ + 2] = U' ';
      row[x_ + 1] = U'\0';
    }
    x_ = std::min(x_ + (wide ? 2 : 1), columns_ - 1);
  }

  int columns_, rows_;
  bool ambiguous_wide_;
  std::u32string text_;
  int x_ = 0, y_ = 0;
};

std::uint16_t pair(std::uint8_t lead, std::uint8_t second) {
  return static_cast<std::uint16_t>(lead | second << 8);
}

TEST(ScreenPainter, TwoByteCharactersTakeTwoCellsWhateverTheirWidth) {
  for (bool ambiguous_wide : {false, true}) {
    CellGrid grid(12, 2);
    grid.put_wide(0, 0, pair(0xD0, 0x65), false);  // 한
    grid.put_wide(2, 0, pair(0xD4, 0xC4), false);  // ─ (may be shown narrow)
    grid.put_wide(4, 0, pair(0xD4, 0xB3), false);  // │
    grid.put_wide(6, 0, pair(0xD4, 0x81), false);  // ☆
    grid.put_single(8, 0, 'x', false);
    grid.put_single(9, 0, 0x80, false);  // frame corner
    ScreenPainter painter(12, 2);
    painter.set_ambiguous_wide(ambiguous_wide);  // as the terminal's report said
    std::string out;
    painter.paint(grid, 12, 2, out);
    FakeTerminal terminal(12, 2, ambiguous_wide);
    terminal.feed(out);
    const std::u32string narrow(U"한\0──│ ☆ x┌  ", 12);
    // The frame corner, one cell, as its look-alike: shown wide it would be
    // blanked by the cell painted after it.
    const std::u32string wide(U"한\0─\0│\0☆\0x+  ", 12);
    EXPECT_EQ(terminal.row(0), ambiguous_wide ? wide : narrow)
        << ambiguous_wide;
  }
}

// A document's foreign character is sent as itself in its two cells: a
// narrow one with a blank beside it, a wide one filling both, a combining
// mark on a dotted circle, a stray byte and a direction mark as U+FFFD.
TEST(ScreenPainter, ForeignCharactersAreSentAsThemselves) {
  CellGrid grid(10, 1);
  grid.put_wide(0, 0, pair(0x80, 0x41), false, U'\u00E9');
  grid.put_wide(2, 0, pair(0x80, 0x42), false, U'\u30F7');  // ヷ, wide
  grid.put_wide(4, 0, pair(0x80, 0x43), false, U'\u0301');  // a combining acute
  grid.put_wide(6, 0, pair(0x80, 0x44), false, 0x110000 + 0xFF);
  grid.put_wide(8, 0, pair(0x80, 0x45), false, U'\u202E');
  ScreenPainter painter(10, 1);
  std::string out;
  painter.paint(grid, 10, 1, out);
  EXPECT_NE(out.find("\xC3\xA9"), std::string::npos);
  EXPECT_NE(out.find("\xE3\x83\xB7"), std::string::npos);
  EXPECT_NE(out.find("\xE2\x97\x8C\xCC\x81"), std::string::npos);
  EXPECT_EQ(out.find("\xE2\x80\xAE"), std::string::npos) << "a direction mark is never sent";
  FakeTerminal terminal(10, 1, false);
  terminal.feed(out);
  EXPECT_EQ(terminal.row(0).substr(0, 4), std::u32string(U"\u00E9 \u30F7", 3) + std::u32string(1, U'\0'));
  EXPECT_EQ(terminal.row(0)[6], U'\uFFFD');
  EXPECT_EQ(terminal.row(0)[8], U'\uFFFD');
}

TEST(ScreenPainter, UntoldAWideTerminalLosesOneCellPictures) {
  // What the painter must be told for: a frame piece shown two cells wide is
  // blanked by the cell painted after it.
  CellGrid grid(4, 1);
  grid.put_single(1, 0, 0x80, false);
  ScreenPainter painter(4, 1);
  std::string out;
  painter.paint(grid, 4, 1, out);
  FakeTerminal terminal(4, 1, true);
  terminal.feed(out);
  EXPECT_EQ(terminal.row(0), std::u32string(U"    "));
}

TEST(ScreenPainter, SendsOnlyWhatChanged) {
  CellGrid grid(80, 25);
  ScreenPainter painter(80, 25);
  std::string first, second, third;
  painter.paint(grid, 80, 25, first);
  std::size_t erased_rows = 0;  // the whole screen once, each row erased
  for (std::size_t at = 0; (at = first.find("\x1b[K", at)) != std::string::npos; ++at) ++erased_rows;
  EXPECT_EQ(erased_rows, 25u);
  painter.paint(grid, 80, 25, second);
  EXPECT_TRUE(second.empty());
  grid.put_wide(10, 5, pair(0x88, 0x61), true);  // 가, reversed
  painter.paint(grid, 80, 25, third);
  EXPECT_NE(third.find("\x1b[6;11H"), std::string::npos);
  EXPECT_NE(third.find("\x1b[0;7m"), std::string::npos);
  EXPECT_NE(third.find("\xea\xb0\x80"), std::string::npos);
  EXPECT_LT(third.size(), 40u);
}

// The cursor moves (ESC [ row ; col H, ESC [ n C or D, CR LF) in a stretch
// of output.
int cursor_moves(const std::string& out) {
  int moves = 0;
  for (std::size_t i = 0; (i = out.find("\x1b[", i)) != std::string::npos; i += 2) {
    std::size_t j = i + 2;
    while (j < out.size() && ((out[j] >= '0' && out[j] <= '9') || out[j] == ';')) ++j;
    if (j < out.size() && (out[j] == 'H' || out[j] == 'C' || out[j] == 'D')) ++moves;
  }
  for (std::size_t i = 0; (i = out.find("\r\n", i)) != std::string::npos; i += 2) ++moves;
  return moves;
}

// Row y of the grid as FakeTerminal holds it: a right half is U'\0'.
std::u32string wanted_row(const CellGrid& grid, int y) {
  std::u32string row;
  for (int x = 0; x < grid.columns(); ++x)
    row += grid.at(x, y).kind == CellKind::kRight ? U'\0' : cell_character(grid.at(x, y));
  return row;
}

// Syllables 가, 각, 갂, ... (one medial, finals 1..17).
std::uint16_t syllable(int i) { return pair(0x88, static_cast<std::uint8_t>(0x61 + i % 17)); }

TEST(ScreenPainter, HangulRowsSendNoCursorMoveWhereTheCursorAlreadyIs) {
  struct Case {
    const char* name;
    void (*before)(CellGrid&);  // what the terminal already shows
    void (*change)(CellGrid&);  // then drawn
    int moves;                  // cursor moves the change costs
  };
  const Case cases[] = {
      {"a row of syllables on a blank row", [](CellGrid&) {},
       [](CellGrid& g) { for (int i = 0; i < 30; ++i) g.put_wide(2 * i, 3, syllable(i), false); }, 1},
      {"syllables after Latin text", [](CellGrid&) {},
       [](CellGrid& g) {
         for (int x = 0; x < 4; ++x) g.put_single(x, 3, static_cast<std::uint8_t>("abc "[x]), false);
         for (int i = 0; i < 20; ++i) g.put_wide(4 + 2 * i, 3, syllable(i), false);
       }, 1},
      {"words changed between unchanged spaces",
       [](CellGrid& g) { for (int i = 0; i < 10; ++i) g.put_wide(5 * i, 3, syllable(i), false); },
       [](CellGrid& g) {
         for (int i = 0; i < 10; ++i) {
           g.put_wide(5 * i, 3, syllable(i + 3), false);
           g.put_wide(5 * i + 2, 3, syllable(i + 5), false);
         }
       }, 1},
      {"a syllable typed at the cursor, the cursor after it",
       [](CellGrid& g) {
         g.put_wide(0, 3, syllable(0), false);
         g.put_wide(2, 3, syllable(1), false);
         g.toggle(4, 3, 4, 3, kAttrCursorHangul);
       },
       [](CellGrid& g) {
         g.toggle(4, 3, 4, 3, kAttrCursorHangul);
         g.put_wide(4, 3, syllable(2), false);
         g.toggle(6, 3, 6, 3, kAttrCursorHangul);
       }, 0},
      {"a long row of syllables replaced by a shorter one",
       [](CellGrid& g) { for (int i = 0; i < 39; ++i) g.put_wide(2 * i, 3, syllable(i), false); },
       [](CellGrid& g) {
         g.clear(0, 3, 79, 3, false);
         for (int i = 0; i < 5; ++i) g.put_wide(2 * i, 3, syllable(i + 1), false);
       }, 1},
  };
  for (const Case& c : cases) {
    CellGrid grid(80, 6);
    ScreenPainter painter(80, 6);
    FakeTerminal terminal(80, 6, false);
    std::string first, second;
    c.before(grid);
    painter.paint(grid, 80, 6, first);
    terminal.feed(first);
    c.change(grid);
    painter.paint(grid, 80, 6, second);
    terminal.feed(second);
    EXPECT_EQ(cursor_moves(second), c.moves) << c.name << ": " << second;
    EXPECT_TRUE(terminal.row(3) == wanted_row(grid, 3)) << c.name;
  }
}

TEST(ScreenPainter, TheEditorsCursorIsTheTerminalsShapedAndHiddenWhenRemoved) {
  CellGrid grid(10, 3);
  ScreenPainter painter(10, 3);
  std::string out;
  grid.put_single(3, 1, 'x', false);
  painter.paint(grid, 10, 3, out);
  EXPECT_EQ(out.find("\x1b[?25h"), std::string::npos) << "no cursor shown yet";
  struct Step {
    const char* name;
    void (*change)(CellGrid&);
    const char* sent;  // exactly what the paint sends
  };
  const Step steps[] = {
      {"the Latin cursor: a blinking underline", [](CellGrid& g) { g.toggle(3, 1, 3, 1, kAttrCursorLatin); },
       "\x1b[3 q\x1b[2;4H\x1b[?25h"},
      {"nothing changed: nothing sent", [](CellGrid&) {}, ""},
      {"the Hangul cursor over two cells in its place: a blinking block",
       [](CellGrid& g) {
         g.toggle(3, 1, 3, 1, kAttrCursorLatin);
         g.toggle(3, 1, 4, 1, kAttrCursorHangul);
       },
       "\x1b[1 q"},
      {"the cursor removed: hidden", [](CellGrid& g) { g.toggle(3, 1, 4, 1, kAttrCursorHangul); }, "\x1b[?25l"},
      {"the Hangul cursor elsewhere", [](CellGrid& g) { g.toggle(0, 2, 0, 2, kAttrCursorHangul); },
       "\x1b[3;1H\x1b[?25h"},
      {"a second cursor mark after it: underlined, the terminal's cursor stays",
       [](CellGrid& g) { g.toggle(5, 2, 5, 2, kAttrCursorLatin); }, "\x1b[0;4m\x1b[3;6H \x1b[3;1H\x1b[0m"},
  };
  for (const Step& step : steps) {
    step.change(grid);
    out.clear();
    painter.paint(grid, 10, 3, out);
    EXPECT_EQ(out, step.sent) << step.name;
  }
  // After anything else wrote to the terminal, the shape and place are sent again.
  painter.invalidate();
  out.clear();
  painter.paint(grid, 10, 3, out);
  EXPECT_NE(out.find("\x1b[1 q"), std::string::npos) << out;
  EXPECT_EQ(out.substr(out.size() - 6), "\x1b[?25h") << out;
}

TEST(CellGrid, DrawingOverHalfAPairBlanksTheOtherHalf) {
  CellGrid grid(10, 1);
  grid.put_wide(2, 0, pair(0x88, 0x61), false);
  grid.put_single(3, 0, 'a', false);
  EXPECT_EQ(grid.at(2, 0).kind, CellKind::kSingle);
  EXPECT_EQ(grid.at(2, 0).code, ' ');
  grid.put_wide(4, 0, pair(0x88, 0x61), false);
  grid.put_wide(5, 0, pair(0x88, 0x62), false);
  EXPECT_EQ(grid.at(4, 0).kind, CellKind::kSingle);
  EXPECT_EQ(grid.at(5, 0).kind, CellKind::kLeft);
  EXPECT_EQ(grid.at(6, 0).kind, CellKind::kRight);
  grid.put_wide(9, 0, pair(0x88, 0x61), false);  // no room for the second half
  EXPECT_EQ(grid.at(9, 0).kind, CellKind::kSingle);
}

// A window over the right half of a foreign character blanks its left
// half; when the window's cells are put back, the pair is whole again and
// still shows its character.
TEST(CellGrid, AForeignCharacterCutByAWindowComesBackAsItself) {
  CellGrid grid(10, 1);
  grid.put_wide(2, 0, pair(0x80, 0x41), false, U'\u00E9');
  const Cell right = grid.at(3, 0);
  grid.put_single(3, 0, 'a', false);
  EXPECT_EQ(grid.at(2, 0).kind, CellKind::kSingle);
  grid.put(3, 0, right);  // stored raw, as a restored area is
  grid.repair_pairs(0);
  EXPECT_EQ(grid.at(2, 0).kind, CellKind::kLeft);
  EXPECT_EQ(grid.at(2, 0).picture, U'\u00E9');
}

TEST(CellGrid, EveryOperationStaysInBounds) {
  CellGrid grid(80, 25);
  const int values[] = {-100000, -1, 0, 1, 78, 79, 80, 24, 25, 100000};
  for (int a : values) {
    for (int b : values) {
      grid.clear(a, b, b, a, true);
      grid.toggle(a, b, a + 5, b + 5, kAttrReverse);
      grid.set_attr(b, a, b, a, kAttrShadow);
      grid.scroll_up(a, b, 79, 24);
      grid.put_wide(a, b, pair(0x88, 0x61), false);
      grid.put_single(b, a, 'x', false);
    }
  }
  SUCCEED();  // ASan reports any stray access
}

TEST(CellGrid, ClearAreaWithLeftAfterRightDrawsNothing) {
  CellGrid grid(10, 2);
  grid.put_single(3, 0, 'a', false);
  grid.clear(5, 0, 2, 1, false);
  EXPECT_EQ(grid.at(3, 0).code, 'a');
}

TEST(CellGrid, ScrollUpMovesRowsWithinTheColumns) {
  CellGrid grid(10, 3);
  grid.put_single(1, 1, 'b', false);
  grid.put_wide(3, 2, pair(0x88, 0x61), false);
  grid.put_single(9, 1, 'z', false);
  grid.scroll_up(0, 0, 4, 2);
  EXPECT_EQ(grid.at(1, 0).code, 'b');
  EXPECT_EQ(grid.at(3, 1).kind, CellKind::kLeft);
  EXPECT_EQ(grid.at(4, 1).kind, CellKind::kRight);
  EXPECT_EQ(grid.at(9, 1).code, 'z');  // outside the columns
  grid.scroll_up(0, 0, 3, 2);            // cuts the pair at its second half
  EXPECT_EQ(grid.at(3, 0).kind, CellKind::kSingle);
}

TEST(SavedArea, OwnCellsComeBackExactly) {
  const Cell cells[] = {
      {'A', kAttrReverse, CellKind::kSingle, 0},
      {pair(0xD0, 0x65), kAttrShadow, CellKind::kLeft, 0},
      {pair(0xD0, 0x65), 0, CellKind::kRight, 0},
      {' ', 0, CellKind::kPicture, U'\u28FF'},
      {pair(0x80, 0x41), 0, CellKind::kLeft, U'\U0001F600'},  // a foreign character keeps what it is
  };
  for (const Cell& cell : cells) {
    std::uint8_t bytes[kSavedCellBytes];
    encode_cell(cell, bytes);
    EXPECT_EQ(decode_cell(bytes), cell);
  }
}

TEST(SavedArea, PicturesShowAsBraille) {
  std::uint8_t blank[16] = {};
  EXPECT_EQ(decode_cell(blank).kind, CellKind::kPicture);
  EXPECT_EQ(decode_cell(blank).picture, U' ');
  std::uint8_t full[16];
  std::fill(std::begin(full), std::end(full), 0xFF);
  EXPECT_EQ(decode_cell(full).picture, U'\u28FF');
  // Left half lit in the top half of the cell: dots 1, 2 (left column rows 0-1).
  std::uint8_t left_top[16] = {0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0};
  EXPECT_EQ(decode_cell(left_top).picture, U'\u2803');
  // A glyph-like picture that happens to start with a few tag bytes is still a picture.
  std::uint8_t almost[16] = {0xB0, 0x4D, 0x7E, 0x2C, 0xE1, 0x93, 'A', 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(decode_cell(almost).kind, CellKind::kPicture);
}

}  // namespace
}  // namespace bom::term
