// What ^K P prints of each line of a block.
#include <gtest/gtest.h>

#include "edit/printing/print_commands.h"
#include "edit_fixture.h"

namespace bom::test {
namespace {

class PrintBlockText : public EditTest {
 protected:
  std::vector<std::string> printed(std::uint16_t kind, int start_line, int start_col, int end_line, int end_col) {
    ed.text.block.block_kind = kind;
    ed.text.block.block_start_line = static_cast<std::uint16_t>(start_line);
    ed.text.block.block_start_col = static_cast<std::uint16_t>(start_col);
    ed.text.block.block_end_line = static_cast<std::uint16_t>(end_line);
    ed.text.block.block_end_col = static_cast<std::uint16_t>(end_col);
    ed.text.block.block_shown = 1;
    EXPECT_EQ(ed.text.store.store_edit_line(), 1);
    std::vector<std::string> out;
    for (int i = start_line; i <= end_line; ++i)
      out.push_back(block_print_text(ed.text.store, ed.text.block, static_cast<std::uint16_t>(i)));
    return out;
  }
};

TEST_F(PrintBlockText, CharacterBlockOverLines) {
  doc({"abcdef", "gh", "ijklmn"});
  EXPECT_EQ(printed(BLOCK_CHAR, 1, 3, 3, 2), (std::vector<std::string>{"  cdef", "gh", "ij"}));
  // A first line shorter than the start gives nothing; a short last line is whole.
  EXPECT_EQ(printed(BLOCK_CHAR, 2, 4, 3, 10), (std::vector<std::string>{"", "ijklmn"}));
}

TEST_F(PrintBlockText, CharacterBlockEndingOnALeadByteKeepsThePair) {
  const std::string han = johab("한"_j);
  doc({"abc", "x" + han + "yz"});
  EXPECT_EQ(printed(BLOCK_CHAR, 1, 1, 2, 2), (std::vector<std::string>{"abc", "x" + han}));
}

TEST_F(PrintBlockText, LineBlockIsWholeLines) {
  doc({"  one", "two  "});
  EXPECT_EQ(printed(BLOCK_LINE, 1, 0, 2, 0), (std::vector<std::string>{"  one", "two  "}));
}

TEST_F(PrintBlockText, ColumnBlockWidensToWholePairs) {
  const std::string han = johab("한"_j);
  const std::string gul = johab("글"_j);
  doc({"ab" + han + gul + "cd", "abcdefgh"});
  // Columns 3..6 are two whole pairs: a space, then the pairs.
  EXPECT_EQ(printed(BLOCK_COLUMN, 1, 3, 2, 6), (std::vector<std::string>{" " + han + gul, " cdef"}));
  // Starting on a second byte: one column earlier and no leading space;
  // ending on a lead byte: one column later.
  EXPECT_EQ(printed(BLOCK_COLUMN, 1, 4, 1, 5), (std::vector<std::string>{han + gul}));
  // Past the text: the spaces of the exploded line.
  EXPECT_EQ(printed(BLOCK_COLUMN, 2, 7, 2, 10), (std::vector<std::string>{" gh  "}));
}

TEST_F(PrintBlockText, CharacterBlockInOneLineIsCutLikeAColumnBlock) {
  doc({"abcdef"});
  EXPECT_EQ(printed(BLOCK_CHAR, 1, 2, 1, 4), (std::vector<std::string>{" bcd"}));
}

}  // namespace
}  // namespace bom::test
