// The prompt editors: first-key rule, trailing blanks, Hangul input, the
// editing keys, hot keys and the F4/F9 hooks.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "chars/korean_literal.h"
#include "ui/prompt.h"
#include "ui/prompt_field.h"
#include "ui/text_notice.h"
#include "ui/window_stack.h"
#include "ui_fixture.h"

namespace bom {
namespace {

using test::ScreenSnapshot;

class PromptTest : public test::UiTest {
 protected:
  // Runs a prompt on the offered text; returns its result and leaves the
  // buffer in text.
  int run(bool hangul, const std::string& offered, int max_length = 80) {
    std::memset(buffer, 0, sizeof buffer);
    std::memcpy(buffer, offered.data(), offered.size());
    const int result = hangul ? prompt_text(ed.text, ed.screen, ed.input, ed.ui, "이름:"_j, buffer, max_length)
                              : prompt_plain(ed.text, ed.screen, ed.input, ed.ui, "Name:", buffer, max_length);
    text = buffer;
    EXPECT_EQ(mem->pending_keys(), 0u) << "keys left over";
    EXPECT_EQ(ed.ui.windows.open_count(), 0);
    return result;
  }

  char buffer[300] = {};
  std::string text;
};

TEST_F(PromptTest, FirstKeyReplacesTheOfferedText) {
  for (bool hangul : {false, true}) {
    type("x");
    keys({test::KW_ENTER});
    EXPECT_EQ(run(hangul, "old"), 1);
    EXPECT_EQ(text, "x") << hangul;
  }
}

TEST_F(PromptTest, KeysThatKeepTheOfferedTextAsTheFirstKey) {
  for (bool hangul : {false, true})
    for (std::uint16_t first : {test::KW_RIGHT, test::KW_CTRL_D, test::KW_SPACE}) {
      keys({first});
      type("x");
      keys({test::KW_ENTER});
      EXPECT_EQ(run(hangul, "old"), 1);
      EXPECT_EQ(text, "oldx") << hangul << " " << first;
    }
}

TEST_F(PromptTest, TrailingBlanksAreKeptUpToTheCursorOnlyInPromptText) {
  struct Case {
    bool hangul;
    std::vector<std::uint16_t> keys;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {true, {test::KW_END, test::KW_SPACE, test::KW_SPACE, test::KW_ENTER}, "ab  "},
      {true, {test::KW_END, test::KW_SPACE, test::KW_SPACE, test::KW_LEFT, test::KW_LEFT, test::KW_LEFT, test::KW_ENTER}, "ab"},
      {false, {test::KW_END, test::KW_SPACE, test::KW_SPACE, test::KW_ENTER}, "ab"},
      // Home as the first key goes to the start; typing then inserts.
      {true, {test::KW_HOME, 0x2D78, test::KW_ENTER}, "xab"},
      {false, {test::KW_LEFT, test::KW_DEL, test::KW_ENTER}, "a"},
      {false, {test::KW_LEFT, test::KW_BACKSPACE, test::KW_ENTER}, "b"},
      {false, {test::KW_CTRL_Y, 0x2D78, test::KW_ENTER}, "x"},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    keys(std::initializer_list<std::uint16_t>{});
    for (std::uint16_t w : cases[i].keys) mem->queue_key(w, 0);
    EXPECT_EQ(run(cases[i].hangul, "ab"), 1) << i;
    EXPECT_EQ(text, cases[i].expected) << "case " << i;
  }
}

TEST_F(PromptTest, HangulTypedOnTheTwoSetLayout) {
  ed.settings().keyboard_layout = 2;
  ed.input.keyboard.hangul_mode = 1;
  type("gksrmf");
  keys({test::KW_ENTER});
  EXPECT_EQ(run(true, ""), 1);
  EXPECT_EQ(text, std::string("한글"_j.view()));
  EXPECT_EQ(ed.input.keyboard.hangul_mode, 1);
}

TEST_F(PromptTest, BackspaceRemovesJamoThenWholeSyllables) {
  ed.input.keyboard.hangul_mode = 1;
  // In progress, Backspace takes the last jamo back.
  type("gks");
  keys({test::KW_BACKSPACE, test::KW_ENTER});
  EXPECT_EQ(run(true, ""), 1);
  EXPECT_EQ(text, std::string("하"_j.view()));

  // A finished syllable goes with both of its bytes.
  keys({test::KW_RIGHT});
  type("gks1");
  keys({test::KW_BACKSPACE, test::KW_BACKSPACE, test::KW_ENTER});
  EXPECT_EQ(run(true, "x"), 1);
  EXPECT_EQ(text, "x");
}

TEST_F(PromptTest, ShiftSpaceSwitchesHangulInputForThePromptOnly) {
  ed.input.keyboard.hangul_mode = 0;
  // Shift stays down while the keys are read (g and k give the same jamo with it).
  const std::uint16_t g = 0x2267, k = 0x256B;
  keys({test::KW_SPACE, g, k}, test::LEFT_SHIFT_FLAG);
  keys({test::KW_ENTER});
  EXPECT_EQ(run(true, ""), 1);
  EXPECT_EQ(text, std::string("하"_j.view()));
  EXPECT_EQ(ed.input.keyboard.hangul_mode, 0);

  // prompt_plain has no Hangul input: Shift+Space does nothing there.
  keys({test::KW_SPACE, g, k}, test::LEFT_SHIFT_FLAG);
  keys({test::KW_ENTER});
  EXPECT_EQ(run(false, ""), 1);
  EXPECT_EQ(text, "gk");
}

TEST_F(PromptTest, AHotKeyOrEscCancelsAndLeavesTheBuffer) {
  draw_background();
  const ScreenSnapshot before = snapshot();
  for (bool hangul : {false, true})
    for (std::uint16_t end : {test::KW_ALT_X, test::KW_F2, test::KW_ESC}) {
      type("xyz");
      keys({end});
      EXPECT_EQ(run(hangul, "abc"), 0);
      EXPECT_EQ(text, "abc");
      EXPECT_EQ(ed.input.keyboard.menu_active, end == test::KW_ESC ? 0 : 1);
      EXPECT_EQ(snapshot(), before);
      EXPECT_EQ(ed.screen.crt().reverse_video(), 0);
    }
  // A hot key in the middle of a syllable cancels too.
  ed.input.keyboard.hangul_mode = 1;
  type("gk");
  keys({test::KW_ALT_X});
  EXPECT_EQ(run(true, "abc"), 0);
  EXPECT_EQ(text, "abc");
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(ed.input.keyboard.hangul_mode, 1);
}

TEST_F(PromptTest, TheResultIsCutAtTheMaximumLengthWithoutSplittingAPair) {
  keys({test::KW_RIGHT, test::KW_ENTER});
  EXPECT_EQ(run(true, std::string("가나"_j.view()), 3), 1);
  EXPECT_EQ(text, std::string("가"_j.view()));

  keys({test::KW_RIGHT, test::KW_ENTER});
  EXPECT_EQ(run(false, "abcdef", 4), 1);
  EXPECT_EQ(text, "abcd");
}

TEST_F(PromptTest, TheFieldShowsTheTextWithTheCursorAfterIt) {
  const int cr = ed.screen.geo.center_row;
  std::string question_row, field_row;
  BomMemCell first_cell{};
  when_keys_run_out([&] {
    question_row = row_text(cr + 1);
    field_row = row_text(cr + 2);
    first_cell = cell(ed.ui.prompt.left, cr + 2);
  });
  EXPECT_EQ(run(true, "hello"), 0);
  EXPECT_NE(question_row.find("이름:"), std::string::npos) << question_row;
  EXPECT_NE(field_row.find("hello"), std::string::npos) << field_row;
  // The offered text is shown inverted while the first key is awaited.
  EXPECT_EQ(first_cell.code, 'h');
  EXPECT_TRUE(first_cell.attributes & BOM_MEM_ATTR_INVERTED);
  // A short question: the field runs from center_col - 20 to center_col + 21.
  EXPECT_EQ(ed.ui.prompt.left, ed.screen.geo.center_col - 20);
  EXPECT_EQ(ed.ui.prompt.width, 41);
  EXPECT_EQ(ed.ui.prompt.cursor, 5);
}

TEST_F(PromptTest, ALongTextScrollsAndTwoByteCharactersStayWhole) {
  // 60 letters then a syllable: the view starts so the cursor is in the last column.
  std::string offered(60, 'a');
  keys({test::KW_RIGHT, test::KW_HOME, test::KW_END, test::KW_ENTER});
  EXPECT_EQ(run(true, offered), 1);
  EXPECT_EQ(text, offered);
  EXPECT_EQ(ed.ui.prompt.view, 60 - ed.ui.prompt.width);
  EXPECT_EQ(ed.ui.prompt.cursor, ed.ui.prompt.width);

  // Left from after a syllable lands on its first byte, Right past it.
  const std::string ga(std::string("가"_j.view()));
  keys({test::KW_LEFT, test::KW_LEFT, 0x2D78, test::KW_ENTER});
  EXPECT_EQ(run(true, "a" + ga + "b"), 1);
  EXPECT_EQ(text, "a" + std::string("x") + ga + "b");
  keys({test::KW_HOME, test::KW_RIGHT, test::KW_RIGHT, 0x2D78, test::KW_ENTER});
  EXPECT_EQ(run(true, "a" + ga + "b"), 1);
  EXPECT_EQ(text, "a" + ga + "xb");
}

TEST_F(PromptTest, SymbolAndHanjaKeysBeepWithoutTheirEngines) {
  for (std::uint16_t key : {test::KW_F4, test::KW_F9}) {
    const std::size_t tones_before = tones();
    // Right keeps the offered syllable, Left goes onto its first byte.
    keys({test::KW_RIGHT, test::KW_LEFT, key, test::KW_ENTER});
    EXPECT_EQ(run(true, std::string("가"_j.view())), 1);
    EXPECT_EQ(text, std::string("가"_j.view()));
    EXPECT_EQ(tones(), tones_before + 1) << std::hex << key;
  }
}

TEST_F(PromptTest, SymbolAndHanjaHooksEditTheField) {
  int picks = 0;
  ed.ui.prompt.hooks.pick_symbol = [&]() -> std::uint16_t {
    ++picks;
    return 0x80D4;  // the two bytes D4 80
  };
  ed.ui.prompt.hooks.convert_hanja = [&](std::uint8_t* bytes, int, int) {
    ed.screen.crt().set_reverse_video(0);  // the choice window leaves it changed
    bytes[0] = 0xE0;
    bytes[1] = 0x31;
    return 1;
  };
  keys({test::KW_RIGHT, test::KW_F4, test::KW_ENTER});
  EXPECT_EQ(run(true, "a"), 1);
  EXPECT_EQ(text, "a\xD4\x80");
  EXPECT_EQ(picks, 1);

  // prompt_plain does not open the picker.
  keys({test::KW_RIGHT, test::KW_F4, test::KW_ENTER});
  EXPECT_EQ(run(false, "a"), 1);
  EXPECT_EQ(text, "a");
  EXPECT_EQ(picks, 1);

  // F9 on the syllable converts it and moves past it.
  const std::string ga(std::string("가"_j.view()));
  keys({test::KW_HOME, test::KW_RIGHT, test::KW_F9, 0x2D78, test::KW_ENTER});
  EXPECT_EQ(run(true, "a" + ga), 1);
  EXPECT_EQ(text, "a\xE0\x31x");

  // F9 that finishes a syllable in progress converts that syllable.
  ed.input.keyboard.hangul_mode = 1;
  type("gk");
  keys({test::KW_F9, test::KW_ENTER});
  EXPECT_EQ(run(true, ""), 1);
  EXPECT_EQ(text, "\xE0\x31");
  EXPECT_EQ(ed.screen.crt().reverse_video(), 0);
}

TEST_F(PromptTest, AFullFieldTakesNoMoreAndNothingIsWrittenPastIt) {
  ed.input.keyboard.hangul_mode = 1;
  const std::string full(PROMPT_LAST_POSITION, 'a');
  const std::size_t tones_before = tones();
  // The cursor after the offered text is on the last position: no room for a syllable.
  keys({test::KW_RIGHT});
  type("gk");
  keys({test::KW_ENTER});
  EXPECT_EQ(run(true, full, 300), 1);
  EXPECT_EQ(text, full);
  EXPECT_GE(tones(), tones_before + 1);

  // One position before the end a syllable still fits, and stays whole.
  keys({test::KW_RIGHT});
  type("gk");
  keys({test::KW_ENTER});
  EXPECT_EQ(run(true, full.substr(1), 300), 1);
  EXPECT_EQ(text, full.substr(1) + std::string("하"_j.view()));
}

}  // namespace
}  // namespace bom

