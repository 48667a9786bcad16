// ^K W writes a block over an existing file only when the user says so (No
// preselected); ^K A is the way to add to a file.
#include <gtest/gtest.h>

#include "e2e/scenario.h"

namespace bom::test {
namespace {

constexpr std::uint16_t KW_CTRL_K = 0x250B;
constexpr std::uint16_t KW_W = 0x1177;
constexpr std::uint16_t KW_ALT_L = 0x2600;

TEST(BlockWriteTest, WritingOverAFileAsksFirst) {
  EditorRun run;
  run.docs().write("doc.txt", "block line\r\nrest\r\n\x1a");
  run.docs().write("old.txt", "keep me\r\n\x1a");
  run.key(KW_ALT_L);  // line 1 as a block
  run.key(KW_ALT_L);
  // Declined with Enter: No is preselected.
  run.key(KW_CTRL_K);
  run.key(KW_W);
  type_latin(run, "old.txt");
  run.key(KW_ENTER);
  std::string question;
  run.screen_at_wait(question);
  run.key(KW_ENTER);
  // Then taken with Y (the prompt offers the name again).
  run.key(KW_CTRL_K);
  run.key(KW_W);
  run.key(KW_ENTER);
  std::string after_no;
  run.at_wait([&] {
    after_no = run.docs().read("old.txt");
    return true;
  });
  run.key(KW_Y);
  run.key(KW_ALT_X);
  ASSERT_EQ(run.run({"doc.txt"}), 0);
  EXPECT_NE(question.find("이미 있는 화일입니다. 덮어 쓸까요?"), std::string::npos) << question;
  EXPECT_EQ(after_no, "keep me\r\n\x1a");
  EXPECT_EQ(run.docs().read("old.txt"), "block line\r\n\x1a");
  EXPECT_EQ(run.mem().pending_keys(), 0u);
}

}  // namespace
}  // namespace bom::test
