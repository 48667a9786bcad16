// The block keys through the whole editor: marking with Shift and the
// cursor, then ^K C, ^K V, ^K Y and ^U, with Hangul at the block's edges.
#include <gtest/gtest.h>

#include "chars/korean_literal.h"
#include "e2e/editor_run.h"
#include "e2e/scenario.h"

namespace bom::test {
namespace {

constexpr std::uint16_t KW_CTRL_K = 0x250B;
constexpr std::uint16_t KW_C = 0x2E63;
constexpr std::uint16_t KW_V = 0x2F76;
constexpr std::uint16_t KW_LETTER_Y = 0x1579;
constexpr std::uint16_t KW_LETTER_U = 0x1675;
constexpr std::uint16_t KW_LETTER_I = 0x1769;

struct KeyCase {
  const char* name;
  std::vector<std::uint16_t> command;  // after the selection
  std::vector<std::string> want;
};

class BlockKeys : public testing::TestWithParam<KeyCase> {};

// Types "a한b" and "xy" on two lines, selects 한b with Shift+Right from column 2
// of line 1, and goes to column 2 of line 2.
TEST_P(BlockKeys, ActOnTheShiftSelection) {
  const KeyCase& p = GetParam();
  EditorRun run;
  type_a_han_b_then(run, "xy");
  run.key(KW_UP);
  run.key(KW_HOME);
  run.key(KW_RIGHT);
  run.key(KW_RIGHT, SHIFT_FLAG_LEFT);
  run.key(KW_RIGHT, SHIFT_FLAG_LEFT);
  run.key(KW_DOWN);  // Shift released
  run.key(KW_HOME);
  run.key(KW_RIGHT);
  for (std::uint16_t k : p.command) run.key(k);
  run.key(KW_ALT_X);
  run.key(KW_N);
  std::vector<std::string> lines;
  run.run({}, [&](Editor& ed) { lines = document_lines(ed); });
  EXPECT_EQ(lines, p.want);
}

const std::string HAN(std::string("한"_j.view()));

INSTANTIATE_TEST_SUITE_P(
    Keys, BlockKeys,
    testing::Values(KeyCase{"Copy", {KW_CTRL_K, KW_C}, {"a" + HAN + "b", "x" + HAN + "by"}},
                    KeyCase{"Move", {KW_CTRL_K, KW_V}, {"a", "x" + HAN + "by"}},
                    KeyCase{"CutAndUndelete", {KW_CTRL_K, KW_LETTER_Y, KW_CTRL_U}, {"a", HAN + "b", "xy"}},
                    KeyCase{"ShiftRightAndLeft", {KW_CTRL_K, KW_LETTER_I, KW_CTRL_K, KW_LETTER_I, KW_CTRL_K, KW_LETTER_U},
                            {" a" + HAN + "b", "xy"}}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bom::test
