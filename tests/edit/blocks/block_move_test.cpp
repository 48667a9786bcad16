// Moving blocks of each kind: the lines, the marks and the cursor, the
// pointer rotation of line blocks, and the refusals.
#include "edit/blocks/block_move.h"

#include <algorithm>

#include "block_fixture.h"

namespace bom::test {
namespace {

// Checks move_block for char, line and column blocks. The first table gives the text, marks and
// cursor after a successful move, and the second lists moves that must return 0 and leave the
// document as it was. Two more tests look below the text: a line move may only reorder the record
// pointers, and a column move that runs out of far memory must be refused with a message.
struct MoveCase {
  const char* name;
  std::vector<std::string> lines;
  Marks block;
  int col, line;  // the cursor before
  std::vector<std::string> want;
  Marks want_block;
  int want_col, want_line;
};

class MoveBlock : public BlockTest, public testing::WithParamInterface<MoveCase> {};

TEST_P(MoveBlock, MovesTheTextAndMarksIt) {
  const MoveCase& p = GetParam();
  doc(p.lines);
  at(p.col, p.line);
  const auto [kind, sl, sc, el, ec] = p.block;
  mark(kind, sl, sc, el, ec);
  ASSERT_EQ(move_block(ed), 1);
  EXPECT_EQ(text(), p.want);
  EXPECT_EQ(marks(), p.want_block);
  EXPECT_EQ(ed.text.block.block_shown, 1);
  EXPECT_EQ(col(), p.want_col);
  EXPECT_EQ(line(), p.want_line);
  EXPECT_TRUE(pairs_whole());
}

// The target is given in the old document and shifts once the block is taken out. In
// CharForwardInItsLine "bc" leaves "abcdef", so cursor column 6 becomes 4 and the block lands on
// columns 4 to 5. A char block ending at 254 takes its line break along if it spans lines, unlike
// a cut: "ab" and "ijkl" join before the text goes in. Line blocks go below the cursor line.
// Column pieces are padded to the widest one, so "yz" becomes " yz" beside GA + "b".
INSTANTIATE_TEST_SUITE_P(
    Kinds, MoveBlock,
    testing::Values(
        MoveCase{"CharToTheNextLine", {"abcdef", "xyz"}, {0, 1, 2, 1, 3}, 2, 2, {"adef", "xbcyz"}, {0, 2, 2, 2, 3}, 2, 2},
        MoveCase{"CharForwardInItsLine", {"abcdef"}, {0, 1, 2, 1, 3}, 6, 1, {"adebcf"}, {0, 1, 4, 1, 5}, 4, 1},
        MoveCase{"CharBackInItsLine", {"abcdef"}, {0, 1, 4, 1, 5}, 2, 1, {"adebcf"}, {0, 1, 2, 1, 3}, 2, 1},
        MoveCase{"CharToLineEndGrowsTheDocument", {"abcdef", "xyz"}, {0, 1, 4, 1, 254}, 2, 2,
                 {"abc", "xdef", "yz"}, {0, 2, 2, 2, 254}, 2, 2},
        MoveCase{"CharAcrossLinesUp", {"abcd", "efgh", "ijkl"}, {0, 2, 3, 3, 2}, 2, 1, {"agh", "ijbcd", "efkl"},
                 {0, 1, 2, 2, 2}, 2, 1},
        MoveCase{"CharAcrossLinesDown", {"abcd", "efgh", "ijkl"}, {0, 1, 2, 2, 1}, 3, 3, {"afgh", "ijbcd", "ekl"},
                 {0, 2, 3, 3, 1}, 3, 2},
        MoveCase{"CharToLineEndTakesTheLineBreak", {"abcd", "efgh", "ijkl", "mn"}, {0, 1, 3, 2, 254}, 2, 4,
                 {"abijkl", "mcd", "efgh", "n"}, {0, 2, 2, 3, 254}, 2, 2},
        MoveCase{"CharIntoTheJoinedLine", {"abcd", "efgh", "ijkl", "mn"}, {0, 1, 3, 2, 254}, 2, 3,
                 {"abicd", "efgh", "jkl", "mn"}, {0, 1, 4, 2, 254}, 4, 1},
        MoveCase{"CharFromTheEndLinesRest", {"abcd", "efgh", "ijkl"}, {0, 1, 3, 2, 1}, 4, 2, {"abfgcd", "eh", "ijkl"},
                 {0, 1, 5, 2, 1}, 5, 1},
        MoveCase{"CharWithPairsAtTheEdges", {GA + "x" + NA, "ab"}, {0, 1, 1, 1, 4}, 2, 2,
                 {"", "a" + GA + "x" + NA + "b"}, {0, 2, 2, 2, 5}, 2, 2},
        MoveCase{"LineDown", {"a", "b", "c", "d", "e"}, {1, 2, 0, 3, 0}, 1, 5, {"a", "d", "e", "b", "c"},
                 {1, 4, 0, 5, 0}, 1, 3},
        MoveCase{"LineUp", {"a", "b", "c", "d", "e"}, {1, 3, 0, 4, 0}, 1, 1, {"a", "c", "d", "b", "e"},
                 {1, 2, 0, 3, 0}, 1, 1},
        MoveCase{"ColumnWithinItsLines", {"abcdef", "ghijkl"}, {2, 1, 2, 2, 3}, 5, 1, {"adefbc", "gjklhi"},
                 {2, 1, 5, 2, 6}, 5, 1},
        MoveCase{"ColumnPastTheDocumentEnd", {"abcdef", "ghijkl", "12"}, {2, 1, 2, 2, 3}, 1, 3,
                 {"adef", "gjkl", "bc12", "hi"}, {2, 3, 1, 4, 2}, 1, 3},
        MoveCase{"ColumnLeftEdgeCutsAPairKeepsTheNeighbour", {"a" + GA + "b", "wxyz", "12"}, {2, 1, 3, 2, 4}, 1, 3,
                 {"a", "wx", GA + "b12", " yz"}, {2, 3, 1, 4, 3}, 1, 3}),
    [](const testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

struct MoveRefusal {
  const char* name;
  std::vector<std::string> lines;
  Marks block;
  int col, line;
  const char* message;  // empty: refused without a word
};

class MoveRefused : public BlockTest, public testing::WithParamInterface<MoveRefusal> {};

TEST_P(MoveRefused, ChangesNothing) {
  const MoveRefusal& p = GetParam();
  doc(p.lines);
  at(p.col, p.line);
  const auto [kind, sl, sc, el, ec] = p.block;
  mark(kind, sl, sc, el, ec);
  // The helper compares text, marks, cursor, modified flag and free far memory before and after,
  // so a record that was allocated and not given back would show too.
  const std::string shown = refused(move_block);
  // An empty message needs its own check: find("") succeeds on any string and would let an
  // unexpected message pass.
  if (*p.message == 0) {
    EXPECT_EQ(shown, "");
  } else {
    EXPECT_NE(shown.find(p.message), std::string::npos) << shown;
  }
}

// Sized so that a few columns more pass the limit of 254: five moved characters make 255, and in
// the multi-line case "cd" before 253 columns makes 255 as well.
const std::string X250(250, 'x');

// The silent refusals include targets where the move would change nothing, such as right behind
// the block or, for lines, on the line just above it. In CharJustBehindAPair the block ends on the
// first byte of GA, which reaches to column 3, so column 4 is right behind it.
INSTANTIATE_TEST_SUITE_P(
    Cases, MoveRefused,
    testing::Values(
        MoveRefusal{"CharJustBehindTheBlock", {"abcdef"}, {0, 1, 2, 1, 3}, 4, 1, ""},
        MoveRefusal{"CharInsideTheBlock", {"abcdef"}, {0, 1, 2, 1, 4}, 3, 1, ""},
        MoveRefusal{"CharInsideAMultiLineBlock", {"ab", "cd", "ef"}, {0, 1, 1, 3, 1}, 1, 2, ""},
        MoveRefusal{"CharJustBehindAPair", {"a" + GA + "b"}, {0, 1, 2, 1, 2}, 4, 1, ""},
        MoveRefusal{"CharSingleLineTooLongSilently", {X250, "abcdef"}, {0, 2, 1, 2, 5}, 1, 1, ""},
        MoveRefusal{"CharMultiLineTooLong", {X250 + "yyy", "ab", "cd"}, {0, 2, 1, 3, 2}, 1, 1,
                    "너무 긴 줄이 생깁니다."},
        MoveRefusal{"LineOnTheLineAbove", {"a", "b", "c"}, {1, 2, 0, 3, 0}, 1, 1, ""},
        MoveRefusal{"LineInside", {"a", "b", "c"}, {1, 1, 0, 3, 0}, 1, 3, ""},
        MoveRefusal{"ColumnLineTooLong", {X250, "abcdef"}, {2, 2, 1, 2, 2}, 1, 1, "너무 긴 줄이 생깁니다."}),
    [](const testing::TestParamInfo<MoveRefusal>& info) { return std::string(info.param.name); });

TEST_F(BlockTest, ALineMoveRotatesPointersOnly) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 80; ++i) lines.push_back("line " + std::to_string(i));
  // Each triple is first line, last line and the line to move below: one move down, one up, and
  // one where only the last line changes places with the rest.
  for (const auto& [first, last, to] : std::vector<std::tuple<int, int, int>>{{5, 34, 60}, {41, 75, 2}, {1, 80 - 1, 80}}) {
    doc(lines);
    at(1, to);
    mark(BLOCK_LINE, first, 0, last, 0);
    std::vector<const std::uint8_t*> records;
    for (int i = 1; i <= 80; ++i) records.push_back(ed.text.store.line_record(static_cast<std::uint16_t>(i)));
    const std::size_t allocations = pc.far_heap().allocation_count();
    ASSERT_EQ(move_block(ed), 1);
    EXPECT_EQ(pc.far_heap().allocation_count(), allocations) << "a line move allocated";
    std::vector<const std::uint8_t*> want = records;
    if (to < first) std::rotate(want.begin() + to, want.begin() + first - 1, want.begin() + last);
    else std::rotate(want.begin() + first - 1, want.begin() + last, want.begin() + to);
    std::vector<const std::uint8_t*> got;
    for (int i = 1; i <= 80; ++i) got.push_back(ed.text.store.line_record(static_cast<std::uint16_t>(i)));
    // Addresses are compared, not text, so a move that copied lines into new records would fail
    // here.
    EXPECT_TRUE(got == want) << first << ".." << last << " after " << to;
  }
}

TEST_F(BlockTest, AColumnMoveShortOfMemoryIsRefused) {
  doc({"abcdef", "ghijkl"});
  at(1, 1);
  mark(BLOCK_COLUMN, 1, 2, 2, 3);
  FarHeap& heap = pc.far_heap();
  // Takes all but 1040 of the free bytes. This must come before refused(), whose snapshot includes
  // the free byte count.
  ASSERT_NE(heap.allocate(heap.free_bytes() - 1040), nullptr);
  EXPECT_NE(refused(move_block).find("작업 영역이 부족합니다."), std::string::npos);
}

}  // namespace
}  // namespace bom::test
