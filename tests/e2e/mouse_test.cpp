// The mouse through the whole editor on the mem driver: a press places the
// cursor on the character pressed (on the lead byte of a pair), a drag marks
// a block as Shift and the cursor keys do, the wheel scrolls, the menu bar
// and its items answer presses, a press outside a dialog closes it as Esc
// does, and a command waiting for its keys lets the mouse go.
#include <gtest/gtest.h>

#include "chars/korean_literal.h"
#include "e2e/scenario.h"

namespace bom::test {
namespace {

constexpr std::uint16_t KW_CTRL_K = 0x250B;
constexpr std::uint16_t KW_CTRL_Q = 0x1011;
constexpr std::uint16_t KW_LETTER_Y = 0x1579;
constexpr std::uint16_t KW_LETTER_R = 0x1372;
constexpr std::uint16_t KW_LETTER_F = 0x2166;
constexpr std::uint16_t KW_ALT_B = 0x3000;
constexpr std::uint16_t KW_Q_UPPER = 0x1051;
constexpr std::uint16_t KW_ALT_I = 0x1700;
constexpr std::uint16_t KW_LETTER_I = 0x1769;

struct Mouse {
  std::uint8_t action;
  int x, y;
  std::uint8_t button = BOM_MOUSE_LEFT;
};
Mouse press(int x, int y) { return {BOM_MOUSE_PRESS, x, y}; }
Mouse release(int x, int y) { return {BOM_MOUSE_RELEASE, x, y}; }
Mouse drag(int x, int y) { return {BOM_MOUSE_DRAG, x, y}; }
Mouse wheel_down() { return {BOM_MOUSE_WHEEL_DOWN, 5, 5, 0}; }

// A step of a case: a key word, or a mouse event.
struct Step {
  std::uint16_t key = 0;
  Mouse mouse{};
  Step(std::uint16_t k) : key(k) {}  // NOLINT: a table of keys reads better
  Step(Mouse m) : mouse(m) {}        // NOLINT
};

struct MouseCase {
  const char* name;
  std::vector<Step> steps;  // after "a한b" Enter "xyz", the cursor after z
  std::vector<std::string> want;
};

const std::string HAN(std::string("한"_j.view()));

class MouseInDocument : public testing::TestWithParam<MouseCase> {};

// Line 1 "a한b" is on screen row 2 (한 in cells 1 and 2), line 2 "xyz" on row 3.
TEST_P(MouseInDocument, ActsAsTheKeysWould) {
  const MouseCase& p = GetParam();
  EditorRun run;
  type_a_han_b_then(run, "xyz");
  for (const Step& s : p.steps) {
    if (s.key) run.key(s.key, s.key == KW_Q_UPPER ? SHIFT_FLAG_LEFT : 0);
    else run.mem().queue_mouse(s.mouse.action, s.mouse.button, static_cast<std::uint16_t>(s.mouse.x),
                               static_cast<std::uint16_t>(s.mouse.y));
  }
  run.key(KW_ALT_X);
  run.key(KW_N);
  std::vector<std::string> lines;
  run.run({}, [&](Editor& ed) { lines = document_lines(ed); });
  EXPECT_EQ(lines, p.want);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MouseInDocument,
    testing::Values(
        MouseCase{"PressOnTheSecondHalfOfAPair", {press(2, 2), release(2, 2), KW_Q_UPPER}, {"aQ" + HAN + "b", "xyz"}},
        // The cursor stands on the lead byte itself: Down keeps that screen column.
        MouseCase{"PressOnTheSecondHalfThenDown", {press(2, 2), KW_DOWN, KW_Q_UPPER}, {"a" + HAN + "b", "xQyz"}},
        MouseCase{"PressOnTheFirstHalfOfAPair", {press(1, 2), release(1, 2), KW_Q_UPPER}, {"aQ" + HAN + "b", "xyz"}},
        MouseCase{"PressPastTheLineEnd", {press(6, 3), KW_Q_UPPER}, {"a" + HAN + "b", "xyz   Q"}},
        MouseCase{"PressBelowTheLastLine", {press(0, 10), KW_Q_UPPER}, {"a" + HAN + "b", "Qxyz"}},
        MouseCase{"DragMarksUpToThePointer", {press(0, 3), drag(1, 3), drag(2, 3), release(2, 3), KW_CTRL_K, KW_LETTER_Y},
                  {"a" + HAN + "b", "z"}},
        MouseCase{"DragOverLines", {press(3, 2), drag(1, 3), release(1, 3), KW_CTRL_K, KW_LETTER_Y},
                  {"a" + HAN + "yz"}},
        MouseCase{"ReleaseEndsTheMarking", {press(0, 3), drag(1, 3), release(1, 3), KW_RIGHT, KW_CTRL_K, KW_LETTER_Y},
                  {"a" + HAN + "b", "yz"}},
        MouseCase{"PressOutsideAPullDownClosesItAndMovesNothing", {KW_ALT_B, press(5, 10), KW_Q_UPPER},
                  {"a" + HAN + "b", "xyzQ"}},
        // The Input menu (bar cells 49..56), its second item switches insert off.
        MouseCase{"PressOnTheBarAndOnAnItem", {press(50, 0), press(50, 3), press(0, 3), KW_Q_UPPER},
                  {"a" + HAN + "b", "Qyz"}},
        MouseCase{"PressOnTheBarUnderAPullDownOpensThatEntry", {KW_ALT_B, press(50, 0), press(50, 3), press(0, 3), KW_Q_UPPER},
                  {"a" + HAN + "b", "Qyz"}},
        MouseCase{"APrefixLetsTheMouseGo", {KW_CTRL_Q, wheel_down(), press(3, 3), KW_LETTER_R, KW_Q_UPPER},
                  {"Qa" + HAN + "b", "xyz"}},
        // Insert, I: the position prompt takes a press as pointing there.
        MouseCase{"PressPointsAtAPromptedPosition", {KW_ALT_I, KW_LETTER_I, press(2, 2), KW_ENTER, KW_ESC},
                  {"", "a" + HAN + "b", "xyz"}},
        MouseCase{"PressOutsideAPromptCancelsIt", {KW_CTRL_Q, KW_LETTER_F, press(0, 25), KW_Q_UPPER},
                  {"a" + HAN + "b", "xyzQ"}}),
    [](const testing::TestParamInfo<MouseCase>& info) { return std::string(info.param.name); });

TEST(MouseWheel, ScrollsThreeRowsAStep) {
  EditorRun run;
  run.key(KW_ESC);
  for (int i = 1; i <= 40; ++i) {
    run.text(std::to_string(i).c_str());
    run.key(KW_ENTER);
  }
  run.key(KW_CTRL_PGUP);
  run.mem().queue_mouse(BOM_MOUSE_WHEEL_DOWN, 0, 5, 5);
  run.mem().queue_mouse(BOM_MOUSE_WHEEL_DOWN, 0, 5, 5);
  run.mem().queue_mouse(BOM_MOUSE_WHEEL_UP, 0, 5, 5);
  run.key(KW_ALT_X);
  run.key(KW_N);
  std::uint16_t view_top = 0, line = 0;
  run.run({}, [&](Editor& ed) {
    view_top = ed.text.cursor.view_top;
    line = ed.text.store.cur_line;
  });
  EXPECT_EQ(view_top, 4);
  // Down, the cursor on the top row goes with the text (to line 7); up, it
  // keeps its line, as ^Z and ^W do.
  EXPECT_EQ(line, 7);
}

}  // namespace
}  // namespace bom::test
