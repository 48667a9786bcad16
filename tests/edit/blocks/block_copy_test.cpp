// Copying blocks of each kind: the lines, the block marks and the cursor
// afterwards, and the refusals that change nothing.
#include "edit/blocks/block_copy.h"

#include "block_fixture.h"

namespace bom::test {
namespace {

// Runs copy_block on small documents: one table holds copies that go in, with the lines and marks
// they leave, another holds copies refused at a limit, and single tests cover memory, lone lead
// bytes and hidden blocks. A run loads the lines, sets the cursor and marks the block before it
// copies. A successful copy moves the marks onto the new text, so a second copy in the same test
// works from the first one's result.
struct CopyCase {
  const char* name;
  std::vector<std::string> lines;
  Marks block;
  // Column before line, the reverse of the order in Marks.
  int col, line;  // the cursor
  std::vector<std::string> want;
  Marks want_block;
};

class CopyBlock : public BlockTest, public testing::WithParamInterface<CopyCase> {};

TEST_P(CopyBlock, InsertsTheCopyAndMarksIt) {
  const CopyCase& p = GetParam();
  doc(p.lines);
  at(p.col, p.line);
  const auto [kind, sl, sc, el, ec] = p.block;
  mark(kind, sl, sc, el, ec);
  ASSERT_EQ(copy_block(ed), 1);
  EXPECT_EQ(text(), p.want);
  EXPECT_EQ(marks(), p.want_block);
  EXPECT_EQ(ed.text.block.block_shown, 1);
  // The cursor keeps its place, which is now the front of a character or column copy; a line copy
  // goes in below the cursor's line.
  EXPECT_EQ(col(), p.col);
  EXPECT_EQ(line(), p.line);
  EXPECT_TRUE(pairs_whole());
}

// With "abcd" behind it the line fills columns 251 to 254, so a column block of 253 to 254 takes
// "cd".
const std::string X250(250, 'x');

// Kinds are 0 for characters, 1 for lines, 2 for columns. In a character block an end column of
// 254 means "to the line end", break included: "cdef" copied into "xyz" at column 2 gives "xcdef"
// and "yz". A column block takes a pair whole when its edge cuts it, and pads the other rows to
// match: columns 3 to 4 of "a" + GA + "b" widen to GA + "b", so "yz" becomes " yz" and the copy is
// three columns wide. Where the target column falls inside a pair, the piece goes in front of that
// pair, after a space that keeps it in its column.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CopyBlock,
    testing::Values(
        CopyCase{"CharInOneLine", {"abcdef", "xyz"}, {0, 1, 2, 1, 3}, 2, 2, {"abcdef", "xbcyz"}, {0, 2, 2, 2, 3}},
        CopyCase{"CharPastTheLineEndPads", {"abc", "x"}, {0, 1, 1, 1, 2}, 4, 2, {"abc", "x  ab"}, {0, 2, 4, 2, 5}},
        CopyCase{"CharShortLinePiecePadded", {"ab", "xy"}, {0, 1, 2, 1, 4}, 2, 2, {"ab", "xb  y"}, {0, 2, 2, 2, 4}},
        CopyCase{"CharToLineEndSplitsTheCursorLine", {"abcdef", "xyz"}, {0, 1, 3, 1, 254}, 2, 2,
                 {"abcdef", "xcdef", "yz"}, {0, 2, 2, 2, 254}},
        CopyCase{"CharAcrossLines", {"abcd", "efgh", "ijkl"}, {0, 1, 3, 2, 2}, 2, 3,
                 {"abcd", "efgh", "icd", "efjkl"}, {0, 3, 2, 4, 2}},
        CopyCase{"CharAcrossLinesToLineEnd", {"abcd", "efgh", "ijkl"}, {0, 1, 3, 2, 254}, 2, 3,
                 {"abcd", "efgh", "icd", "efgh", "jkl"}, {0, 3, 2, 4, 254}},
        CopyCase{"CharWithPairsAtBothEdges", {"a" + GA + NA + "b", "xy"}, {0, 1, 2, 1, 4}, 2, 2,
                 {"a" + GA + NA + "b", "x" + GA + NA + "y"}, {0, 2, 2, 2, 4}},
        CopyCase{"CharIntoItself", {"abcdef"}, {0, 1, 2, 1, 3}, 3, 1, {"abbccdef"}, {0, 1, 3, 1, 4}},
        CopyCase{"CharAboveTheBlock", {"ab", "cd", "ef"}, {0, 2, 1, 3, 1}, 1, 1, {"cd", "eab", "cd", "ef"},
                 {0, 1, 1, 2, 1}},
        CopyCase{"LineBelowTheBlock", {"a", "b", "c", "d"}, {1, 1, 0, 2, 0}, 1, 4, {"a", "b", "c", "d", "a", "b"},
                 {1, 5, 0, 6, 0}},
        CopyCase{"LineOnTheBlocksLastLine", {"a", "b", "c", "d"}, {1, 1, 0, 2, 0}, 1, 2,
                 {"a", "b", "a", "b", "c", "d"}, {1, 3, 0, 4, 0}},
        CopyCase{"LineAboveTheBlock", {"a", "b", "c", "d"}, {1, 3, 0, 4, 0}, 1, 1, {"a", "c", "d", "b", "c", "d"},
                 {1, 2, 0, 3, 0}},
        CopyCase{"ColumnPastTheDocumentEnd", {"abcdef", "ghijkl"}, {2, 1, 2, 2, 3}, 1, 2,
                 {"abcdef", "bcghijkl", "hi"}, {2, 2, 1, 3, 2}},
        CopyCase{"ColumnLeftEdgeCutsAPair", {"a" + GA + "b", "wxyz"}, {2, 1, 3, 2, 4}, 1, 2,
                 {"a" + GA + "b", GA + "bwxyz", " yz"}, {2, 2, 1, 3, 3}},
        CopyCase{"ColumnRightEdgeCutsAPair", {"ab" + GA, "wxyz"}, {2, 1, 2, 2, 3}, 1, 2,
                 {"ab" + GA, "b" + GA + "wxyz", "xy "}, {2, 2, 1, 3, 3}},
        CopyCase{"ColumnTargetCutsAPair", {"pq", "rs", "0" + GA + "9", GA + "z"}, {2, 1, 1, 2, 1}, 2, 3,
                 {"pq", "rs", "0p" + GA + "9", " r" + GA + "z"}, {2, 3, 2, 4, 2}},
        CopyCase{"ColumnEndingAt254", {X250 + "abcd", "q"}, {2, 1, 253, 1, 254}, 1, 2, {X250 + "abcd", "cdq"},
                 {2, 2, 1, 2, 2}}),
    [](const testing::TestParamInfo<CopyCase>& info) { return std::string(info.param.name); });

TEST_F(BlockTest, LineCopyWithTheCursorInsideTheBlockDoesNothing) {
  doc({"a", "b", "c"});
  at(1, 1);
  mark(BLOCK_LINE, 1, 0, 2, 0);
  EXPECT_EQ(refused(copy_block), "");
}

struct CopyRefusal {
  const char* name;
  std::vector<std::string> lines;
  int max_lines;
  Marks block;
  int col, line;
  const char* message;
};

class CopyRefused : public BlockTest, public testing::WithParamInterface<CopyRefusal> {};

TEST_P(CopyRefused, ChangesNothingAndSaysWhy) {
  const CopyRefusal& p = GetParam();
  doc(p.lines);
  ed.text.store.max_lines = static_cast<std::uint16_t>(p.max_lines);
  at(p.col, p.line);
  const auto [kind, sl, sc, el, ec] = p.block;
  mark(kind, sl, sc, el, ec);
  const std::string shown = refused(copy_block);
  EXPECT_NE(shown.find(p.message), std::string::npos) << shown;
}

// The lengths just pass 254: 250 columns and a five-column piece make 255, and in CharTailTooLong
// the block's last piece "cd" lands before 253 columns of tail. The line count is refused before
// the table is full: CharLines would make four lines where max_lines is 5.
INSTANTIATE_TEST_SUITE_P(
    Limits, CopyRefused,
    testing::Values(
        CopyRefusal{"CharLineTooLong", {X250, "abcdef"}, 300, {0, 2, 1, 2, 5}, 1, 1, "너무 긴 줄이 생깁니다."},
        CopyRefusal{"CharToLineEndTooLong", {X250, "abcdef"}, 300, {0, 2, 1, 2, 254}, 251, 1,
                    "너무 긴 줄이 생깁니다."},
        CopyRefusal{"CharTailTooLong", {"ab", "cd", X250 + "yyy"}, 300, {0, 1, 1, 2, 2}, 1, 3, "너무 긴 줄이 생깁니다."},
        CopyRefusal{"ColumnLineTooLong", {X250, "abcdef"}, 300, {2, 2, 1, 2, 5}, 1, 1, "너무 긴 줄이 생깁니다."},
        CopyRefusal{"CharLines", {"ab", "cd", "ef"}, 5, {0, 1, 1, 2, 1}, 1, 3, "문서가 너무 길어집니다."},
        CopyRefusal{"CharToLineEndAtTheTableEnd", {"ab", "cd"}, 2, {0, 1, 1, 1, 254}, 1, 2, "Too many Lines"},
        CopyRefusal{"LineLines", {"ab", "cd", "ef"}, 5, {1, 1, 0, 3, 0}, 1, 3, "문서가 너무 길어집니다."},
        CopyRefusal{"ColumnLines", {"ab", "cd", "ef"}, 5, {2, 1, 1, 2, 1}, 1, 3, "문서가 너무 길어집니다."}),
    [](const testing::TestParamInfo<CopyRefusal>& info) { return std::string(info.param.name); });

TEST_F(BlockTest, ACopyBeyondTheFreeMemoryIsRefused) {
  std::vector<std::string> lines(40, std::string(200, 'm'));
  doc(lines);
  // The cursor is on the block's last line, since higher up in the block the copy would do nothing
  // and say nothing.
  at(1, 40);
  mark(BLOCK_LINE, 1, 0, 40, 0);  // about 8.6 KB of records
  FarHeap& heap = pc.far_heap();
  // Taken after the document is loaded, this leaves about 4 KB, less than half of what the copy
  // needs.
  ASSERT_NE(heap.allocate(heap.free_bytes() - 4096), nullptr);
  EXPECT_NE(refused(copy_block), "");
}

// A line may end in a lone lead byte (a file cut after it): a copy that
// would put text after it, the cursor past it or the copy ending in it
// before other text, would make the two one pair; it is refused and says why.
TEST_F(BlockTest, NoCopyPutsTextAfterALoneLeadByte) {
  const std::string why = "줄 끝에 홀로 남은 바이트 뒤에는 쓸 수 없습니다.";
  doc({"abc", "caf\xE9"});
  mark(BLOCK_CHAR, 1, 1, 1, 2);
  at(5, 2);
  EXPECT_NE(refused(copy_block).find(why), std::string::npos);
  // (The keys run out at the first message only.)
  doc({"abc", "caf\xE9"});
  mark(BLOCK_CHAR, 1, 1, 1, 2);
  // Four columns past the byte: the padding spaces would be the text that follows it.
  at(9, 2);
  refused(copy_block);
  doc({"caf\xE9", "xyz"});
  // The block is "f" and the lone byte; at column 2 of "xyz" the byte would land before "yz".
  mark(BLOCK_CHAR, 1, 3, 1, 4);
  at(2, 2);
  refused(copy_block);
  // Before it, and as the end of a line, the copy goes in.
  doc({"caf\xE9", "xyz"});
  mark(BLOCK_CHAR, 1, 3, 1, 4);
  at(4, 2);
  ASSERT_EQ(copy_block(ed), 1);
  EXPECT_EQ(text(), (std::vector<std::string>{"caf\xE9", "xyzf\xE9"}));
  EXPECT_TRUE(pairs_whole()) << cur_text() << line() << col();
  at(1, 1);
  refused(copy_block);
  // Column blocks: one holding the byte, or copied to the right of it.
  doc({"caf\xE9", "xyzw"});
  mark(BLOCK_COLUMN, 1, 3, 2, 5);
  at(1, 2);
  refused(copy_block);
  doc({"caf\xE9", "xyzw"});
  mark(BLOCK_COLUMN, 2, 1, 2, 2);
  at(6, 1);
  refused(copy_block);
  // The refusal left the "xy" block marked, so it is copied again, this time to the left of the
  // byte, which stays last in its line.
  at(2, 1);
  ASSERT_EQ(copy_block(ed), 1);
  EXPECT_EQ(text()[0], "cxyaf\xE9");
}

TEST_F(BlockTest, NoShownBlockNoCopy) {
  doc({"abc"});
  mark(BLOCK_CHAR, 1, 1, 1, 2);
  ed.text.block.block_shown = 0;
  EXPECT_EQ(refused(copy_block), "");
}

TEST_F(BlockTest, RepeatedCopiesCopyTheCopy) {
  doc({"ab", ""});
  at(1, 2);
  mark(BLOCK_CHAR, 1, 1, 1, 2);
  ASSERT_EQ(copy_block(ed), 1);
  ASSERT_EQ(copy_block(ed), 1);
  EXPECT_EQ(text(), (std::vector<std::string>{"ab", "abab"}));
  EXPECT_EQ(ed.text.block.block_marking, 0);
}

}  // namespace
}  // namespace bom::test
