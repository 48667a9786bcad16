/*
 * Checks two commands that rewrite stored text: restore_line, which puts store.saved_line back as
 * the current line, and expand_tabs, which replaces tabs with blanks throughout the document. Both
 * must respect byte pairs and the edits still held for the current line.
 */
#include "edit/typing/line_restore.h"

#include "edit/editor/editor.h"
#include "edit/typing/deleting.h"
#include "edit_fixture.h"

namespace bom::test {
namespace {

using LineRestoreTest = EditTest;

TEST_F(LineRestoreTest, RestoreLineTakesBackTheEditsOfTheCurrentLine) {
  doc({"abc", johab("한글"_j) + "xy"});
  at(1, 2);
  type("zz");
  delete_to_eol(ed);
  ASSERT_EQ(cur_text(), "zz");
  restore_line(ed.text, ed.screen.geo);
  EXPECT_EQ(cur_text(), johab("한글"_j) + "xy");
  EXPECT_TRUE(pairs_whole());
}

TEST_F(LineRestoreTest, RestoreLineMovesAMarkOffASecondByte) {
  doc({johab("한글"_j)});
  const EditLine hangul = ed.text.store.saved_line;
  doc({"abcd"});
  // The swap puts a pair on columns 1 and 2 under an end mark on column 2, so restoring has to
  // pull the mark back to the lead byte.
  ed.text.store.saved_line = hangul;  // as if the line had been "한글" on arrival
  ed.text.block.block_kind = BLOCK_CHAR;
  ed.text.block.block_start_line = ed.text.block.block_end_line = 1;
  ed.text.block.block_start_col = 1;
  ed.text.block.block_end_col = 2;
  restore_line(ed.text, ed.screen.geo);
  EXPECT_EQ(cur_text(), johab("한글"_j));
  EXPECT_EQ(ed.text.block.block_end_col, 1);
}

struct TabCase {
  const char* name;
  std::string line;
  std::string want;
};

class ExpandTabs : public EditTest, public testing::WithParamInterface<TabCase> {};

TEST_P(ExpandTabs, FillToTheNextTabStop) {
  const TabCase& p = GetParam();
  doc({"first", p.line});
  expand_tabs(ed.text, ed.screen.geo);
  EXPECT_EQ(text()[1], p.want);
  EXPECT_TRUE(ed.text.redraw_all);
}

// Stops are at columns 1, 9, 17 and so on: a tab in column 8 becomes one blank, one in column 9
// becomes eight. After 250 letters the "b" would land on 257, past 254, so that line keeps its
// tab.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExpandTabs,
    testing::Values(TabCase{"column_1", "\tx", std::string(8, ' ') + "x"},
                    TabCase{"column_8", "1234567\tx", "1234567 x"},
                    TabCase{"column_9", "12345678\tx", "12345678" + std::string(8, ' ') + "x"},
                    TabCase{"two", "a\tb\tc", "a       b       c"},
                    TabCase{"too_long_stays", std::string(250, 'a') + "\tb", std::string(250, 'a') + "\tb"},
                    TabCase{"hangul", johab("한"_j) + "\t", johab("한"_j) + std::string(6, ' ')}),
    [](const testing::TestParamInfo<TabCase>& info) { return std::string(info.param.name); });

TEST_F(LineRestoreTest, ExpandTabsKeepsTheCurrentLinesEdits) {
  doc({"a\tb"});
  at(2, 1);
  type("x");
  expand_tabs(ed.text, ed.screen.geo);
  // The typed "x" pushes the tab to column 3, so six blanks reach the stop at 9.
  EXPECT_EQ(cur_text(), "ax      b");
}

}  // namespace
}  // namespace bom::test