namespace bom {
namespace {

TEST_F(PromptTest, FieldGeometryFollowsTheQuestionLength) {
  // center_col 39: short questions get a fixed field, long ones one a bit
  // wider than the question.
  struct Case {
    std::size_t question_length;
    int left;
  };
  for (const Case& c : {Case{10, 19}, {35, 19}, {36, 19}, {37, 18}, {70, 2}, {74, 3}, {76, 2}}) {
    ed.ui.prompt.offered_length = 0;
    place_prompt_field(ed.screen.geo, ed.ui, c.question_length);
    EXPECT_EQ(ed.ui.prompt.left, c.left) << c.question_length;
    EXPECT_EQ(ed.ui.prompt.right, 2 * ed.screen.geo.center_col - c.left + 1) << c.question_length;
    EXPECT_EQ(ed.ui.prompt.width, ed.ui.prompt.right - ed.ui.prompt.left);
    EXPECT_EQ(ed.ui.prompt.top, ed.screen.geo.center_row);
  }
}

TEST_F(PromptTest, HalfACharacterAtAFieldEdgeShowsBlank) {
  // The view starts on the second byte of 가: the first cell is blank.
  const std::string ga(std::string("가"_j.view()));
  const std::string offered = "a" + ga + std::string(40, 'b');
  BomMemCell first{}, second{};
  when_keys_run_out([&] {
    first = cell(ed.ui.prompt.left, ed.ui.prompt.row());
    second = cell(ed.ui.prompt.left + 1, ed.ui.prompt.row());
  });
  EXPECT_EQ(run(true, offered), 0);
  EXPECT_EQ(ed.ui.prompt.view, 2);
  EXPECT_NE(first.kind, BOM_MEM_CELL_WIDE_LEFT);
  EXPECT_NE(first.kind, BOM_MEM_CELL_WIDE_RIGHT);
  EXPECT_EQ(second.code, 'b');
}

// Pasted text (a terminal's bracketed paste, an input method's commit)
// arrives as text key words: each character goes in as typed, in both
// prompts, whatever the Hangul mode; a line end or tab is a blank; what
// Johab cannot hold is the stand-in, counted for the notice on the bottom row.
TEST_F(PromptTest, PastedTextIsEnteredAsCharactersInBothPrompts) {
  struct Case {
    const char* name;
    const char* offered;
    const char* pasted;
    std::string expected;
    int unheld;
  };
  const std::string stand_in = "\xD9\x7B";  // 〓 in Johab
  const Case cases[] = {
      {"Hangul replaces the offered text", "old", "한글", std::string("한글"_j.view()), 0},
      {"letters are not Hangul keys", "", "gks 2", "gks 2", 0},
      {"a line end and a tab are blanks", "", "a\nb\tc", "a b c", 0},
      {"an emoji is the stand-in", "", "x\xf0\x9f\x98\x80y", "x" + stand_in + "y", 1},
      {"ESC is a character, not the end", "", "a\x1b" "b", "a" + stand_in + "b", 1},
  };
  for (bool hangul : {false, true}) {
    for (const Case& c : cases) {
      ed.input.keyboard.hangul_mode = 1;
      mem->queue_paste(c.pasted);
      keys({test::KW_ENTER});
      EXPECT_EQ(run(hangul, c.offered), 1) << c.name;
      EXPECT_EQ(text, c.expected) << c.name << " hangul prompt " << hangul;
      // The count went to the notice, which showed and was cleared.
      EXPECT_EQ(ed.input.keyboard.unheld_characters, 0) << c.name;
    }
  }
}

TEST_F(PromptTest, PastedTextAfterASyllableInProgressFollowsIt) {
  ed.input.keyboard.hangul_mode = 1;
  type("gk");  // 하, still being composed
  mem->queue_paste("글");
  keys({test::KW_ENTER});
  EXPECT_EQ(run(true, ""), 1);
  EXPECT_EQ(text, std::string("하글"_j.view()));
}


TEST_F(PromptTest, TheNoticeCountsWhatCouldNotBeHeldOnTheBottomRow) {
  // (The plain prompt's notice is seen in the next test.)
  mem->queue_paste("\xf0\x9f\x98\x80\xf0\x9f\x98\x81\xc3\xa9");
  std::string bottom;
  when_keys_run_out([&] { bottom = row_text(ed.screen.crt().last_row()); });
  EXPECT_EQ(run(true, ""), 0);  // ended by the Esc that comes after the script
  EXPECT_NE(bottom.find("조합형에 없는 글자 3자를 〓 로 넣었습니다."), std::string::npos) << bottom;
}

TEST_F(PromptTest, PastedTextThatWouldPushTextOutOfTheFieldIsCounted) {
  const std::string full(254, 'a');
  keys({test::KW_RIGHT});  // keeps the offered text, the cursor after it
  mem->queue_paste("bc한");
  std::string bottom;
  when_keys_run_out([&] { bottom = row_text(ed.screen.crt().last_row()); });
  EXPECT_EQ(run(false, full, 300), 0);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(ed.ui.prompt.text.data()), 256), full + "bc");
  EXPECT_NE(bottom.find("줄에 자리가 없어 1자를 넣지 못했습니다."), std::string::npos) << bottom;
}

TEST(TextNotice, SaysBothCountsOrNothing) {
  EXPECT_EQ(text_notice(0, 0), "");
  EXPECT_EQ(text_notice(2, 0), std::string(" 조합형에 없는 글자 2자를 "_j.view()) + "\xD9\x7B" +
                                   std::string(" 로 넣었습니다. "_j.view()));
  EXPECT_EQ(text_notice(0, 5), std::string(" 줄에 자리가 없어 5자를 넣지 못했습니다. "_j.view()));
  EXPECT_EQ(text_notice(1, 1), text_notice(1, 0) + text_notice(0, 1));
  EXPECT_EQ(text_notice(0, 0, 3), std::string(" 글자를 받지 않는 곳이라 3자를 버렸습니다. "_j.view()));
  EXPECT_EQ(text_notice(1, 1, 1), text_notice(1, 1) + text_notice(0, 0, 1));
}

}  // namespace
}  // namespace bom
