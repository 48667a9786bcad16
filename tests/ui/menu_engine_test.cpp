// The pull-down menu engine: the stack in its 500-byte work area, items and
// their highlight, and the keys of choose_menu_item.

#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "input/key_codes.h"
#include "chars/korean_literal.h"
#include "ui/menu_engine.h"
#include "ui/window_stack.h"
#include "ui_fixture.h"
#include "../support/case_name.h"

namespace bom {
namespace {

using test::KW_ENTER;
using test::KW_ESC;
using test::KW_HOME;
using test::KW_END;
using test::KW_LEFT;
using test::KW_RIGHT;
using test::KW_SPACE;

// Drives the menu engine through the shared editor state: push_menu opens a record in the work
// area, add_menu_item draws and stores items, set_selection marks one, and choose_menu_item reads
// queued key words until one ends the menu. The outcome is spread over the return value,
// menu_choice, key_code and menu_active, and the tests check which of them each kind of key
// changes. The calls have to come in that order, after SetUp has allocated the work area.
constexpr std::uint16_t KW_UP = 0x4800;
constexpr std::uint16_t KW_DOWN = 0x5000;
constexpr std::uint16_t KW_PGUP = 0x4900;
constexpr std::uint16_t KW_PGDN = 0x5100;
// In a Ctrl word the low byte is the letter's place in the alphabet: E is 5, X is 0x18.
constexpr std::uint16_t KW_CTRL_E = 0x1205;
constexpr std::uint16_t KW_CTRL_X = 0x2D18;
constexpr std::uint16_t KW_CTRL_R = 0x1312;
constexpr std::uint16_t KW_CTRL_C = 0x2E03;
constexpr std::uint16_t KW_CTRL_S = 0x1F13;
constexpr std::uint16_t KW_CTRL_D = 0x2004;
constexpr std::uint16_t KW_CTRL_B = 0x3002;
// Same scan code as Ctrl+B but a low byte of 0, which is what separates a menu hot key from a hot
// letter.
constexpr std::uint16_t KW_ALT_B = 0x3000;
constexpr std::uint16_t KW_F10 = 0x4400;
constexpr std::uint16_t KW_TAB = 0x0F09;

constexpr auto kHintA = "첫째 안내"_j;
constexpr auto kHintB = "둘째 안내"_j;

class MenuEngineTest : public test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ed.ui.menu_buffer = pc.far_heap().allocate(MENU_BUFFER_SIZE);
    ASSERT_NE(ed.ui.menu_buffer, nullptr);
  }

  // A menu of `letters.size()` items at column 10, one per row from row 5,
  // each with its letter as hot letter.
  void menu_of(std::string_view letters) {
    // A failing ASSERT_EQ leaves this function but not the test that called it. The label's
    // leading space puts the letter in column 11.
    ASSERT_EQ(push_menu(ed.ui), 1);
    for (std::size_t i = 0; i < letters.size(); ++i) {
      const std::string label = std::string(" ") + letters[i] + " item";
      ASSERT_EQ(add_menu_item(ed.screen, ed.ui, 10, 5 + static_cast<int>(i), label, 12, letters[i]), 1);
    }
  }

  bool highlighted(int index) const { return cell(10, 5 + index).attributes & BOM_MEM_ATTR_INVERTED; }

  // choose_menu_item after the keys; the result and menu_choice.
  std::pair<int, int> choose(std::initializer_list<std::uint16_t> words) {
    keys(words);
    const int result = choose_menu_item(ed.screen, ed.input, ed.ui);
    return {result, ed.ui.menus.menu_choice};
  }
};

TEST_F(MenuEngineTest, ThreeMenusFitAndAFourthIsRefused) {
  EXPECT_EQ(pop_menu(ed.ui), 0);
  EXPECT_EQ(push_menu(ed.ui), 1);
  EXPECT_EQ(push_menu(ed.ui), 1);
  EXPECT_EQ(push_menu(ed.ui), 1);
  EXPECT_EQ(ed.ui.menus.used, 3 * MENU_RECORD_BYTES);
  // The refused push must not count: three pops then empty the stack and the fourth returns 0.
  EXPECT_EQ(push_menu(ed.ui), 0);
  EXPECT_EQ(pop_menu(ed.ui), 1);
  EXPECT_EQ(pop_menu(ed.ui), 1);
  EXPECT_EQ(pop_menu(ed.ui), 1);
  EXPECT_EQ(pop_menu(ed.ui), 0);
  EXPECT_EQ(ed.ui.menus.used, 0u);
}

TEST_F(MenuEngineTest, WithoutTheWorkAreaNoMenuOpens) {
  ed.ui.menu_buffer = nullptr;
  EXPECT_EQ(push_menu(ed.ui), 0);
  EXPECT_EQ(add_menu_item(ed.screen, ed.ui, 0, 0, "x", 1, 'X'), 0);
  EXPECT_EQ(choose_menu_item(ed.screen, ed.input, ed.ui), 0);
}

