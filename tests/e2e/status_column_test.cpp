// The status line's column after a command that brings a line back under a
// standing cursor: the cursor shows on the lead byte of the pair it stands
// in, and so does the column number, from the same key on.
#include <gtest/gtest.h>

#include <string>

#include "e2e/scenario.h"

namespace bom::test {
namespace {

TEST(StatusColumn, AnUndeletedLineUnderTheCursorShowsTheColumnOfItsPair) {
  EditorRun run;
  run.docs().write("A.TXT", "ab\x88\x61\r\nabcd\r\n\x1a");  // "ab가" over "abcd"
  run.key(KW_CTRL_Y);  // "ab가" goes; "abcd" is line 1
  press(run, KW_RIGHT, 3);  // column 4
  run.key(KW_CTRL_U);  // "ab가" comes back under it: column 4 is the second byte of 가
  std::vector<std::string> lines;
  const std::string screen = screen_when_keys_run_out(run, &lines, {run.docs().path() + "/A.TXT"});
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "ab\x88\x61");
  const std::string head = "    행    1/   2   열   3 ";
  EXPECT_EQ(status_row_of(screen).substr(0, head.size()), head);
}

}  // namespace
}  // namespace bom::test
