// scratch exploration
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "text/korean_literal.h"
#include "ui/prompt.h"
#include "ui/prompt_field.h"
#include "ui/window_stack.h"
#include "ui/drawing.h"
#include "ui_fixture.h"

namespace bom {
namespace {

class Explore : public test::UiTest, public testing::WithParamInterface<int> {};

// Feeds random keys to a prompt on random text, then checks the field state against the screen at
// the moment the keys run out. The parameter is the random seed, so a failing case can be repeated
// exactly.
TEST_P(Explore, RandomPromptKeys) {
  const std::uint16_t words[] = {0x1E61, 0x3062, 0x2E63, 0x2064, 0x1265, 0x2166, 0x2267, 0x2368, 0x1769,
                                 0x246A, 0x256B, 0x266C, 0x326D, 0x316E, 0x186F, 0x1970, 0x1071, 0x1372,
                                 0x1F73, 0x1474, 0x1675, 0x2F76, 0x1177, 0x2D78, 0x1579, 0x2C7A, 0x0231,
                                 test::KW_SPACE, test::KW_BACKSPACE, test::KW_DEL, test::KW_LEFT, test::KW_RIGHT,
                                 test::KW_HOME, test::KW_END, test::KW_CTRL_D, test::KW_CTRL_Y, test::KW_F9,
                                 0x1E01, 0x2106, 0x1F13, 0x7300, 0x7400, 0x2207};
  std::mt19937 rng(GetParam());
  int looks = 0;
  // Runs once, with round equal to the seed. Its two low bits pick the setup: 0 is prompt_text
  // with hangul_mode 0, 1 is prompt_plain with 0, 2 is prompt_text with 1, and 3 is prompt_plain
  // with 1.
  for (int round = GetParam(); round < GetParam() + 1; ++round) {
    const bool hangul = round % 2 == 0;
    ed.keyboard.hangul_mode = (round / 2) % 2;
    std::string offered;
    const int n = static_cast<int>(rng() % 300);
    // The size test comes before each append, so a two-byte syllable added at 289 gives at most
    // 291 bytes, which leaves room for the final zero in buffer.
    for (int i = 0; i < n && offered.size() < 290; ++i) {
      if (rng() % 3 == 0) offered += std::string(reinterpret_cast<const char*>("한"_j.data()), 2);
      else offered += static_cast<char>('a' + rng() % 26);
    }
    char buffer[400] = {};
    std::memcpy(buffer, offered.data(), offered.size());
    const int count = static_cast<int>(rng() % 400);
    for (int i = 0; i < count; ++i) {
      const std::uint16_t w = words[rng() % (sizeof words / sizeof words[0])];
      mem->queue_key(w, rng() % 8 == 0 ? test::LEFT_SHIFT_FLAG : 0);
    }
    bool looked = false;
    when_keys_run_out([&] {
      // Later calls return at once, so looks ends at exactly 1 if the handler ran at all.
      if (looked) return;
      looked = true;
      ++looks;
      const PromptField& f = ed.prompt;
      EXPECT_EQ(cell(f.left - 1, f.row()).code, FRAME_LEFT) << round;
      EXPECT_EQ(cell(f.right + 1, f.row()).code, FRAME_RIGHT) << round;
      EXPECT_GE(f.cursor, 0);
      EXPECT_LE(f.cursor, f.width);
      // The cursor may not rest between the two bytes of a character.
      EXPECT_NE(f.kind[f.position()], kSecondByte) << round;
      // cells show the text
      for (int c = 1; c < f.width; ++c) {
        const int pos = f.view + c;
        if (pos > 255) break;
        if (f.kind[pos] == kSingleByte) {
          if (f.text[pos] != cell(f.left + c, f.row()).code && !(ed.hangul.input_state <= 1)) {
            ADD_FAILURE() << "round " << round << " cell " << c << " pos " << pos;
            break;
          }
        }
      }
    });
    const int max_length = 1 + static_cast<int>(rng() % 255);
    const int r = hangul ? prompt_text(ed, "Q"_j, buffer, max_length) : prompt_plain(ed, "Q", buffer, max_length);
    ASSERT_EQ(ed.windows.open_count(), 0);
    // The limit holds for an accepted text only; a cancelled prompt keeps the offered one, which
    // may be longer than max_length.
    if (r == 1) {
      ASSERT_LE(std::strlen(buffer), static_cast<std::size_t>(max_length)) << round;
    }
    ASSERT_EQ(ed.crt().reverse_video(), 0) << round;
  }
  EXPECT_EQ(looks, 1);
}

// Seeds 0 to 399 give each of the four setups 100 runs.
INSTANTIATE_TEST_SUITE_P(Seeds, Explore, testing::Range(0, 400));
}  // namespace
}  // namespace bom
