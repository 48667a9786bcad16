// A document of 65000 lines shows its whole line count on the status line,
// both while it loads and once it is in.
#include <gtest/gtest.h>

#include <string>

#include "e2e/scenario.h"

namespace bom::test {
namespace {

TEST(LineCountField, AFullAreaOf65000LinesShowsFiveDigits) {
  EditorRun run;
  std::string text;
  for (int i = 0; i < 65000; ++i) text += "a\r\n";
  run.docs().write("BIG.TXT", text + "\x1a");
  run.key(KW_ESC);  // the note that the area is full
  std::vector<std::string> lines;
  const std::string screen = screen_when_keys_run_out(run, &lines, {run.docs().path() + "/BIG.TXT"});
  EXPECT_EQ(lines.size(), 65000u);
  const std::string head = "    행    1/65000  열   1 ";
  EXPECT_EQ(status_row_of(screen).substr(0, head.size()), head);
}

}  // namespace
}  // namespace bom::test
