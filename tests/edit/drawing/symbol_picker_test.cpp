// The symbol picker: the codes of every page, the cursor's wrapping, where
// it reopens, collecting and inserting, the 126-symbol limit, and F4 inside
// a prompt.

#include "edit/drawing/symbol_picker.h"

#include <gtest/gtest.h>

#include <set>

#include "drawing_keys.h"
#include "edit/drawing/graphic_insert.h"
#include "edit/drawing/symbol_grid.h"
#include "edit/editor/editor.h"
#include "edit/main/prompt_hooks.h"
#include "edit_fixture.h"
#include "ui/prompt.h"

namespace bom::test {
namespace {

std::uint16_t code(std::uint8_t lead, std::uint8_t second) { return static_cast<std::uint16_t>(lead | second << 8); }

TEST(SymbolGrid, FirstAndLastSymbolOfEachPage) {
  EXPECT_EQ(symbol_code_at(0, 0, 0), code(0xD4, 0x80));
  EXPECT_EQ(symbol_code_at(0, 0, 1), code(0xD4, 0x81));
  EXPECT_EQ(symbol_code_at(0, 7, 15), code(0xD4, 0xFF));
  for (int row = 8; row < 12; ++row) EXPECT_EQ(symbol_code_at(0, row, 5), code(0xD4, 0x80)) << row;
  for (int page = 1; page < 7; ++page) {
    const std::uint8_t lead = static_cast<std::uint8_t>(0xD8 + page);
    EXPECT_EQ(symbol_code_at(page, 0, 1), code(lead, 0x31)) << page;
    EXPECT_EQ(symbol_code_at(page, 4, 14), code(lead, 0x7E)) << page;  // k = 78
    EXPECT_EQ(symbol_code_at(page, 4, 15), code(lead, 0x91)) << page;  // after 0x7E comes 0x91
    EXPECT_EQ(symbol_code_at(page, 5, 14), code(lead, 0xA0)) << page;
    EXPECT_EQ(symbol_code_at(page, 6, 1), code(lead, 0xA1)) << page;
    EXPECT_EQ(symbol_code_at(page, 11, 14), code(lead, 0xFE)) << page;
    for (auto [r, c] : {std::pair{0, 0}, {5, 15}, {6, 0}, {11, 15}})
      EXPECT_EQ(symbol_code_at(page, r, c), EMPTY_SYMBOL) << page << " " << r << "," << c;
    // The other 188 cells hold 188 different codes, none in the gap 0x7F..0x90.
    std::set<std::uint16_t> codes;
    for (int r = 0; r < 12; ++r)
      for (int c = 0; c < 16; ++c) {
        const std::uint16_t s = symbol_code_at(page, r, c);
        if (s == EMPTY_SYMBOL) continue;
        EXPECT_EQ(s & 0xFF, lead);
        const int second = s >> 8;
        EXPECT_FALSE(second >= 0x7F && second <= 0x90) << std::hex << second;
        codes.insert(s);
      }
    EXPECT_EQ(codes.size(), 188u - (page == 1 ? 1u : 0u)) << page;  // page 1's (0,1) is 0xD9 0x31 itself
  }
}

TEST(SymbolGrid, TheCursorWrapsAtTheEdges) {
  struct Case {
    int row, col;
    SymbolCell expected;
  };
  const Case cases[] = {
      {-1, 5, {11, 4}},   // above row 0: row 11 of the column to the left
      {12, 5, {0, 6}},    // below row 11: row 0 of the column to the right
      {3, -1, {2, 15}},   // left of column 0: column 15 of the row above
      {3, 16, {4, 0}},    // right of column 15: column 0 of the row below
      {0, -1, {11, 15}},  // left from (0, 0)
      {-1, 0, {11, 15}},  // up from (0, 0)
      {11, 16, {0, 0}},   // right from (11, 15)
      {12, 15, {0, 0}},   // down from (11, 15)
      {4, 7, {4, 7}},
  };
  for (const Case& c : cases) EXPECT_EQ(wrap_symbol_cell(c.row, c.col), c.expected) << c.row << "," << c.col;
}

class SymbolPickerTest : public EditTest {
 protected:
  std::uint16_t pick(std::initializer_list<std::uint16_t> words) {
    for (std::uint16_t w : words) mem->queue_key(w, 0);
    const std::uint16_t result = pick_symbol(ed.text, ed.screen, ed.input, ed.ui, ed.drawing);
    EXPECT_EQ(mem->pending_keys(), 0u);
    EXPECT_EQ(ed.ui.windows.open_count(), 0);
    return result;
  }
  std::string collected() const {
    return std::string(reinterpret_cast<const char*>(ed.text.store.work_line.text.data() + 1),
                       static_cast<std::size_t>(collected_symbol_bytes(ed.text)));
  }
};

TEST_F(SymbolPickerTest, EnterChoosesTheCellAndThePickerReopensThere) {
  EXPECT_EQ(pick({KW_PGDN, KW_DOWN, KW_DOWN, KW_DOWN, KW_RIGHT, KW_RIGHT, KW_RIGHT, KW_RIGHT, KW_RIGHT, KW_RIGHT,
                  KW_RIGHT, KW_RIGHT, KW_ENTER}),
            code(0xD9, 0x68));  // ※
  EXPECT_EQ(ed.drawing.symbol_page, 1);
  EXPECT_EQ(ed.drawing.symbol_row, 3);
  EXPECT_EQ(ed.drawing.symbol_col, 8);
  EXPECT_EQ(pick({KW_ENTER}), code(0xD9, 0x68));
  // PgUp from page 0 goes to page 6; End is the last cell.
  ed.drawing = DrawingState{};
  EXPECT_EQ(pick({KW_PGUP, KW_END, KW_LEFT, KW_ENTER}), code(0xDE, 0xFE));
}

TEST_F(SymbolPickerTest, EscAndAHotKeyChooseNothing) {
  EXPECT_EQ(pick({KW_SPACE, KW_ESC}), 0);
  EXPECT_EQ(collected().size(), 2u);  // the collected line is left even so
  EXPECT_EQ(pick({0x2D00}), 0);       // Alt+X
  EXPECT_TRUE(ed.input.keyboard.hot_key_pending());
}

TEST_F(SymbolPickerTest, SpaceOnTheLastCellOfARowGoesToTheNextRow) {
  ed.drawing.symbol_page = 1;
  ed.drawing.symbol_row = 2;
  ed.drawing.symbol_col = 15;
  pick({KW_SPACE, KW_ENTER});
  EXPECT_EQ(ed.drawing.symbol_row, 3);
  EXPECT_EQ(ed.drawing.symbol_col, 0);
  EXPECT_EQ(collected(), pair_text(symbol_code_at(1, 2, 15)));
}

TEST_F(SymbolPickerTest, CollectingPlusAndBackspace) {
  ed.drawing.symbol_page = 1;
  pick({KW_RIGHT, KW_SPACE, KW_PLUS, KW_SPACE, KW_SPACE, KW_BACKSPACE, KW_ENTER});
  // Space takes (0,1) and moves on; + takes (0,2) and stays; Space takes
  // (0,2) again, Space (0,3), which Backspace takes back.
  EXPECT_EQ(collected(), pair_text(code(0xD9, 0x31)) + pair_text(code(0xD9, 0x32)) + pair_text(code(0xD9, 0x32)));
}

TEST_F(SymbolPickerTest, NoMoreThan126AreCollected) {
  for (int i = 0; i < 130; ++i) mem->queue_key(KW_PLUS, 0);
  mem->queue_key(KW_ENTER, 0);
  pick_symbol(ed.text, ed.screen, ed.input, ed.ui, ed.drawing);
  EXPECT_EQ(collected_symbol_bytes(ed.text), 252);
  EXPECT_EQ(ed.text.store.work_line.text[253], 0);
}

TEST_F(SymbolPickerTest, ThreeCollectedSymbolsAreInserted) {
  doc({"ab"});
  at(2, 1);
  ed.drawing.symbol_page = 1;
  ed.drawing.symbol_row = 3;
  ed.drawing.symbol_col = 8;
  for (std::uint16_t w : {KW_SPACE, KW_SPACE, KW_SPACE, KW_ENTER}) mem->queue_key(w, 0);
  insert_graphic_char(ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.drawing);
  const std::string three = pair_text(symbol_code_at(1, 3, 8)) + pair_text(symbol_code_at(1, 3, 9)) +
                            pair_text(symbol_code_at(1, 3, 10));
  EXPECT_EQ(cur_text(), "a" + three + "b");
  EXPECT_EQ(col(), 2);  // the cursor stays
  EXPECT_EQ(ed.text.doc.modified, 1);
  EXPECT_TRUE(pairs_whole());
}

TEST_F(SymbolPickerTest, OneChosenSymbolIsInsertedOrOverwritten) {
  doc({"abc"});
  ed.drawing.symbol_page = 1;
  ed.drawing.symbol_row = 8;
  ed.drawing.symbol_col = 15;
  mem->queue_key(KW_ENTER, 0);
  insert_graphic_char(ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.drawing);
  EXPECT_EQ(cur_text(), "\xD9\xCF" "abc");  // ☎
  EXPECT_EQ(col(), 1);
  ed.settings().insert_mode = 0;
  mem->queue_key(KW_ENTER, 0);
  insert_graphic_char(ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.drawing);
  EXPECT_EQ(cur_text(), "\xD9\xCF" "abc");
  EXPECT_EQ(col(), 3);  // overwrite moves after it
  mem->queue_key(KW_ESC, 0);
  insert_graphic_char(ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.drawing);
  EXPECT_EQ(cur_text(), "\xD9\xCF" "abc");
}

TEST_F(SymbolPickerTest, F4InAPromptInsertsTheChosenSymbol) {
  install_prompt_hooks(ed);
  ed.drawing.symbol_page = 1;
  ed.drawing.symbol_row = 3;
  ed.drawing.symbol_col = 8;
  char buffer[100] = "ab";
  // Right keeps the offered text; F4 opens the picker; Space collects (not
  // used in a prompt), Enter chooses the next cell.
  for (std::uint16_t w : {KW_RIGHT, KW_F4, KW_ENTER, KW_ENTER}) mem->queue_key(w, 0);
  EXPECT_EQ(prompt_text(ed.text, ed.screen, ed.input, ed.ui, "?", buffer, 80), 1);
  EXPECT_EQ(std::string(buffer), "ab\xD9\x68");
}

TEST_F(SymbolPickerTest, ThePagesAsTheScreenShowsThem) {
  ed.drawing.symbol_page = 1;
  std::string screen;
  when_keys_run_out([&] { screen = screen_text(); });
  pick_symbol(ed.text, ed.screen, ed.input, ed.ui, ed.drawing);
  for (const char* name : {"그림/괘선", "도형/마크", "일/러시아", "사용글쇠"})
    EXPECT_NE(screen.find(name), std::string::npos) << name << "\n" << screen;
  EXPECT_NE(screen.find("※"), std::string::npos) << screen;
  EXPECT_NE(screen.find("☎"), std::string::npos) << screen;
}

}  // namespace
}  // namespace bom::test
