/*
 * Checks how the marks of a text block follow their text when a line is deleted from the store or
 * split, and when marks in the wrong order are dropped. The table tests build a new StoreFixture
 * for each case, write marks into its block state with set_block, edit the store, and compare the
 * result through marks_of. Expected marks count lines as they stand after the edit. The last test
 * needs no store: it hands a BlockState straight to check_block_order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store_fixture.h"

namespace bom {
namespace {

struct Marks {
  std::uint16_t start_line, start_col, end_line, end_col;
  bool operator==(const Marks&) const = default;
};

// GoogleTest prints a failed comparison through this operator, as (3,5)-(6,7).
std::ostream& operator<<(std::ostream& os, const Marks& m) {
  return os << "(" << m.start_line << "," << m.start_col << ")-(" << m.end_line << "," << m.end_col << ")";
}

std::vector<std::string> ten_lines() {
  std::vector<std::string> lines;
  for (int n = 1; n <= 10; ++n) lines.push_back("0123456789");
  return lines;
}

void set_block(BlockState& b, std::uint16_t kind, Marks m) {
  // Resets the fields not set below, so a caller that wants block_marking on must set it after
  // this call.
  b = {};
  b.block_kind = kind;
  b.block_start_line = m.start_line;
  b.block_start_col = m.start_col;
  b.block_end_line = m.end_line;
  b.block_end_col = m.end_col;
  b.block_shown = 1;
}

Marks marks_of(const BlockState& b) {
  return {b.block_start_line, b.block_start_col, b.block_end_line, b.block_end_col};
}

struct DeleteCase {
  const char* what;
  std::uint16_t kind;
  Marks before;
  std::uint16_t deleted;
  Marks after;
};

TEST(BlockAdjust, DeleteLine) {
  const DeleteCase cases[] = {
      {"no block", BLOCK_CHAR, {0, 0, 0, 0}, 3, {0, 0, 0, 0}},
      {"line above the block", BLOCK_CHAR, {3, 5, 6, 7}, 2, {2, 5, 5, 7}},
      {"first line of the block", BLOCK_CHAR, {3, 5, 6, 7}, 3, {3, 1, 5, 7}},
      {"the block's only line", BLOCK_CHAR, {3, 5, 3, 7}, 3, {0, 0, 0, 0}},
      {"start marked, no end yet", BLOCK_CHAR, {3, 5, 0, 0}, 3, {0, 0, 0, 0}},
      {"above a start with no end", BLOCK_CHAR, {3, 5, 0, 0}, 2, {2, 5, 0, 0}},
      {"inside the block", BLOCK_CHAR, {3, 5, 6, 7}, 4, {3, 5, 5, 7}},
      {"last line of the block", BLOCK_CHAR, {3, 5, 6, 7}, 6, {3, 5, 5, 254}},
      {"below the block", BLOCK_CHAR, {3, 5, 6, 7}, 7, {3, 5, 6, 7}},
      {"first line of a line block", BLOCK_LINE, {3, 0, 6, 0}, 3, {3, 0, 5, 0}},
      {"last line of a line block", BLOCK_LINE, {3, 0, 6, 0}, 6, {3, 0, 5, 0}},
      {"last line of a column block", BLOCK_COLUMN, {3, 2, 6, 8}, 6, {3, 2, 5, 8}},
      {"first line of a column block", BLOCK_COLUMN, {3, 2, 6, 8}, 3, {3, 2, 5, 8}},
      // An end marked above the start (the block is not shown until it is
      // put in order): each mark follows its own line.
      {"the end's line, end above the start", BLOCK_CHAR, {6, 10, 2, 2}, 2, {5, 10, 1, 254}},
      {"between end and start", BLOCK_CHAR, {6, 10, 2, 2}, 4, {5, 10, 2, 2}},
      {"above an end above the start", BLOCK_CHAR, {6, 10, 3, 2}, 1, {5, 10, 2, 2}},
      {"between end and start of a line block", BLOCK_LINE, {6, 0, 2, 0}, 4, {5, 0, 2, 0}},
  };
  for (const DeleteCase& c : cases) {
    StoreFixture f(ten_lines());
    set_block(f.block, c.kind, c.before);
    ASSERT_EQ(f.store.delete_line(c.deleted), 1) << c.what;
    EXPECT_EQ(marks_of(f.block), c.after) << c.what;
    EXPECT_EQ(f.block.block_kind, c.kind) << c.what;
    // The "no block" case is left out because set_block turns block_shown on even for zero marks;
    // only a block that vanished must be hidden.
    if (c.after.start_line == 0 && c.before.start_line != 0) {
      EXPECT_EQ(f.block.block_shown, 0) << c.what;
    }
  }
}

// A deleted line above the anchor of a block being marked moves the anchor
// up; a deleted last line takes the anchor to the new last line.
TEST(BlockAdjust, DeletedLinesMoveTheMarkingAnchor) {
  const std::uint16_t cases[][3] = {{8, 3, 7}, {8, 9, 8}, {10, 10, 9}};  // anchor, deleted, anchor after
  for (const auto& c : cases) {
    StoreFixture f(ten_lines());
    f.block.mark_anchor_line = c[0];
    f.block.block_marking = 1;
    f.store.cur_line = 1;
    ASSERT_EQ(f.store.delete_line(c[1]), 1);
    EXPECT_EQ(f.block.mark_anchor_line, c[2]) << "anchor " << c[0] << ", deleted " << c[1];
  }
}

TEST(BlockAdjust, EmptyingTheLastLineClearsABlockLyingOnlyOnIt) {
  StoreFixture f({"a", "b", "block here"});
  f.store.cur_line = 3;
  f.store.load_edit_line();
  set_block(f.block, BLOCK_CHAR, {3, 1, 3, 5});
  ASSERT_EQ(f.store.delete_line(3), 1);
  EXPECT_EQ(marks_of(f.block), (Marks{0, 0, 0, 0}));
  EXPECT_EQ(f.block.block_shown, 0);

  StoreFixture g({"a", "b", "c"});
  g.store.cur_line = 3;
  g.store.load_edit_line();
  set_block(g.block, BLOCK_LINE, {2, 0, 3, 0});
  ASSERT_EQ(g.store.delete_line(3), 1);
  EXPECT_EQ(marks_of(g.block), (Marks{2, 0, 3, 0})) << "a block reaching above stays";
}

struct SplitCase {
  const char* what;
  std::uint16_t kind;
  Marks before;
  Marks after;
};

TEST(BlockAdjust, SplitLineThreeAtColumnFive) {
  const SplitCase cases[] = {
      {"no block", BLOCK_CHAR, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {"char: end below", BLOCK_CHAR, {2, 3, 4, 6}, {2, 3, 5, 6}},
      {"char: both on the line after the cut", BLOCK_CHAR, {3, 5, 3, 8}, {4, 1, 4, 4}},
      {"char: start before the cut", BLOCK_CHAR, {3, 4, 3, 8}, {3, 4, 4, 4}},
      {"char: wholly below", BLOCK_CHAR, {4, 1, 6, 1}, {5, 1, 7, 1}},
      {"char: wholly above", BLOCK_CHAR, {1, 1, 2, 9}, {1, 1, 2, 9}},
      {"line: below", BLOCK_LINE, {4, 0, 6, 0}, {5, 0, 7, 0}},
      {"line: around the split", BLOCK_LINE, {2, 0, 6, 0}, {2, 0, 7, 0}},
      {"line: on the split line", BLOCK_LINE, {3, 0, 3, 0}, {3, 0, 4, 0}},
      {"line: above", BLOCK_LINE, {1, 0, 2, 0}, {1, 0, 2, 0}},
      {"column: below, no end", BLOCK_COLUMN, {4, 2, 0, 0}, {5, 2, 0, 0}},
      {"column: columns stay", BLOCK_COLUMN, {3, 6, 5, 9}, {3, 6, 6, 9}},
      {"line: end above the start, split between", BLOCK_LINE, {6, 0, 2, 0}, {7, 0, 2, 0}},
      {"line: end above the start, split on the end", BLOCK_LINE, {6, 0, 3, 0}, {7, 0, 3, 0}},
  };
  for (const SplitCase& c : cases) {
    StoreFixture f(ten_lines());
    f.store.cur_line = 3;
    f.store.load_edit_line();
    set_block(f.block, c.kind, c.before);
    ASSERT_EQ(f.store.split_line(3, 5), 1) << c.what;
    EXPECT_EQ(marks_of(f.block), c.after) << c.what;
    EXPECT_EQ(f.store.line_text(3), "0123") << c.what;
    EXPECT_EQ(f.store.line_text(4), "456789") << c.what;
  }
}

TEST(BlockState, ClearAndOrderCheck) {
  BlockState b;
  bool redraw = false;
  set_block(b, BLOCK_COLUMN, {2, 9, 2, 3});
  b.block_marking = 1;
  check_block_order(b, redraw);
  EXPECT_EQ(marks_of(b), (Marks{2, 9, 2, 3})) << "only character blocks are checked";
  // The same marks now count as out of order, since on one line the end column 3 lies before the
  // start column 9. Clearing them leaves the kind as it was.
  b.block_kind = BLOCK_CHAR;
  check_block_order(b, redraw);
  EXPECT_EQ(marks_of(b), (Marks{0, 0, 0, 0}));
  EXPECT_EQ(b.block_shown, 0);
  EXPECT_EQ(b.block_marking, 0);
  EXPECT_EQ(b.block_kind, BLOCK_CHAR);
  EXPECT_TRUE(redraw);

  // A start and end on the same character are in order, so a block of one character is kept.
  set_block(b, BLOCK_CHAR, {2, 3, 2, 3});
  // The earlier call left redraw true; without this reset the check below could not show that an
  // ordered block asks for no redraw.
  redraw = false;
  check_block_order(b, redraw);
  EXPECT_EQ(marks_of(b), (Marks{2, 3, 2, 3}));
  EXPECT_FALSE(redraw);
  set_block(b, BLOCK_CHAR, {4, 1, 3, 254});
  check_block_order(b, redraw);
  EXPECT_EQ(b.block_start_line, 0);
}

}  // namespace
}  // namespace bom
