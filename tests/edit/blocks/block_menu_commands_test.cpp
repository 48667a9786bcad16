// The Block menu's own steps: the position prompts and the marking
// sub-menu's two prompts.
#include "edit/blocks/block_menu_commands.h"

#include "block_fixture.h"
#include "edit/blocks/block_commands.h"
#include "edit/editor/editor.h"

namespace bom::test {
namespace {

// Feeds key words to the Block menu's prompts and checks the marks, text and return value they
// lead to. The keys must be queued before the command is called, because the prompts read them
// while it runs. Enter accepts a position and Escape gives up, with a different effect at the
// first and the second marking prompt.
constexpr std::uint16_t KW_RIGHT = 0x4D00;
constexpr std::uint16_t KW_DOWN = 0x5000;
constexpr std::uint16_t KW_4 = 0x0534;

class BlockMenuTest : public BlockTest {
 protected:
  void keys(std::initializer_list<std::uint16_t> words) {
    for (std::uint16_t w : words) mem->queue_key(w, 0);
  }
};

TEST_F(BlockMenuTest, MarkingAColumnBlockWithTheTwoPrompts) {
  doc({"abcdef", "ghijkl"});
  keys({KW_RIGHT, KW_ENTER, KW_DOWN, KW_RIGHT, KW_ENTER});
  ASSERT_EQ(mark_block_from_menu(ed, BLOCK_COLUMN), 1);
  EXPECT_EQ(marks(), (Marks{BLOCK_COLUMN, 1, 2, 2, 3}));
  EXPECT_EQ(ed.text.block.block_shown, 1);
  EXPECT_EQ(ed.text.block.block_marking, 0);
}

TEST_F(BlockMenuTest, MarkingStartsAnewEvenWhileTheSameKindIsMarked) {
  doc({"abcdef"});
  // A char block is already being marked from column 1. The expected start at column 3 shows that
  // the first prompt sets a new start instead of ending that block.
  start_char_block(ed.text);
  keys({KW_RIGHT, KW_RIGHT, KW_ENTER, KW_RIGHT, KW_ENTER});
  ASSERT_EQ(mark_block_from_menu(ed, BLOCK_CHAR), 1);
  EXPECT_EQ(marks(), (Marks{BLOCK_CHAR, 1, 3, 1, 4}));
}

TEST_F(BlockMenuTest, EscapeAtTheStartChangesNothingAndAtTheEndRemovesTheBlock) {
  doc({"abcdef"});
  mark(BLOCK_LINE, 1, 0, 1, 0);
  keys({KW_RIGHT, KW_ESC});
  EXPECT_EQ(mark_block_from_menu(ed, BLOCK_CHAR), 0);
  EXPECT_EQ(marks(), (Marks{BLOCK_LINE, 1, 0, 1, 0}));
  EXPECT_EQ(ed.text.block.block_shown, 1);
  // This time Enter accepts a start, which replaces the line block, so Escape at the second prompt
  // leaves no block at all; the old one does not return.
  keys({KW_ENTER, KW_RIGHT, KW_ESC});
  EXPECT_EQ(mark_block_from_menu(ed, BLOCK_CHAR), 0);
  EXPECT_EQ(ed.text.block.block_shown, 0);
  EXPECT_EQ(ed.text.block.block_start_line, 0);
}

TEST_F(BlockMenuTest, CopyGoesWhereThePromptLeftTheCursor) {
  doc({"ab", "cd"});
  mark(BLOCK_CHAR, 1, 1, 1, 2);
  keys({KW_DOWN, KW_ENTER});
  ASSERT_EQ(copy_block_at_picked(ed), 1);
  EXPECT_EQ(text(), (std::vector<std::string>{"ab", "abcd"}));
  keys({KW_ESC});
  EXPECT_EQ(move_block_at_picked(ed), 0);
  EXPECT_EQ(text(), (std::vector<std::string>{"ab", "abcd"}));
}

TEST_F(BlockMenuTest, AnAreaOtherThanOneToThreeDoesNothing) {
  doc({"ab"});
  mark(BLOCK_CHAR, 1, 1, 1, 2);
  keys({KW_4});
  EXPECT_EQ(get_block_from_asked_area(ed), 0);
  keys({KW_ESC});
  EXPECT_EQ(send_block_to_asked_area(ed), 0);
  EXPECT_EQ(text(), std::vector<std::string>{"ab"});
}

TEST_F(BlockMenuTest, WithoutABlockTheMenuAsksForOne) {
  doc({"ab"});
  std::string shown;
  // The screen has to be caught while the message waits for its key, so the callback is set before
  // the call.
  when_keys_run_out([&] { shown = screen_text(); });
  EXPECT_FALSE(block_required(ed.text, ed.screen, ed.input, ed.ui));
  EXPECT_NE(shown.find("먼저 블럭을 설정해 주세요."), std::string::npos) << shown;
  mark(BLOCK_CHAR, 1, 1, 1, 2);
  EXPECT_TRUE(block_required(ed.text, ed.screen, ed.input, ed.ui));
}

}  // namespace
}  // namespace bom::test