TEST_F(MenuEngineTest, ItemsAreDrawnAndKeptInTheRecord) {
  menu_of("AB");
  EXPECT_EQ(cell(11, 5).code, 'A');
  EXPECT_EQ(cell(11, 6).code, 'B');
  EXPECT_EQ(menu_item_count(ed.ui), 2);
  const MenuItem item = menu_item_at(ed.ui, 1);
  EXPECT_EQ(item.column, 10);
  EXPECT_EQ(item.row, 6);
  // The width 12 is kept as a span of 11, the offset of the last column: the item covers columns
  // 10 to 21.
  EXPECT_EQ(item.span, 11);
  EXPECT_EQ(item.hot_letter, 'B');
  // Lower-case hot letters are kept in upper case.
  add_menu_item(ed.screen, ed.ui, 10, 7, " c", 12, 'c');
  EXPECT_EQ(menu_item_at(ed.ui, 2).hot_letter, 'C');
}

TEST_F(MenuEngineTest, AMenuTakesTwentyFiveItems) {
  ASSERT_EQ(push_menu(ed.ui), 1);
  for (int i = 0; i < MENU_ITEM_SLOTS; ++i) EXPECT_EQ(add_menu_item(ed.screen, ed.ui, 0, i, "x", 1, 'X'), 1);
  EXPECT_EQ(add_menu_item(ed.screen, ed.ui, 0, 26, "y", 1, 'Y'), 0);
  EXPECT_EQ(menu_item_count(ed.ui), MENU_ITEM_SLOTS);
  // The stack around it is intact.
  EXPECT_EQ(push_menu(ed.ui), 1);
  EXPECT_EQ(pop_menu(ed.ui), 1);
  // Opening and closing another menu must leave the full record's count as it was, so neither the
  // refused item nor the new record may run into it.
  EXPECT_EQ(menu_item_count(ed.ui), MENU_ITEM_SLOTS);
}

TEST_F(MenuEngineTest, SetSelectionMovesTheHighlight) {
  menu_of("ABC");
  set_selection(ed.screen, ed.ui, 1);
  EXPECT_FALSE(highlighted(0));
  EXPECT_TRUE(highlighted(1));
  EXPECT_TRUE(cell(21, 6).attributes & BOM_MEM_ATTR_INVERTED);  // the whole span
  EXPECT_FALSE(cell(22, 6).attributes & BOM_MEM_ATTR_INVERTED);
  set_selection(ed.screen, ed.ui, 2);
  EXPECT_FALSE(highlighted(1));
  EXPECT_TRUE(highlighted(2));
  EXPECT_EQ(menu_selected(ed.ui), 2);
}

struct MoveCase {
  const char* what;
  int start;
  std::vector<std::uint16_t> keys;
  int expected;
};

// Twenty items; the keys move, Esc ends with the highlighted item.
const MoveCase kMoves[] = {
    {"Up on the first wraps to the last", 0, {KW_UP}, 19},
    {"Ctrl-E is Up", 3, {KW_CTRL_E}, 2},
    {"Down on the last wraps to the first", 19, {KW_DOWN}, 0},
    {"Ctrl-X is Down", 3, {KW_CTRL_X}, 4},
    {"Space is Down", 3, {KW_SPACE}, 4},
    {"PgDn goes 8 on", 3, {KW_PGDN}, 11},
    {"PgDn near the end stops at the last", 15, {KW_PGDN}, 19},
    {"Ctrl-C is PgDn", 0, {KW_CTRL_C, KW_CTRL_C}, 16},
    {"PgUp goes 8 back", 12, {KW_PGUP}, 4},
    {"PgUp near the start stops at the first", 5, {KW_PGUP}, 0},
    {"Ctrl-R is PgUp", 9, {KW_CTRL_R}, 1},
    {"Home", 7, {KW_HOME}, 0},
    {"End", 7, {KW_END}, 19},
};

