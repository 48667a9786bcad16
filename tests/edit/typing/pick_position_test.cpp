/*
 * Checks pick_position, which shows a prompt on row 0 and lets the user move the cursor until a
 * key confirms or cancels. Tests queue key words beforehand, then look at the result, the cursor
 * and the screen.
 */
#include "edit/typing/pick_position.h"
#include "edit_fixture.h"
#include "screen/drawing.h"

namespace bom::test {
namespace {

class PickPositionTest : public EditTest {
 protected:
  void keys(std::initializer_list<std::uint16_t> words) {
    for (std::uint16_t w : words) mem->queue_key(w, 0);
  }
  std::string row0() const {
    const std::string all = screen_text();
    return all.substr(0, all.find('\n'));
  }
};

// In these key words the low byte is the character, zero for keys without one, and the high byte
// is the scan code.
constexpr std::uint16_t KW_RIGHT = 0x4D00;
constexpr std::uint16_t KW_DOWN = 0x5000;
constexpr std::uint16_t KW_CTRL_Q = 0x1011;
constexpr std::uint16_t KW_D = 0x2064;
constexpr std::uint16_t KW_ALT_F = 0x2100;
constexpr std::uint16_t KW_X = 0x2D78;

TEST_F(PickPositionTest, EnterConfirmsThePlaceTheCursorWasMovedTo) {
  doc({"abcdef", "ghijklmnop"});
  // Something has to stand on row 0 first, to show that the prompt gives the row back.
  draw_text(ed.screen, 0, 0, "menu bar");
  keys({KW_RIGHT, KW_RIGHT, KW_X, KW_DOWN, KW_CTRL_Q, KW_D, KW_ENTER});
  EXPECT_EQ(pick_position(ed, "Where?"), 1);
  EXPECT_EQ(line(), 2);
  EXPECT_EQ(col(), 11);  // ^Q D: the end of line 2
  EXPECT_EQ(text(), (std::vector<std::string>{"abcdef", "ghijklmnop"}));  // x typed nothing
  EXPECT_EQ(row0(), "menu bar");
}

TEST_F(PickPositionTest, EscAndMenuHotKeysCancel) {
  doc({"abcdef"});
  keys({KW_RIGHT, KW_ESC});
  EXPECT_EQ(pick_position(ed, "Where?"), 0);
  EXPECT_EQ(col(), 2);  // the cursor stays where it was moved
  keys({KW_ALT_F});
  EXPECT_EQ(pick_position(ed, "Where?"), 0);
  EXPECT_EQ(ed.input.keyboard.menu_active, 1);
}

TEST_F(PickPositionTest, ThePromptStandsOnRowZeroWhileWaiting) {
  doc({"abcdef"});
  std::string shown;
  // No key is queued, so the row is read at the first wait, with the prompt still up.
  when_keys_run_out([&] { shown = row0(); });
  EXPECT_EQ(pick_position(ed, "Go to the start and press [RETURN]"), 0);
  EXPECT_NE(shown.find("Go to the start and press [RETURN]"), std::string::npos) << shown;
}

}  // namespace
}  // namespace bom::test
