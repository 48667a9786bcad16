// The terminal gone while the editor waits: whatever is open closes, the
// unsaved work goes to a rescue file and the editor ends, even with a Shift
// key left down by the last key.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>

#include "e2e/scenario.h"
#include "../support/case_name.h"

namespace bom::test {
namespace {

struct Left {
  const char* what;
  std::vector<std::uint16_t> keys;  // after "draft" is typed
  std::uint16_t shift_at_end;
};

const Left kLeft[] = {
    {"editing", {}, 0},
    {"editing with Shift held", {}, SHIFT_FLAG_LEFT},
    {"a question open", {KW_ALT_X}, 0},
    {"a question open with Shift held", {KW_ALT_X}, SHIFT_FLAG_LEFT},
    {"help open with Shift held", {KW_F1}, SHIFT_FLAG_LEFT},
};

class HangUpTest : public ::testing::TestWithParam<Left> {};

TEST_P(HangUpTest, EndsWithTheWorkRescued) {
  const Left& l = GetParam();
  EditorRun run;
  run.key(KW_ESC);
  type_latin(run, "draft");
  for (std::uint16_t k : l.keys) run.key(k);
  if (l.shift_at_end) run.mem().queue_shift(l.shift_at_end);
  const int status = run.run();
  // A hang-up ends the editor as SIGHUP would have: 128 + 1.
  EXPECT_EQ(status, 128 + SIGHUP) << l.what;
  EXPECT_EQ(run.mem().hang_ups(), 1u) << l.what;
  std::ifstream in(run.prog_dir() + "BOM-RESCUE-1.TXT", std::ios::binary);
  const std::string rescued((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(rescued, "draft\r\n\x1a") << l.what;
}

INSTANTIATE_TEST_SUITE_P(WhileWaiting, HangUpTest, ::testing::ValuesIn(kLeft), NameFromWhat());

}  // namespace
}  // namespace bom::test
