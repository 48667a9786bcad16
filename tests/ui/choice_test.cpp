// The choice window: its keys, what it leaves on the screen, and which
// choice is marked.
#include <gtest/gtest.h>

#include <vector>

#include "chars/korean_literal.h"
#include "ui/choice.h"
#include "ui_fixture.h"

namespace bom {
namespace {

using test::ScreenSnapshot;
using ChoiceTest = test::UiTest;

// Kept at namespace scope because CHOICES holds only views of these bytes, which must live as long
// as it does.
constexpr auto ONE = "하나"_j;
constexpr auto TWO = "둘"_j;
constexpr auto THREE = "셋"_j;
const std::vector<std::string_view> CHOICES{ONE.view(), TWO.view(), THREE.view()};
const std::vector<std::string> LINES{std::string("무엇을 할까요?"_j.view()), "second line"};

TEST_F(ChoiceTest, Keys) {
  // `offered` is the choice marked at the start and `answer` the one expected at the end, both
  // counted from 0. `answer` is compared only where `result` is 1.
  struct Case {
    std::vector<std::uint16_t> keys;
    int offered;
    int result;
    int answer;
    int menu_active;
  };
  // Scan code in the high byte, character in the low one: 0x0231 is the key 1. With three choices,
  // 4 has nothing to pick.
  const std::uint16_t one = 0x0231, three = 0x0433, four = 0x0534, tab = 0x0F09, x = 0x2D78;
  const std::vector<Case> cases = {
      {{test::KW_ENTER}, 1, 1, 1, 0},
      {{test::KW_RIGHT, test::KW_ENTER}, 0, 1, 1, 0},
      // Round the ends.
      {{test::KW_RIGHT, test::KW_ENTER}, 2, 1, 0, 0},
      {{test::KW_LEFT, test::KW_ENTER}, 0, 1, 2, 0},
      {{test::KW_SPACE, tab, test::KW_ENTER}, 0, 1, 2, 0},
      {{three}, 0, 1, 2, 0},
      {{one}, 2, 1, 0, 0},
      // Not a choice's number, not an answer.
      {{four, x, test::KW_ENTER}, 0, 1, 0, 0},
      {{test::KW_RIGHT, test::KW_ESC}, 0, 0, 0, 0},
      {{test::KW_RIGHT, test::KW_ALT_X}, 1, 0, 1, 1},
      // An offer past the end is the last choice.
      {{test::KW_ENTER}, 7, 1, 2, 0},
  };
  draw_background();
  const ScreenSnapshot before = snapshot();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    // The Alt-X case leaves this at 1, and the case after it expects 0.
    ed.input.keyboard.menu_active = 0;
    for (std::uint16_t w : c.keys) mem->queue_key(w, 0);
    // Goes in as the offered choice and comes out as the answer. After a cancel it must still be
    // the offer, even if the mark was moved first.
    int answer = c.offered;
    EXPECT_EQ(ask_choice(ed.text, ed.screen, ed.input, ed.ui, LINES, CHOICES, answer), c.result) << "case " << i;
    EXPECT_EQ(answer, c.result ? c.answer : c.offered) << "case " << i;
    EXPECT_EQ(ed.input.keyboard.menu_active, c.menu_active) << "case " << i;
    EXPECT_EQ(mem->pending_keys(), 0u) << "case " << i;
    // The window must put back what it covered, on every way out.
    EXPECT_EQ(snapshot(), before) << "case " << i;
    EXPECT_EQ(ed.screen.crt().reverse_video(), 0);
  }
}

TEST_F(ChoiceTest, ShowsItsLinesAndMarksTheOfferedChoiceOnly) {
  const int cr = ed.screen.geo.center_row;
  std::string first, second, row;
  std::vector<bool> marked;
  // Runs once the window has used up its keys and is waiting, while it is still on the screen.
  // After ask_choice returns there would be nothing left to look at.
  when_keys_run_out([&] {
    first = row_text(cr - 2);
    second = row_text(cr - 1);
    row = row_text(cr);
    // Each choice's first cell, found by its text on the row.
    for (std::string_view label : {"하나", "둘", "셋"}) {
      const std::size_t at = row.find(label);
      // Leaves only this callback. The list of marks then stays short, and the comparison at the
      // end fails as well.
      ASSERT_NE(at, std::string::npos) << row;
      // Columns: count the characters before it (two columns each for Hangul).
      int col = 0;
      for (std::size_t b = 0; b < at;) {
        const unsigned char c = static_cast<unsigned char>(row[b]);
        // The row is UTF-8, so the length comes from the first byte. "하나" is six bytes but four
        // columns, which is why the byte offset cannot serve as a column.
        const int bytes = c < 0x80 ? 1 : c < 0xE0 ? 2 : 3;
        col += bytes == 3 ? 2 : 1;
        b += bytes;
      }
      marked.push_back(cell(col, cr).attributes & BOM_MEM_ATTR_INVERTED);
    }
  });
  int answer = 1;
  EXPECT_EQ(ask_choice(ed.text, ed.screen, ed.input, ed.ui, LINES, CHOICES, answer), 0);
  EXPECT_NE(first.find("무엇을 할까요?"), std::string::npos) << first;
  EXPECT_NE(second.find("second line"), std::string::npos) << second;
  EXPECT_EQ(marked, (std::vector<bool>{false, true, false}));
}

}  // namespace
}  // namespace bom
