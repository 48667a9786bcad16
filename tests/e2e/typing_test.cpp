// The editor as a person uses it: start, type, move, leave.
#include <gtest/gtest.h>

#include "chars/korean_literal.h"
#include "e2e/editor_run.h"

namespace bom::test {
namespace {

TEST(EditorRunTest, HangulTypedOnTheTwoSetLayoutLandsInTheLineAndOnScreen) {
  EditorRun run;
  run.key(KW_ESC);  // past the title
  run.key(KW_SHIFT_SPACE, SHIFT_FLAG_LEFT);
  run.text("gksrmf");
  run.key(KW_ALT_X);
  run.key(KW_N);  // do not save
  std::string line;
  std::string row;
  const int status = run.run({}, [&](Editor& ed) {
    line = std::string(ed.text.store.line_text(1));
    row = run.row_text(2);
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(line, std::string("한글"_j.view()));
  EXPECT_EQ(row.rfind("한글", 0), 0u) << row;
}

}  // namespace
}  // namespace bom::test
