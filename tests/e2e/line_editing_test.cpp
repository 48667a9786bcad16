// Lines split by Enter and joined again by Backspace, deleted with ^Y and
// brought back with ^U, over Latin and Hangul text.
#include <gtest/gtest.h>

#include "chars/korean_literal.h"
#include "e2e/scenario.h"
#include "../support/case_name.h"

namespace bom::test {
namespace {

struct Split {
  const char* what;
  bool hangul;
  const char* keys;
  int lefts;  // Left presses before Enter
  std::vector<std::string> split;
  int column_after_join;
};

// Columns count bytes from 1, so after a join the cursor stands one past the first half: 4 after
// abc, 5 after 한글, whose two syllables take two bytes each. One Left passes all of 날.
const Split kSplits[] = {
    {"Latin in the middle", false, "abcdef", 3, {"abc", "def"}, 4},
    {"Latin at the end", false, "abc", 0, {"abc", ""}, 4},
    {"Latin at the start", false, "abc", 3, {"", "abc"}, 1},
    {"Hangul between syllables", true, "gksrmfskf", 1,
     {std::string("한글"_j.view()), std::string("날"_j.view())}, 5},
};

class SplitJoinTest : public ::testing::TestWithParam<Split> {};

TEST_P(SplitJoinTest, EnterSplitsAndBackspaceJoins) {
  const Split& s = GetParam();
  // The editor is looked at only when its keys have run out, so the split and the join each need a
  // run of their own.
  for (bool join : {false, true}) {
    EditorRun run;
    run.key(KW_ESC);
    if (s.hangul) type_hangul(run, s.keys);
    else type_latin(run, s.keys);
    press(run, KW_LEFT, s.lefts);
    run.key(KW_ENTER);
    if (join) run.key(KW_BACKSPACE);
    std::vector<std::string> lines;
    int line = 0, column = 0;
    run.run({}, [&](Editor& ed) {
      line = ed.text.store.cur_line;
      column = ed.text.cursor.column();
      lines = document_lines(ed);
    });
    if (!join) {
      EXPECT_EQ(lines, s.split) << s.what;
      EXPECT_EQ(line, 2) << s.what;
      EXPECT_EQ(column, 1) << s.what;
    } else {
      // A single expected element also proves that the second line is gone, not just emptied.
      EXPECT_EQ(lines, std::vector<std::string>{s.split[0] + s.split[1]}) << s.what;
      EXPECT_EQ(line, 1) << s.what;
      EXPECT_EQ(column, s.column_after_join) << s.what;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Lines, SplitJoinTest, ::testing::ValuesIn(kSplits), NameFromWhat());

struct Undelete {
  const char* what;
  int start_line;  // where ^Y is pressed first
  int deletes;
  int undeletes;
  std::vector<std::string> lines;
};

// Has to stay above kUndeletes, which copies it: within a file such objects are initialized in the
// order they are defined.
const std::vector<std::string> kThree = {"one", std::string("둘"_j.view()), "three"};

// With one and 둘 deleted, the first ^U puts 둘 above three and the next puts one above 둘, so the
// old order returns only if the newest comes first. Deleting the last line leaves an empty one,
// which ends up below the line brought back.
const Undelete kUndeletes[] = {
    {"one line deleted", 1, 1, 0, {std::string("둘"_j.view()), "three"}},
    {"one line deleted and brought back", 1, 1, 1, kThree},
    {"two lines deleted", 1, 2, 0, {"three"}},
    {"two lines brought back newest first", 1, 2, 2, kThree},
    {"the last line brought back above the cursor", 3, 1, 1, {"one", std::string("둘"_j.view()), "three", ""}},
    {"a line comes back once: a second ^U finds the ring empty", 2, 1, 2, kThree},
};

class UndeleteTest : public ::testing::TestWithParam<Undelete> {};

TEST_P(UndeleteTest, CtrlYDeletesAndCtrlUBringsBack) {
  const Undelete& u = GetParam();
  EditorRun run;
  run.key(KW_ESC);
  type_latin(run, "one");
  run.key(KW_ENTER);
  type_hangul(run, "enf");
  run.key(KW_ENTER);
  type_latin(run, "three");
  run.key(KW_CTRL_PGUP);
  press(run, KW_DOWN, u.start_line - 1);
  press(run, KW_CTRL_Y, u.deletes);
  press(run, KW_CTRL_U, u.undeletes);
  std::vector<std::string> lines;
  run.run({}, [&](Editor& ed) { lines = document_lines(ed); });
  EXPECT_EQ(lines, u.lines) << u.what;
}

INSTANTIATE_TEST_SUITE_P(Ring, UndeleteTest, ::testing::ValuesIn(kUndeletes), NameFromWhat());

}  // namespace
}  // namespace bom::test
