// A block out to the system clipboard through the whole editor on the mem
// driver (which keeps what it was handed): ^K F and the Block menu's item,
// as UTF-8, for each kind of block, and nothing without a block.
#include <gtest/gtest.h>

#include "e2e/scenario.h"

namespace bom::test {
namespace {

constexpr std::uint16_t KW_CTRL_K = 0x250B;
constexpr std::uint16_t KW_LETTER_F = 0x2166;
constexpr std::uint16_t KW_LETTER_T = 0x1474;
constexpr std::uint16_t KW_ALT_K = 0x2500;
constexpr std::uint16_t KW_ALT_B = 0x3000;

struct ClipboardCase {
  const char* name;
  std::vector<std::uint16_t> keys;  // from column 1 of line 1, with Shift where marked
  std::vector<std::uint16_t> shift;  // the shift flags of each key (0 when shorter)
  std::string want;                  // UTF-8
};

class BlockToClipboard : public testing::TestWithParam<ClipboardCase> {};

// The document: "a한b" and "xyz"; the cursor at column 1 of line 1.
TEST_P(BlockToClipboard, CopiesTheBlockAsUtf8) {
  const ClipboardCase& p = GetParam();
  EditorRun run;
  type_a_han_b_then(run, "xyz");
  run.key(KW_CTRL_PGUP);
  for (std::size_t i = 0; i < p.keys.size(); ++i) run.key(p.keys[i], i < p.shift.size() ? p.shift[i] : 0);
  run.key(KW_ALT_X);
  run.key(KW_N);
  run.run();
  std::string copied(run.mem().clipboard_text(nullptr, 0), '\0');
  run.mem().clipboard_text(copied.data(), copied.size() + 1);
  EXPECT_EQ(copied, p.want);
}

constexpr std::uint16_t S = SHIFT_FLAG_LEFT;

INSTANTIATE_TEST_SUITE_P(
    Kinds, BlockToClipboard,
    testing::Values(
        ClipboardCase{"ShiftSelectionWithHangul", {KW_RIGHT, KW_RIGHT, KW_RIGHT, KW_DOWN, KW_CTRL_K, KW_LETTER_F},
                      {0, S, S, 0}, "\xed\x95\x9c" "b"},
        ClipboardCase{"OverTwoLines", {KW_RIGHT, KW_DOWN, KW_RIGHT, KW_LEFT, KW_CTRL_K, KW_LETTER_F}, {0, S, S, 0},
                      "\xed\x95\x9c" "b\nxy"},
        ClipboardCase{"LineBlockEndsWithALineEnd", {KW_CTRL_K, KW_LETTER_T, KW_CTRL_K, KW_LETTER_F}, {},
                      "a\xed\x95\x9c" "b\n"},
        ClipboardCase{"ColumnBlock", {KW_RIGHT, KW_ALT_K, KW_DOWN, KW_RIGHT, KW_ALT_K, KW_CTRL_K, KW_LETTER_F}, {},
                      "\xed\x95\x9c\nyz"},
        ClipboardCase{"FromTheBlockMenu", {KW_CTRL_K, KW_LETTER_T, KW_ALT_B, KW_LETTER_F}, {}, "a\xed\x95\x9c" "b\n"},
        ClipboardCase{"NothingWithoutABlock", {KW_CTRL_K, KW_LETTER_F}, {}, ""}),
    [](const testing::TestParamInfo<ClipboardCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bom::test