class MenuMoveTest : public MenuEngineTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MenuMoveTest, KeysMoveTheHighlight) {
  const MoveCase& c = GetParam();
  menu_of("ABCDEFGHIJKLMNOPQRST");
  set_selection(ed.screen, ed.ui, c.start);
  for (std::uint16_t k : c.keys) keys({k});
  keys({KW_ESC});
  // Esc returns 0 but still stores the highlighted index in menu_choice, which is how the moves
  // are observed. PgDn from 15 would reach 23 and stops at 19, while Up from 0 wraps to 19.
  EXPECT_EQ(choose_menu_item(ed.screen, ed.input, ed.ui), 0) << c.what;
  EXPECT_EQ(ed.ui.menus.menu_choice, c.expected) << c.what;
  EXPECT_EQ(ed.input.keyboard.key_code, KEY_ESC);
  EXPECT_TRUE(highlighted(c.expected)) << c.what;
  // A move has to clear the old highlight as well as set the new one.
  for (int i = 0; i < 20; ++i) {
    if (i != c.expected) {
      EXPECT_FALSE(highlighted(i)) << c.what << ": item " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, MenuMoveTest, ::testing::ValuesIn(kMoves), test::NameFromWhat());

TEST_F(MenuEngineTest, EnterChoosesTheHighlightedItem) {
  menu_of("ABC");
  set_selection(ed.screen, ed.ui, 0);
  const auto [result, choice] = choose({KW_DOWN, KW_ENTER});
  EXPECT_EQ(result, 1);
  EXPECT_EQ(choice, 1);
  EXPECT_EQ(ed.input.keyboard.key_code, KEY_ENTER);
}

struct LetterCase {
  const char* what;
  const char* letters;
  int start;
  std::uint16_t key;
  int expected;  // -1: nothing chosen, the menu goes on
};

// The search starts after the selected item. With AXBX and item 2 selected, x finds item 3 and not
// 1; with XAXB and item 3 selected it wraps to 0. The selected item itself can match too.
const LetterCase kLetters[] = {
    {"another item's letter chooses it", "ABC", 0, 'c', 2},
    {"case is ignored", "ABC", 0, 'C', 2},
    {"the selected item's own letter", "ABC", 1, 'b', 1},
    {"Ctrl+letter", "ABC", 0, KW_CTRL_B, 1},
    {"the next one after the selection wins", "AXBX", 2, 'x', 3},
    {"and the search wraps round", "XAXB", 3, 'x', 0},
    {"Tab is Ctrl-I", "AIB", 0, KW_TAB, 1},
    {"no item has it", "ABC", 1, 'z', -1},
};

class MenuLetterTest : public MenuEngineTest, public ::testing::WithParamInterface<LetterCase> {};

TEST_P(MenuLetterTest, HotLetters) {
  const LetterCase& c = GetParam();
  menu_of(c.letters);
  set_selection(ed.screen, ed.ui, c.start);
  if (c.expected < 0) {
    // A letter that no item has leaves the menu open, so the script needs Esc to get out.
    const auto [result, choice] = choose({c.key, KW_ESC});
    EXPECT_EQ(result, 0) << c.what;
    EXPECT_EQ(choice, c.start) << c.what;
    EXPECT_EQ(ed.input.keyboard.key_code, KEY_ESC) << c.what;
  } else {
    const auto [result, choice] = choose({c.key});
    EXPECT_EQ(result, 1) << c.what;
    EXPECT_EQ(choice, c.expected) << c.what;
    // A hot letter is reported as Enter, so both ways of choosing look alike to a caller.
    EXPECT_EQ(ed.input.keyboard.key_code, KEY_ENTER) << c.what;
    EXPECT_TRUE(highlighted(c.expected)) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Letters, MenuLetterTest, ::testing::ValuesIn(kLetters), test::NameFromWhat());

TEST_F(MenuEngineTest, OtherKeysEndTheMenuWithTheChoiceUnchanged) {
  for (std::uint16_t key : {KW_LEFT, KW_RIGHT, KW_CTRL_S, KW_CTRL_D}) {
    menu_of("ABC");
    set_selection(ed.screen, ed.ui, 0);
    // 7 is outside the three items, so finding it afterwards shows that menu_choice was left
    // alone. The Down in the script still moves the selection to 1.
    ed.ui.menus.menu_choice = 7;
    const auto [result, choice] = choose({KW_DOWN, key});
    EXPECT_EQ(result, 0);
    EXPECT_EQ(choice, 7);
    EXPECT_EQ(menu_selected(ed.ui), 1);
    EXPECT_EQ(ed.input.keyboard.menu_active, 0);
    // The work area holds three menus and the loop runs four times; without this pop the fourth
    // push_menu would be refused.
    pop_menu(ed.ui);
  }
}

TEST_F(MenuEngineTest, AMenuHotKeyEndsWithMenuActive) {
  for (std::uint16_t key : {KW_ALT_B, KW_F10}) {
    menu_of("ABC");
    set_selection(ed.screen, ed.ui, 2);
    const auto [result, choice] = choose({key});
    EXPECT_EQ(result, 0);
    // Unlike Left and Right, a menu hot key does store the selected index in menu_choice.
    EXPECT_EQ(choice, 2);
    EXPECT_EQ(ed.input.keyboard.menu_active, 1);
    pop_menu(ed.ui);
  }
}

TEST_F(MenuEngineTest, TheHintOfTheHighlightedItemIsOnTheBottomRow) {
  menu_of("AB");
  set_selection(ed.screen, ed.ui, 0);
  const std::array<std::string_view, 2> hints = {kHintA, kHintB};
  ed.ui.menus.menu_hints = hints;
  std::string bottom;
  keys({KW_DOWN});
  // The row is read while the menu waits for a key. Down has moved to item 1 by then, so the
  // second hint must be showing.
  when_keys_run_out([&] { bottom = row_text(ed.screen.crt().last_row()); });
  choose_menu_item(ed.screen, ed.input, ed.ui);
  EXPECT_EQ(bottom.rfind("둘째 안내", 0), 0u) << bottom;
}

}  // namespace
}  // namespace bom
