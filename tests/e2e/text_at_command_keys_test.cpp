// Text that arrives as characters (a paste, an input method) where the editor
// waits for a command key: after a prefix key it ends the prefix and enters
// as text; in a question, a menu or a choice window it is no answer and no
// hot key, and is left out with a count; in a prompt it enters the prompt.
#include <gtest/gtest.h>

#include <filesystem>

#include "chars/korean_literal.h"
#include "e2e/editor_run.h"
#include "e2e/scenario.h"

namespace bom::test {
namespace {

constexpr std::uint16_t KW_CTRL_B = 0x3002;
constexpr std::uint16_t KW_CTRL_K = 0x250B;
constexpr std::uint16_t KW_CTRL_O = 0x180F;
constexpr std::uint16_t KW_CTRL_Q = 0x1011;
constexpr std::uint16_t KW_ALT_B = 0x3000;
constexpr std::uint16_t KW_ALT_G = 0x2200;
constexpr std::uint16_t KW_F9 = 0x4300;
constexpr std::uint16_t KW_F10 = 0x4400;
constexpr const char* QUIT_QUESTION = "저장되지 않은 문서가 존재 합니다. 모두 저장할까요?";

std::string J(std::string_view johab) { return std::string(johab); }

struct After {
  std::vector<std::string> lines;
  std::string screen;
  int refused = 0;
  std::uint16_t block_start_line = 0;
  std::uint16_t protected_line = 0;
};

After run_keys(EditorRun& run) {
  After after;
  after.screen = screen_when_keys_run_out(run, &after.lines);
  return after;
}

After run_and_look(EditorRun& run) {
  After after;
  TempDir where;
  const std::string path = where / "screen.txt";
  setenv("BOM_MEM_TEXT_DUMP", path.c_str(), 1);
  run.run({}, [&](Editor& ed) {
    unsetenv("BOM_MEM_TEXT_DUMP");
    after.lines = document_lines(ed);
    after.refused = ed.input.keyboard.refused_characters;
    after.block_start_line = ed.text.block.block_start_line;
    after.protected_line = ed.settings().line_protect;
  });
  unsetenv("BOM_MEM_TEXT_DUMP");
  after.screen = where.read("screen.txt");
  return after;
}

struct PrefixCase {
  const char* name;
  bool hangul_mode;
  std::vector<std::uint16_t> prefix;
  const char* pasted;
  const char* typed_after;
  std::string line;
};

TEST(TextAtCommandKeys, TextAfterAPrefixEndsItAndEntersWhole) {
  const PrefixCase cases[] = {
      // ^K B would mark the block's start.
      {"^K", false, {KW_CTRL_K}, "b한", "", J("b한xyz"_j.view())},
      // ^Q Y would delete to the line's end.
      {"^Q", false, {KW_CTRL_Q}, "y", "", "yxyz"},
      // ^O L would protect the line.
      {"^O", false, {KW_CTRL_O}, "l", "", "lxyz"},
      {"^K in Hangul mode", true, {KW_CTRL_K}, "글b", "", J("글bxyz"_j.view())},
      {"typed keys after the text", false, {KW_CTRL_K}, "k", "a", "kaxyz"},
      {"^B takes text as text", false, {KW_CTRL_B}, "※", "", "\xD9\x68xyz"},  // ※ in Johab
      {"a syllable in progress is finished first", true, {0x2267, 0x256B, KW_CTRL_Q}, "y", "", J("하yxyz"_j.view())},
  };
  for (const PrefixCase& c : cases) {
    EditorRun run;
    run.key(KW_ESC);  // past the title
    type_latin(run, "xyz");
    press(run, KW_HOME);
    if (c.hangul_mode) run.key(KW_SHIFT_SPACE, SHIFT_FLAG_LEFT);
    for (std::uint16_t key : c.prefix) run.key(key);
    run.mem().queue_paste(c.pasted);
    if (*c.typed_after) type_latin(run, c.typed_after);
    const After after = run_and_look(run);
    EXPECT_EQ(after.lines, std::vector<std::string>{c.line}) << c.name;
    EXPECT_EQ(after.block_start_line, 0) << c.name;
    EXPECT_EQ(after.protected_line, 0) << c.name;
    EXPECT_EQ(after.refused, 0) << c.name;
  }
}

TEST(TextAtCommandKeys, AQuestionTakesNoPastedAnswer) {
  EditorRun run;
  run.key(KW_ESC);
  type_latin(run, "abc");
  run.key(KW_ALT_X);
  run.mem().queue_paste("yes");  // a typed y would answer Yes and save
  const After open = run_and_look(run);
  EXPECT_NE(open.screen.find(QUIT_QUESTION), std::string::npos) << open.screen;
  EXPECT_EQ(open.refused, 3);
  EXPECT_EQ(open.lines, std::vector<std::string>{"abc"});

  // The question still answers typed keys: No leaves without saving.
  EditorRun answered;
  answered.key(KW_ESC);
  type_latin(answered, "abc");
  answered.key(KW_ALT_X);
  answered.mem().queue_paste("y");
  answered.key(KW_N);
  EXPECT_EQ(answered.run(), 0);
  EXPECT_TRUE(std::filesystem::is_empty(answered.docs().path()));
}

TEST(TextAtCommandKeys, MenusTakeNoPastedHotLetters) {
  // On the bar F opens the File menu; in the Block menu letters run items.
  for (const std::vector<std::uint16_t>& opening : {std::vector<std::uint16_t>{KW_F10},
                                                    std::vector<std::uint16_t>{KW_ALT_B}}) {
    std::string typed_screen;
    {
      EditorRun run;
      run.key(KW_ESC);
      for (std::uint16_t key : opening) run.key(key);
      typed_screen = run_and_look(run).screen;
    }
    EditorRun run;
    run.key(KW_ESC);
    for (std::uint16_t key : opening) run.key(key);
    run.mem().queue_paste("fcbk");
    const After after = run_and_look(run);
    // Nothing moved or opened: the screen is the one before the paste.
    EXPECT_EQ(after.screen, typed_screen) << opening[0];
    EXPECT_EQ(after.refused, 4) << opening[0];
    EXPECT_EQ(after.lines, std::vector<std::string>{""}) << opening[0];
  }
}

TEST(TextAtCommandKeys, ChoiceWindowsIgnorePastedText) {
  struct Choice {
    const char* name;
    void (*open)(EditorRun&);
    const char* pasted;
  };
  const Choice choices[] = {
      // F9 on 한: the Hanja choice; a blank would move, Enter choose.
      {"Hanja choice",
       [](EditorRun& run) {
         type_hangul(run, "gks");
         press(run, KW_LEFT, 2);
         run.key(KW_F9);
       },
       " 2\n"},
      // Alt+G: the symbol picker; a blank would collect a symbol.
      {"symbol picker", [](EditorRun& run) { run.key(KW_ALT_G); }, "  +\n"},
  };
  for (const Choice& c : choices) {
    std::vector<std::string> typed_lines;
    {
      EditorRun run;
      run.key(KW_ESC);
      c.open(run);
      run.key(KW_RIGHT);
      run.key(KW_ENTER);
      typed_lines = run_and_look(run).lines;
    }
    EditorRun run;
    run.key(KW_ESC);
    c.open(run);
    run.mem().queue_paste(c.pasted);
    run.key(KW_RIGHT);
    run.key(KW_ENTER);
    const After after = run_and_look(run);
    EXPECT_EQ(after.lines, typed_lines) << c.name;
    EXPECT_NE(after.lines, std::vector<std::string>{""}) << c.name;  // something was chosen
    // Back in the document the notice counts them.
    const std::string notice = "글자를 받지 않는 곳이라 " + std::to_string(std::string_view(c.pasted).size()) + "자를";
    EXPECT_NE(after.screen.find(notice), std::string::npos) << c.name << after.screen;
  }
}

TEST(TextAtCommandKeys, TheNoticeCountsWhatWasLeftOut) {
  EditorRun run;
  run.key(KW_ESC);
  run.key(KW_F10);
  run.mem().queue_paste("한글");
  run.key(KW_ESC);
  const After after = run_keys(run);
  EXPECT_NE(after.screen.find("글자를 받지 않는 곳이라 2자를 버렸습니다."), std::string::npos) << after.screen;
}

TEST(TextAtCommandKeys, TextClosesAMessageAndThenEntersTheDocument) {
  // ^T between two lines too long to join: the message waits for any key.
  EditorRun run;
  run.key(KW_ESC);
  type_latin(run, std::string(200, 'a'));
  run.key(KW_ENTER);
  type_latin(run, std::string(100, 'b'));
  run.key(KW_UP);
  run.key(KW_END);
  run.key(KW_CTRL_T);
  run.mem().queue_paste("한z");
  const After after = run_and_look(run);
  ASSERT_EQ(after.lines.size(), 2u);
  EXPECT_EQ(after.lines[0], std::string(200, 'a') + J("한"_j.view()) + "z");
  EXPECT_EQ(after.screen.find("아무 글쇠나 눌러 주세요."), std::string::npos);
}

TEST(TextAtCommandKeys, TextInAPromptEntersThePrompt) {
  // Alt+X, Yes: the name prompt for the unnamed document.
  EditorRun run;
  run.key(KW_ESC);
  type_latin(run, "abc");
  run.key(KW_ALT_X);
  run.key(KW_Y);
  run.mem().queue_paste("새 문서\xf0\x9f\x98\x80.txt");
  const After open = run_and_look(run);
  EXPECT_NE(open.screen.find("새 문서〓.txt"), std::string::npos) << open.screen;

  EditorRun saved;
  saved.key(KW_ESC);
  type_latin(saved, "abc");
  saved.key(KW_ALT_X);
  saved.key(KW_Y);
  saved.mem().queue_paste("새문서.txt");
  saved.key(KW_ENTER);
  EXPECT_EQ(saved.run(), 0);
  EXPECT_EQ(saved.docs().read("새문서.txt"), "abc\r\n\x1a");
}

}  // namespace
}  // namespace bom::test
