// The recent-documents list across two runs of the editor: the position a
// document was left at comes back the next time it is opened, and Alt-F3
// reopens the one before.
#include <gtest/gtest.h>

#include <string>

#include "e2e/editor_run.h"
#include "e2e/scenario.h"

namespace bom::test {
namespace {

std::string numbered(const std::string& prefix, int n) {
  std::string text;
  for (int i = 1; i <= n; ++i) text += prefix + std::to_string(i) + "\r\n";
  return text + "\x1a";
}

TEST(RecentPositionAcrossRuns, APositionLeftAtShutdownComesBackAtTheNextStart) {
  EditorRun run;
  run.docs().write("one.txt", numbered("one ", 60));
  run.docs().write("two.txt", numbered("two ", 60));
  press(run, KW_DOWN, 40);
  run.key(KW_ALT_X);
  ASSERT_EQ(run.run({"one.txt"}), 0);

  // TWO first, then Alt-F3 and Enter: entry 1 is ONE, where it was left.
  run.key(0x6A00);  // Alt-F3
  run.key(KW_ENTER);
  run.key(KW_ALT_X);
  std::uint16_t line = 0;
  std::string name;
  ASSERT_EQ(run.run({"two.txt"},
                    [&](Editor& ed) {
                      line = ed.text.store.cur_line;
                      name = std::string(ed.text.doc.doc_name.data());
                    }),
            0);
  EXPECT_EQ(line, 41);
  EXPECT_NE(name.find("one.txt"), std::string::npos) << name;
  EXPECT_EQ(run.mem().pending_keys(), 0u);
  EXPECT_EQ(run.mem().hang_ups(), 0u);
}

}  // namespace
}  // namespace bom::test
