// Blocks between work areas: getting another area's block, sending the
// active one to the end of another area.
#include "edit/blocks/block_transfer.h"

#include "block_fixture.h"
#include "files/work_area_switch.h"
#include "text/work_areas.h"

namespace bom::test {
namespace {

// Copies blocks between work areas with get_block_from_area and send_block_to_area. The editor
// works on one active area at a time, so the helpers switch to an area to fill or read it, storing
// the edit line first. Tests fill the other area first and the active one last, run the command,
// then check both sides: the source must keep its text, and after a send the active area must have
// its cursor and marks back.
class TransferTest : public BlockTest {
 protected:
  void SetUp() override {
    BlockTest::SetUp();
    for (int i = 0; i < WORK_AREAS; ++i) {
      ed.settings().area_max_lines[i] = 300;
      // The line table is indexed by line number up to the maximum, so 300 lines need 301 entries.
      ed.text.area_tables[i] = LineTable::allocate(pc.far_heap(), 301);
    }
    // The limits and tables of the areas have to be in place before the areas are set up and area
    // 0 is made active.
    init_work_areas(ed.pc, ed.settings(), ed.text, ed.screen.geo);
    restore_area_state(ed.settings(), ed.text, ed.screen, ed.input, 0);
  }
  // Area i active with these lines and block.
  void area(int i, const std::vector<std::string>& lines, Marks block) {
    // The current line is held in the edit line, so it is stored before the switch to another
    // area. A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(ed.text.store.store_edit_line(), 1);
    switch_area(ed.settings(), ed.text, ed.screen, ed.input, i);
    doc(lines);
    const auto [kind, sl, sc, el, ec] = block;
    mark(kind, sl, sc, el, ec);
  }
  std::vector<std::string> text_of(int i) {
    // EXPECT is used because a gtest ASSERT cannot stand in a function that returns a value.
    EXPECT_EQ(ed.text.store.store_edit_line(), 1);
    const int active = ed.text.cur_area;
    switch_area(ed.settings(), ed.text, ed.screen, ed.input, i);
    std::vector<std::string> lines = text();
    switch_area(ed.settings(), ed.text, ed.screen, ed.input, active);
    return lines;
  }
};

struct GetCase {
  const char* name;
  std::vector<std::string> source;
  Marks source_block;
  std::vector<std::string> target;
  int col, line;
  std::vector<std::string> want;
  Marks want_block;
};

class GetBlock : public TransferTest, public testing::WithParamInterface<GetCase> {};

TEST_P(GetBlock, CopiesTheOtherAreasBlockToTheCursor) {
  const GetCase& p = GetParam();
  area(1, p.source, p.source_block);
  area(0, p.target, {BLOCK_CHAR, 0, 0, 0, 0});
  // area() marks a block and shows it, so the flag is cleared to start the target without one.
  ed.text.block.block_shown = 0;
  at(p.col, p.line);
  ASSERT_EQ(get_block_from_area(ed, 1), 1);
  EXPECT_EQ(text(), p.want);
  EXPECT_EQ(marks(), p.want_block);
  EXPECT_EQ(ed.text.block.block_shown, 1);
  EXPECT_EQ(text_of(1), p.source);
  // Area 1 is inactive now, so its marks are read from its saved state; ed.text.block belongs to
  // area 0.
  EXPECT_EQ(ed.text.work_areas[1].block.block_start_line, std::get<1>(p.source_block));
}

// In CharToLineEndStaysInTheLine the end at 254 brings no line break: "b" and GA fill columns 2 to
// 4, and the new end mark is 3, the first byte of GA. In the column case the left edge cuts GA, so
// the piece widens to three columns and "yz" is padded to match.
INSTANTIATE_TEST_SUITE_P(
    Kinds, GetBlock,
    testing::Values(
        GetCase{"CharInOneLine", {"abcdef"}, {0, 1, 2, 1, 3}, {"xyz"}, 2, 1, {"xbcyz"}, {0, 1, 2, 1, 3}},
        GetCase{"CharToLineEndStaysInTheLine", {"ab" + GA}, {0, 1, 2, 1, 254}, {"xyz"}, 2, 1,
                {"xb" + GA + "yz"}, {0, 1, 2, 1, 3}},
        GetCase{"CharAcrossLines", {"abcd", "efgh"}, {0, 1, 3, 2, 2}, {"xyz"}, 2, 1, {"xcd", "efyz"},
                {0, 1, 2, 2, 2}},
        GetCase{"LinesGoBeforeTheCursorLine", {"a", "b", "c"}, {1, 2, 0, 3, 0}, {"x", "y"}, 1, 2,
                {"x", "b", "c", "y"}, {1, 2, 0, 3, 0}},
        GetCase{"ColumnWithAPairAtTheLeftEdge", {"a" + GA + "b", "wxyz"}, {2, 1, 3, 2, 4}, {"12"}, 2, 1,
                {"1" + GA + "b2", "  yz"}, {2, 1, 2, 2, 4}}),
    [](const testing::TestParamInfo<GetCase>& info) { return std::string(info.param.name); });

TEST_F(TransferTest, GettingFromTheActiveAreaIsACopy) {
  area(0, {"abc", ""}, {BLOCK_CHAR, 1, 1, 1, 2});
  at(1, 2);
  ASSERT_EQ(get_block_from_area(ed, 0), 1);
  EXPECT_EQ(text(), (std::vector<std::string>{"abc", "ab"}));
}

TEST_F(TransferTest, NoBlockThereNothingHappens) {
  area(1, {"abc"}, {BLOCK_CHAR, 1, 1, 1, 2});
  ed.text.block.block_shown = 0;
  // Area 0 has a shown block of its own, which must not be used in place of the hidden one in area
  // 1.
  area(0, {"xyz"}, {BLOCK_LINE, 1, 0, 1, 0});
  EXPECT_EQ(refused([](Editor& e) { return get_block_from_area(e, 1); }), "");
}

TEST_F(TransferTest, ARefusedGetChangesNeitherArea) {
  area(1, {std::string(10, 'a')}, {BLOCK_CHAR, 1, 1, 1, 10});
  // Ten characters added to 245 make 255, one more than a line may hold.
  area(0, {std::string(245, 'x')}, {BLOCK_LINE, 1, 0, 1, 0});
  const std::string shown = refused([](Editor& e) { return get_block_from_area(e, 1); });
  EXPECT_NE(shown.find("너무 긴 줄이 생깁니다."), std::string::npos);
  EXPECT_EQ(text_of(1), std::vector<std::string>{std::string(10, 'a')});
}

TEST_F(TransferTest, SendingAppendsTheBlockToTheOtherAreasEnd) {
  area(2, {"one", "two"}, {BLOCK_CHAR, 0, 0, 0, 0});
  ed.text.block.block_shown = 0;
  area(0, {"abc", "def", "ghi"}, {BLOCK_LINE, 2, 0, 3, 0});
  at(2, 1);
  ASSERT_EQ(send_block_to_area(ed, 2), 1);
  EXPECT_EQ(ed.text.cur_area, 0);
  EXPECT_EQ(text(), (std::vector<std::string>{"abc", "def", "ghi"}));
  EXPECT_EQ(marks(), (Marks{BLOCK_LINE, 2, 0, 3, 0}));
  EXPECT_EQ(line(), 1);
  EXPECT_EQ(col(), 2);
  EXPECT_EQ(text_of(2), (std::vector<std::string>{"one", "two", "def", "ghi", ""}));
  const WorkArea& target = ed.text.work_areas[2];
  EXPECT_EQ(target.doc.modified, 1);
  EXPECT_EQ(target.block.block_shown, 1);
  EXPECT_EQ(target.block.block_start_line, 3);
  EXPECT_EQ(target.block.block_end_line, 4);
}

TEST_F(TransferTest, SendingACharBlockPutsItOnTheNewLastLine) {
  area(1, {"one"}, {BLOCK_CHAR, 0, 0, 0, 0});
  ed.text.block.block_shown = 0;
  area(0, {"abcdef"}, {BLOCK_CHAR, 1, 2, 1, 4});
  ASSERT_EQ(send_block_to_area(ed, 1), 1);
  // A char block goes into the new last line itself, so no empty line follows it.
  EXPECT_EQ(text_of(1), (std::vector<std::string>{"one", "bcd"}));
  EXPECT_EQ(send_block_to_area(ed, 0), 0);  // to itself: nothing
}

}  // namespace
}  // namespace bom::test
