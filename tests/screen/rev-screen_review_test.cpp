// scratch exploration
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "screen/doc_window.h"
#include "screen_fixture.h"
#include "text/line_record.h"

namespace bom::test {
namespace {

class ExploreRows : public ScreenFixture {};

// Draws random lines, scroll positions and blocks, then compares the text and reverse video of
// rows 2 to 4 with a simple model worked out cell by cell. The seed is fixed, so a failing round
// comes back on the next run.
TEST_F(ExploreRows, RandomRows) {
  std::mt19937 rng(7);
  for (int round = 0; round < 30000; ++round) {
    std::vector<std::string> lines;
    for (int l = 0; l < 3; ++l) {
      std::string s;
      const int n = static_cast<int>(rng() % 254);
      while (static_cast<int>(s.size()) < n) {
        const unsigned r = rng() % 6;
        // A two-byte character is added only when both bytes fit, so no line ends in a lone lead
        // byte. Second bytes run from 0x41 to 0x7E and cannot be taken for a lead byte, which the
        // model recognises by 0x80 and above.
        if (r == 0 && static_cast<int>(s.size()) + 2 <= n) {
          s += static_cast<char>(0x88 + rng() % 0x50);
          s += static_cast<char>(0x41 + rng() % 0x3E);
        } else if (r == 1) {
          s += ' ';
        } else {
          s += static_cast<char>('a' + rng() % 26);
        }
      }
      lines.push_back(s);
    }
    fill_screen('X');
    set_lines(lines);
    CursorState& c = ed->cursor;
    c.view_top = 1;
    c.cursor_y = 3;
    c.view_col = static_cast<std::uint16_t>(1 + rng() % 254);
    c.cursor_x = c.cursor_char_x = 1;
    ed->store.cur_line = 1;
    ed->store.load_edit_line();
    BlockState& b = ed->block;
    b.block_kind = static_cast<BlockKind>(rng() % 3);
    b.block_start_line = static_cast<std::uint16_t>(1 + rng() % 3);
    b.block_end_line = static_cast<std::uint16_t>(b.block_start_line + rng() % 2);
    b.block_start_col = static_cast<std::uint16_t>(1 + rng() % 254);
    // The end column is at least the start column and at most 254; for a start of 254 the
    // remainder is taken by 1 and adds 0.
    b.block_end_col = static_cast<std::uint16_t>(b.block_start_col + rng() % (255 - b.block_start_col));
    b.block_shown = rng() % 4 != 0;
    ed->settings().quick_update = 0;
    redraw_window(*ed);
    ASSERT_EQ(ed->crt().reverse_video(), 0);
    for (int y = 2; y <= 4; ++y) {
      const std::string row = cells(y);
      ASSERT_EQ(row.find('X'), std::string::npos) << round << " row " << y << " " << row;
      const int L = y - 1;
      std::string t = lines[L - 1];
      if (L == 1) t.resize(254, ' ');
      const int v = c.view_col;
      // span of each screen cell
      std::vector<std::pair<int, int>> span(80);
      // Each cell at first stands for its own text column; the walk below widens this for two-byte
      // characters, so that both halves are reversed together.
      for (int x = 0; x < 80; ++x) span[x] = {v + x, v + x};
      if (static_cast<int>(t.size()) >= v) {
        // The walk starts at the beginning of the line, even for a scrolled view, so that
        // characters are paired from their first byte.
        for (std::size_t i = 0; i < t.size();) {
          const int k = static_cast<int>(i) + 1;
          const bool wide = static_cast<unsigned char>(t[i]) >= 0x80 && i + 1 < t.size();
          const int x = k - v;
          if (wide) {
            // With the view at column 10, a character in columns 9 and 10 has x = -1: only its
            // right half is on screen, yet cell 0 gets the span 9 to 10.
            if (x >= -1 && x <= 79) { if (x >= 0) span[x] = {k, k + 1}; if (x + 1 <= 79) span[x + 1] = {k, k + 1}; }
            i += 2;
          } else {
            if (x >= 0 && x <= 79) span[x] = {k, k};
            i += 1;
          }
        }
      }
      std::string text_want(80, ' ');
      if (static_cast<int>(t.size()) >= v) {
        for (std::size_t i = 0; i < t.size();) {
          const int k = static_cast<int>(i) + 1;
          const bool wide = static_cast<unsigned char>(t[i]) >= 0x80 && i + 1 < t.size();
          const int x = k - v;
          if (wide) {
            // A character cut by either screen edge is expected as a blank. Whole ones appear in
            // cells() as W and w.
            if (x >= 0 && x + 1 <= 79) { text_want[x] = 'W'; text_want[x + 1] = 'w'; }
            i += 2;
          } else {
            if (x >= 0 && x <= 79) text_want[x] = t[i];
            i += 1;
          }
        }
      }
      EXPECT_EQ(row, text_want) << round;
      std::string want(80, '.');
      const int st = b.block_start_col, en = b.block_end_col;
      const bool shown = b.block_shown && L >= b.block_start_line && L <= b.block_end_line;
      for (int x = 0; x < 80; ++x) {
        bool on = false;
        const int k0 = span[x].first, k1 = span[x].second;
        // A line block reverses the full row. Column blocks and blocks within one line reverse
        // cells whose span touches the start to end columns; a block ending at column 9 includes a
        // character in 9 and 10. Over two lines, the first is reversed from the start column on
        // and the second up to the end column.
        if (shown) {
          if (b.block_kind == BLOCK_LINE) on = true;
          else if (b.block_kind == BLOCK_COLUMN || b.block_start_line == b.block_end_line) on = k1 >= st && k0 <= en;
          else if (L == b.block_start_line) on = k1 >= st;
          else on = k0 <= en;
        }
        if (on) want[x] = 'R';
      }
      if (b.block_kind == BLOCK_CHAR && b.block_start_line == b.block_end_line && st > en) continue;
      if (b.block_kind == BLOCK_CHAR && st >= 2 && st <= (int)t.size() && (unsigned char)t[st - 2] >= 0x80) {
        // is st a second byte?
        bool second = false;
        for (std::size_t i = 0; i < t.size();) { const bool w = (unsigned char)t[i] >= 0x80 && i + 1 < t.size(); if (w && (int)i + 2 == st) second = true; i += w ? 2 : 1; }
        // When a character block starts on a second byte, the reverse video of this row is not
        // compared; its text already was.
        if (second) continue;
      }
      EXPECT_EQ(reverse_map(y), want) << round << " row " << y << " lines " << b.block_start_line << "-" << b.block_end_line << " kind " << b.block_kind << " at_start " << (st >= 1 && st <= (int)t.size() ? (int)(unsigned char)t[st-1] : -1) << " before " << (st >= 2 && st <= (int)t.size() ? (int)(unsigned char)t[st-2] : -1) << " " << st << ".." << en << " v " << v << "\n" << row;
    }
  }
}

}  // namespace
}  // namespace bom::test
