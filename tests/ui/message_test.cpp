// Message windows, the bottom message line, errors and the yes/no question.

#include <gtest/gtest.h>

#include <vector>

#include "chars/korean_literal.h"
#include "screen/drawing.h"
#include "ui/error_text.h"
#include "ui/messages.h"
#include "ui/window_stack.h"
#include "ui/yes_no.h"
#include "ui_fixture.h"

namespace bom {
namespace {

using test::ScreenSnapshot;
using MessageTest = test::UiTest;

// Calls the message, error, hint and yes/no functions on a simulated screen and checks what they
// draw and what they leave behind. A function that waits gets its key from a queue filled
// beforehand, or the test registers a callback with when_keys_run_out to read the screen while the
// function is still waiting. Where a snapshot is taken first, the screen must match it again after
// the call. Details beyond the return value come from the shared editor state, such as key_code,
// menu_active and last_dos_error.
TEST_F(MessageTest, ShowMessageWaitsForAKeyAndLeavesNoTrace) {
  draw_background();
  const ScreenSnapshot before = snapshot();
  type("x");
  EXPECT_EQ(show_message(ed.text, ed.screen, ed.input, ed.ui, "메시지 창"_j), 1);
  EXPECT_EQ(ed.input.keyboard.key_code, 'x');
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(ed.ui.windows.open_count(), 0);
  EXPECT_EQ(ed.screen.crt().reverse_video(), 0);
}

TEST_F(MessageTest, WhileAMessageWaitsTheBottomRowAsksForAKey) {
  draw_background();
  const ScreenSnapshot before = snapshot();
  std::string middle, bottom;
  // The text has to be sampled here: once show_message returns, the window and the bottom-row
  // request are gone again.
  when_keys_run_out([&] {
    middle = row_text(ed.screen.geo.center_row);
    bottom = row_text(ed.screen.crt().last_row());
  });
  EXPECT_EQ(show_message(ed.text, ed.screen, ed.input, ed.ui, "메시지 창"_j), 1);
  EXPECT_NE(middle.find("메시지 창"), std::string::npos) << middle;
  EXPECT_NE(bottom.find("아무 글쇠나 눌러 주세요."), std::string::npos) << bottom;
  EXPECT_EQ(snapshot(), before);
}

TEST_F(MessageTest, AMessageWindowIsCentredAndDrawnReversed) {
  open_message(ed.screen, ed.input, ed.ui, "abc");
  // Half width at least 20: columns center_col - 20 .. center_col + 21.
  const int cc = ed.screen.geo.center_col, cr = ed.screen.geo.center_row;
  // The frame is 42 columns wide. Half of the 3 text bytes is 1, so the text starts at center_col
  // - 1.
  EXPECT_EQ(cell(cc - 20, cr - 1).code, 0x80);
  EXPECT_EQ(cell(cc + 21, cr + 1).code, 0x88);
  EXPECT_EQ(cell(cc - 1, cr).code, 'a');
  EXPECT_TRUE(cell(cc - 1, cr).attributes & BOM_MEM_ATTR_REVERSE);
  // The cells keep the reverse attribute, but the drawing state must be back to normal for
  // whatever is drawn next.
  EXPECT_EQ(ed.screen.crt().reverse_video(), 0);
  close_window(ed.text, ed.screen, ed.input, ed.ui);

  // A long text widens the window: half of 50 bytes.
  open_message(ed.screen, ed.input, ed.ui, std::string(50, 'm'));
  // Half of 50 is 25, above the minimum of 20, so both edges move out by five columns.
  EXPECT_EQ(cell(cc - 25, cr - 1).code, 0x80);
  EXPECT_EQ(cell(cc + 26, cr - 1).code, 0x82);
  close_window(ed.text, ed.screen, ed.input, ed.ui);
}

TEST_F(MessageTest, ErrorTextsAreTheStandardOnes) {
  struct Case {
    DosError error;
    const char* text;
  };
  // The first element names Case so that the list's type can be deduced; the plain braces after it
  // then convert to Case.
  for (const Case& c : {Case{DosError::kFileNotFound, "No such file or directory"},
                        {DosError::kPathNotFound, "Path not found"},
                        {DosError::kTooManyOpenFiles, "Too many open files"},
                        {DosError::kAccessDenied, "Permission denied"},
                        {DosError::kInsufficientMemory, "Not enough memory"},
                        {DosError::kWriteProtect, "Write protect error"}})
    EXPECT_EQ(error_message_text(c.error), c.text);
}

TEST_F(MessageTest, ShowErrorShowsTheLastDosErrorAndReturnsZero) {
  std::string shown;
  when_keys_run_out([&] { shown = row_text(ed.screen.geo.center_row); });
  EXPECT_EQ(show_error(ed.text, ed.screen, ed.input, ed.ui, DosError::kPathNotFound), 0);
  EXPECT_EQ(ed.ui.last_dos_error, DosError::kPathNotFound);
  EXPECT_NE(shown.find("Path not found"), std::string::npos) << shown;
}

TEST_F(MessageTest, BottomMessageRestoresTheRowAndReportsAHotKey) {
  draw_text(ed.screen, 0, 29, "status line");
  const ScreenSnapshot before = snapshot();
  type("x");
  EXPECT_EQ(bottom_message(ed.text, ed.screen, ed.input, ed.ui, "note"), 0);
  EXPECT_EQ(snapshot(), before);
  keys({test::KW_F2});
  EXPECT_EQ(bottom_message(ed.text, ed.screen, ed.input, ed.ui, "note"), 1);
  EXPECT_EQ(ed.input.keyboard.menu_active, 1);
  EXPECT_EQ(snapshot(), before);

  keys({test::KW_ALT_X});
  // For this key wait_any_key gives back 1045, not the 0 or 1 of bottom_message, and it sets
  // menu_active as well.
  EXPECT_EQ(wait_any_key(ed.text, ed.screen, ed.input, ed.ui, true), 1045);
  EXPECT_EQ(ed.input.keyboard.menu_active, 1);
  EXPECT_EQ(snapshot(), before);
}

TEST_F(MessageTest, HintFillsTheStartOfTheBottomRow) {
  draw_text(ed.screen, 0, 29, "an old and longer status line");
  show_hint(ed.screen, "새 힌트"_j);
  // The old status line was longer, so equality also shows that its tail was blanked.
  EXPECT_EQ(row_text(29), "새 힌트");
}

TEST_F(MessageTest, YesNoKeys) {
  struct Case {
    std::vector<std::uint16_t> keys;  // key words, Shift held for upper case
    int offered;
    int result;
    int answer;
    int menu_active;
  };
  const std::uint16_t y = 0x1579, n = 0x316E, shift_n = 0x314E, q = 0x1071;
  // Right, Space and Ctrl+D flip the marked answer, so two Spaces come back to the offered 0; q
  // does nothing. y and n, plain or with Ctrl, answer at once without Enter. Esc and a hot key
  // return 0 and keep the offered answer even after a move.
  const std::vector<Case> cases = {
      {{y}, 0, 1, 1, 0},
      {{shift_n}, 1, 1, 0, 0},
      {{n}, 1, 1, 0, 0},
      {{test::KW_CTRL_N}, 1, 1, 0, 0},
      {{test::KW_CTRL_Y}, 0, 1, 1, 0},
      {{test::KW_ENTER}, 1, 1, 1, 0},
      {{test::KW_RIGHT, test::KW_ENTER}, 1, 1, 0, 0},
      {{test::KW_SPACE, test::KW_SPACE, test::KW_ENTER}, 0, 1, 0, 0},
      {{q, test::KW_CTRL_D, test::KW_ENTER}, 1, 1, 0, 0},
      {{test::KW_LEFT, test::KW_ESC}, 1, 0, 1, 0},
      {{test::KW_RIGHT, test::KW_ALT_X}, 0, 0, 0, 1},
  };
  draw_background();
  const ScreenSnapshot before = snapshot();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    for (std::uint16_t w : c.keys) mem->queue_key(w, w == shift_n ? test::LEFT_SHIFT_FLAG : 0);
    // The variable goes in as the offered answer and comes out as the chosen one, so it is set
    // afresh for each case.
    int answer = c.offered;
    EXPECT_EQ(ask_yes_no(ed.text, ed.screen, ed.input, ed.ui, "계속할까요?"_j, answer), c.result) << "case " << i;
    EXPECT_EQ(answer, c.answer) << "case " << i;
    EXPECT_EQ(ed.input.keyboard.menu_active, c.menu_active) << "case " << i;
    EXPECT_EQ(mem->pending_keys(), 0u) << "case " << i;
    EXPECT_EQ(snapshot(), before) << "case " << i;
    EXPECT_EQ(ed.screen.crt().reverse_video(), 0);
  }
}

TEST_F(MessageTest, YesNoHighlightsTheOfferedAnswer) {
  const int cc = ed.screen.geo.center_col, cr = ed.screen.geo.center_row;
  std::string question, choices;
  // Both flags start opposite to the expected values, so the test fails if the callback does not
  // run.
  bool yes_marked = false, no_marked = true;
  when_keys_run_out([&] {
    question = row_text(cr - 1);
    choices = row_text(cr);
    yes_marked = cell(cc - 8, cr).attributes & BOM_MEM_ATTR_INVERTED;
    no_marked = cell(cc + 8, cr).attributes & BOM_MEM_ATTR_INVERTED;
  });
  int answer = 1;
  EXPECT_EQ(ask_yes_no(ed.text, ed.screen, ed.input, ed.ui, "지울까요?"_j, answer), 0);
  EXPECT_NE(question.find("지울까요?"), std::string::npos) << question;
  EXPECT_NE(choices.find("예      아니요"), std::string::npos) << choices;
  EXPECT_TRUE(yes_marked);
  EXPECT_FALSE(no_marked);
}

}  // namespace
}  // namespace bom

namespace bom {
namespace {

TEST_F(MessageTest, TheLineStoreShowsTooManyLinesInAMessageWindow) {
  ed.text.store.max_lines = 2;
  // Lines are numbered from 1, so two lines take the numbers 1 and 2, and three entries cover
  // indexes up to 2.
  ed.text.store.line_table = LineTable::allocate(pc.far_heap(), 3);
  for (int i = 0; i < 2; ++i) {
    ++ed.text.store.line_count;
    ASSERT_EQ(ed.text.store.set_line_text(ed.text.store.line_count, "line"), 1);
  }
  std::string shown;
  when_keys_run_out([&] { shown = row_text(ed.screen.geo.center_row); });
  EXPECT_EQ(ed.text.store.insert_empty_line(2), 0);
  EXPECT_NE(shown.find("Too many Lines"), std::string::npos) << shown;
  // The store's message has closed its own window by the time insert_empty_line returns 0.
  EXPECT_EQ(ed.ui.windows.open_count(), 0);
}

}  // namespace
}  // namespace bom
