// Cutting blocks: what stays, where the cursor goes, and that undelete
// brings the cut text back in order.
#include "edit/blocks/block_cut.h"

#include "block_fixture.h"

namespace bom::test {
namespace {

// Checks cut_block against small documents with known marks, a known cursor and an expected
// result. A table-driven test compares the text left, the cursor and the undelete ring, whose
// newest record is the lowest piece cut. Separate tests then undelete a whole cut line by line and
// cover the cuts that must be refused without a change.
struct CutCase {
  const char* name;
  std::vector<std::string> lines;
  Marks block;
  int col, line;
  std::vector<std::string> want;
  int want_col, want_line;
  std::vector<std::string> ring;  // newest first
};

class CutBlock : public BlockTest, public testing::WithParamInterface<CutCase> {};

std::vector<std::string> ring_of(const UndeleteRing& ring) {
  std::vector<std::string> out;
  // A record starts with its length byte, so the text begins at record + 1. Index 0 is the newest
  // record, and a null from peek ends the walk.
  for (std::uint16_t i = 0; const std::uint8_t* record = ring.peek(i); ++i)
    out.emplace_back(reinterpret_cast<const char*>(record + 1), record[0]);
  return out;
}

TEST_P(CutBlock, RemovesTheTextAndKeepsItForUndelete) {
  const CutCase& p = GetParam();
  doc(p.lines);
  at(p.col, p.line);
  const auto [kind, sl, sc, el, ec] = p.block;
  mark(kind, sl, sc, el, ec);
  ASSERT_EQ(cut_block(ed), 1);
  EXPECT_EQ(text(), p.want);
  EXPECT_EQ(col(), p.want_col);
  EXPECT_EQ(line(), p.want_line);
  EXPECT_EQ(ed.text.block.block_shown, 0);
  EXPECT_EQ(ed.text.block.block_start_line, 0);
  EXPECT_EQ(ring_of(ed.text.store.undelete_ring), p.ring);
  EXPECT_TRUE(pairs_whole());
}

// End column 254 stands for the line end. In CharPairsAtTheEdges the block ends on column 5, the
// first byte of NA, so the cut runs through column 6: five columns go and the cursor moves from 8
// to 3.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CutBlock,
    testing::Values(
        CutCase{"CharCursorAfterTheBlock", {"abcdef"}, {0, 1, 2, 1, 3}, 5, 1, {"adef"}, 3, 1, {"bc"}},
        CutCase{"CharCursorInsideTheBlock", {"abcdef"}, {0, 1, 2, 1, 4}, 3, 1, {"aef"}, 2, 1, {"bcd"}},
        CutCase{"CharLineEndsInsideTheBlock", {"abc"}, {0, 1, 2, 1, 6}, 1, 1, {"a"}, 1, 1, {"bc"}},
        CutCase{"CharPairsAtTheEdges", {"a" + GA + "x" + NA + "b"}, {0, 1, 2, 1, 5}, 8, 1, {"ab"}, 3, 1,
                {GA + "x" + NA}},
        CutCase{"CharAcrossLines", {"abcd", "efgh", "ijkl"}, {0, 1, 3, 3, 2}, 4, 3, {"abkl"}, 4, 1,
                {"ij", "efgh", "cd"}},
        CutCase{"CharAcrossLinesCursorBelow", {"abcd", "efgh", "ijkl", "mn"}, {0, 1, 3, 2, 2}, 2, 4,
                {"abgh", "ijkl", "mn"}, 2, 3, {"ef", "cd"}},
        CutCase{"CharToLineEndKeepsTheLineBreak", {"abcd", "efgh", "ijkl"}, {0, 1, 3, 2, 254}, 1, 3,
                {"ab", "ijkl"}, 1, 2, {"efgh", "cd"}},
        CutCase{"LineCursorBelow", {"a", "b", "c", "d"}, {1, 2, 0, 3, 0}, 1, 4, {"a", "d"}, 1, 2, {"c", "b"}},
        CutCase{"LineCursorInside", {"a", "b", "c", "d"}, {1, 2, 0, 4, 0}, 1, 3, {"a"}, 1, 1, {"d", "c", "b"}},
        CutCase{"LineEveryLine", {"a", "b"}, {1, 1, 0, 2, 0}, 1, 2, {""}, 1, 1, {"b", "a"}},
        CutCase{"ColumnPerLine", {"abcdef", "gh", "ijklmn", "opq"}, {2, 1, 3, 4, 4}, 1, 1,
                {"abef", "gh", "ijmn", "op"}, 1, 1, {"q", "kl", "cd"}},
        CutCase{"ColumnPairsWidenLineByLine", {"a" + GA + "b", "wxyz"}, {2, 1, 3, 2, 3}, 1, 2, {"ab", "wxz"}, 1, 2,
                {"y", GA}}),
    [](const testing::TestParamInfo<CutCase>& info) { return std::string(info.param.name); });

TEST_F(BlockTest, UndeleteBringsACutBackInOrder) {
  doc({"abcd", "efgh", "ijkl", "end"});
  at(1, 4);
  mark(BLOCK_LINE, 1, 0, 3, 0);
  ASSERT_EQ(cut_block(ed), 1);
  EXPECT_EQ(text(), std::vector<std::string>{"end"});
  // The newest record, "ijkl", comes back first and each later one goes in above it, so three
  // calls restore the order from the top down.
  for (int i = 0; i < 3; ++i) ASSERT_EQ(ed.text.store.undelete_line(), 1);
  EXPECT_EQ(text(), (std::vector<std::string>{"abcd", "efgh", "ijkl", "end"}));
}

TEST_F(BlockTest, ACharCutWhoseJoinedLineIsTooLongIsRefused) {
  doc({std::string(200, 'a'), "b" + std::string(60, 'c')});
  at(1, 1);
  // Cutting column 200 and the "b" would join 199 columns to 60, and 259 is over the limit of 254.
  // The empty ring shows that the refusal comes before anything is kept for undelete.
  mark(BLOCK_CHAR, 1, 200, 2, 1);
  EXPECT_NE(refused(cut_block).find("너무 긴 줄이 생깁니다."), std::string::npos);
  EXPECT_TRUE(ed.text.store.undelete_ring.empty());
}

// A cut whose start line ends in a lone lead byte before the block would
// join the rest of the end line to that byte.
TEST_F(BlockTest, NoCutJoinsTextToALoneLeadByte) {
  doc({"caf\xE9", "xyz"});
  mark(BLOCK_CHAR, 1, 6, 2, 1);
  EXPECT_NE(refused(cut_block).find("줄 끝에 홀로 남은 바이트 뒤에는 쓸 수 없습니다."), std::string::npos);
  // With the end at 254 the whole of "xyz" goes, nothing is left to join to the lead byte, and the
  // cut is allowed.
  mark(BLOCK_CHAR, 1, 6, 2, 254);
  ASSERT_EQ(cut_block(ed), 1);
  EXPECT_EQ(text(), (std::vector<std::string>{"caf\xE9"}));
}

TEST_F(BlockTest, CutWithoutAShownBlockDoesNothing) {
  doc({"abc"});
  mark(BLOCK_LINE, 1, 0, 1, 0);
  // The marks stay valid here; the shown flag alone makes the command return 0 without a message.
  ed.text.block.block_shown = 0;
  EXPECT_EQ(refused(cut_block), "");
}

}  // namespace
}  // namespace bom::test
