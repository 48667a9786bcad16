// The block highlight of the document window checked against what a block
// means: a cell is highlighted when the character it shows (or, past the
// text, its own column) lies in the block.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "chars/korean_literal.h"
#include "screen_fixture.h"
#include "ui/doc_window.h"

namespace bom::test {
namespace {

const std::string HAN(reinterpret_cast<const char*>("한"_j.data()), 2);

class BlockHighlight : public ScreenFixture {
 protected:
  // Line 1 on screen row 2 holds the cursor; lines 2 and 3 follow.
  void show(const std::vector<std::string>& lines, std::uint16_t view_col, const BlockState& block) {
    fill_screen('X');
    set_lines(lines);
    CursorState& c = ed->text.cursor;
    c.view_top = 1;
    c.cursor_y = 3;
    c.view_col = view_col;
    c.cursor_x = c.cursor_char_x = 1;
    ed->text.store.cur_line = 1;
    ed->text.store.load_edit_line();
    ed->text.block = block;
    ed->settings().quick_update = 0;
    redraw_window(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui);
  }
};

BlockState char_block(std::uint16_t start_line, std::uint16_t start_col, std::uint16_t end_line,
                      std::uint16_t end_col) {
  BlockState b;
  b.block_kind = BLOCK_CHAR;
  b.block_start_line = start_line;
  b.block_start_col = start_col;
  b.block_end_line = end_line;
  b.block_end_col = end_col;
  b.block_shown = 1;
  return b;
}

TEST_F(BlockHighlight, StartOnASecondByteTakesTheWholeCharacterOnTheStartLine) {
  // The block starts on the second byte of 한 (columns 2 and 3): from 한 to
  // the end of the row, as a column block shows the same start.
  show({"a" + HAN + "cdef", "xyz"}, 1, char_block(1, 3, 2, 2));
  EXPECT_EQ(reverse_map(2), "." + std::string(79, 'R'));
  EXPECT_EQ(reverse_map(3), "RR" + std::string(78, '.'));
  EXPECT_EQ(ed->screen.crt().reverse_video(), 0);
}

// Cell spans (first and last text column of what each of the 80 cells
// shows) of a row drawn from `text` with the view at `view_col`.
std::vector<std::pair<int, int>> cell_spans(const std::string& text, int view_col) {
  std::vector<std::pair<int, int>> span(80);
  for (int x = 0; x < 80; ++x) span[x] = {view_col + x, view_col + x};
  if (static_cast<int>(text.size()) < view_col) return span;
  for (std::size_t i = 0; i < text.size();) {
    const int k = static_cast<int>(i) + 1;
    const bool wide = static_cast<unsigned char>(text[i]) >= 0x80 && i + 1 < text.size();
    const int x = k - view_col;
    for (int cell = x; cell < x + (wide ? 2 : 1); ++cell)
      if (cell >= 0 && cell < 80) span[cell] = {k, wide ? k + 1 : k};
    i += wide ? 2 : 1;
  }
  return span;
}

std::string expected_map(const BlockState& b, int line, const std::vector<std::pair<int, int>>& spans) {
  std::string map(80, '.');
  if (!b.block_shown || line < b.block_start_line || line > b.block_end_line) return map;
  for (int x = 0; x < 80; ++x) {
    const auto [first, last] = spans[x];
    bool on = false;
    if (b.block_kind == BLOCK_LINE) on = true;
    else if (b.block_kind == BLOCK_COLUMN || b.block_start_line == b.block_end_line)
      on = last >= b.block_start_col && first <= b.block_end_col;
    else if (line == b.block_start_line) on = last >= b.block_start_col;
    else if (line == b.block_end_line) on = first <= b.block_end_col;
    else on = true;
    if (on) map[x] = 'R';
  }
  return map;
}

TEST_F(BlockHighlight, EveryKindAndViewMatchesTheBlocksColumns) {
  std::mt19937 rng(7);
  for (int round = 0; round < 2000; ++round) {
    std::vector<std::string> lines;
    for (int l = 0; l < 3; ++l) {
      std::string s;
      const std::size_t n = rng() % 254;
      while (s.size() < n) {
        const unsigned r = rng() % 6;
        if (r == 0 && s.size() + 2 <= n) {
          s += static_cast<char>(0x88 + rng() % 0x50);
          s += static_cast<char>(0x41 + rng() % 0x3E);
        } else {
          s += r == 1 ? ' ' : static_cast<char>('a' + rng() % 26);
        }
      }
      lines.push_back(s);
    }
    BlockState b;
    b.block_kind = static_cast<BlockKind>(rng() % 3);
    b.block_start_line = static_cast<std::uint16_t>(1 + rng() % 3);
    b.block_end_line = static_cast<std::uint16_t>(b.block_start_line + rng() % 2);
    b.block_start_col = static_cast<std::uint16_t>(1 + rng() % 254);
    b.block_end_col = static_cast<std::uint16_t>(b.block_start_col + rng() % (255 - b.block_start_col));
    b.block_shown = rng() % 4 != 0;
    const auto view_col = static_cast<std::uint16_t>(1 + rng() % 254);
    show(lines, view_col, b);
    ASSERT_EQ(ed->screen.crt().reverse_video(), 0);
    for (int line = 1; line <= 3; ++line) {
      std::string text = lines[line - 1];
      if (line == 1) text.resize(254, ' ');  // the edit line
      SCOPED_TRACE("round " + std::to_string(round) + " line " + std::to_string(line));
      ASSERT_EQ(reverse_map(line + 1), expected_map(b, line, cell_spans(text, view_col)))
          << "kind " << b.block_kind << " lines " << b.block_start_line << ".." << b.block_end_line
          << " columns " << b.block_start_col << ".." << b.block_end_col << " view " << view_col;
    }
  }
}

}  // namespace
}  // namespace bom::test
