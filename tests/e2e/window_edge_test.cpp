// Moving over long Hangul lines: the window scrolls sideways and neither of
// its edges ever cuts a syllable, whichever key took the cursor there.
#include <gtest/gtest.h>

#include "e2e/scenario.h"
#include "../support/case_name.h"

namespace bom::test {
namespace {

struct Move {
  const char* what;
  // Two-set keys typed as Hangul; '|' types a space, and the text between
  // '[' and ']' is typed as Latin.
  const char* line;
  std::vector<std::uint16_t> keys;
  int column;  // where the cursor ends, in the line
};

// 50 syllables: 100 columns, wider than the window.
constexpr std::uint16_t KW_SPACE = 0x3920;

const char* const kSyllables50 =
    "rkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrk";

std::vector<std::uint16_t> repeated(std::uint16_t key, int times, std::vector<std::uint16_t> before = {KW_HOME}) {
  before.insert(before.end(), static_cast<std::size_t>(times), key);
  return before;
}

const Move kMoves[] = {
    {"End past the right edge", kSyllables50, {KW_END}, 101},
    {"Right onto the last window column", kSyllables50, repeated(KW_RIGHT, 39), 79},
    {"Right across the right edge", kSyllables50, repeated(KW_RIGHT, 40), 81},
    {"Right well past the edge", kSyllables50, repeated(KW_RIGHT, 45), 91},
    {"Left back across the left edge", kSyllables50, {KW_END, KW_LEFT, KW_LEFT, KW_LEFT}, 95},
    {"Home after End", kSyllables50, {KW_END, KW_HOME}, 1},
    // With two Latin bytes in front the pairs start on odd columns, and the
    // view that End scrolls to would start on a second byte.
    {"End after a Latin tail", "[ab]rkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrk[c]",
     {KW_END}, 84},
    {"End after a Latin tail, then Left", "[ab]rkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrkrk[c]",
     repeated(KW_LEFT, 2, {KW_END}), 81},
    {"End then Left inside the view", kSyllables50, repeated(KW_LEFT, 11, {KW_END}), 79},
    {"End then Left across the left edge", kSyllables50, repeated(KW_LEFT, 40, {KW_END}), 21},
    // Words of three syllables and a space: seven columns each.
    {"Ctrl+Right to the last word inside", "rkskek|rkskek|rkskek|rkskek|rkskek|rkskek|rkskek|rkskek|rkskek|rkskek|rkskek|rkskek|rkskek|rkskek",
     repeated(KW_CTRL_RIGHT, 11), 78},
    {"Ctrl+Right across the right edge", "rkskek|rkskek|rkskek|rkskek|rkskek|rkskek|rkskek|rkskek|rkskek|rkskek|rkskek|rkskek|rkskek|rkskek",
     repeated(KW_CTRL_RIGHT, 12), 85},
    {"Ctrl+Left back into the first view", "rkskek|rkskek|rkskek|rkskek|rkskek|rkskek|rkskek|rkskek|rkskek|rkskek|rkskek|rkskek|rkskek|rkskek",
     repeated(KW_CTRL_LEFT, 3, repeated(KW_CTRL_RIGHT, 13)), 71},
};

class WindowEdgeTest : public ::testing::TestWithParam<Move> {};

TEST_P(WindowEdgeTest, NoEdgeCutsASyllable) {
  const Move& m = GetParam();
  EditorRun run;
  run.key(KW_ESC);
  bool hangul = false;
  auto switch_to = [&](bool on) {
    if (hangul == on) return;
    run.key(KW_SHIFT_SPACE, SHIFT_FLAG_LEFT);
    run.mem().queue_shift(0);
    hangul = on;
  };
  switch_to(true);
  for (const char* c = m.line; *c; ++c) {
    if (*c == '[' || *c == ']') {
      switch_to(*c == ']');
    } else if (*c == '|') {
      run.key(KW_SPACE);  // ends the syllable and is typed as itself
    } else {
      const char key[2] = {*c, 0};
      run.text(key);
    }
  }
  switch_to(false);
  for (std::uint16_t k : m.keys) run.key(k);
  run.key(KW_ALT_X);
  run.key(KW_N);
  int column = 0;
  std::string cut;
  run.run({}, [&](Editor& ed) {
    column = ed.text.cursor.column();
    cut = cut_pairs(run, ed);
  });
  EXPECT_EQ(column, m.column) << m.what;
  EXPECT_EQ(cut, "") << m.what;
}

INSTANTIATE_TEST_SUITE_P(LongLines, WindowEdgeTest, ::testing::ValuesIn(kMoves), NameFromWhat());

}  // namespace
}  // namespace bom::test
