// Dialogs over the document: help, the area status window, messages,
// questions and prompts, opened one over another and closed in reverse
// order, leave the screen exactly as it was; leaving the editor asks only
// when there is unsaved work.
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/scenario.h"
#include "../support/case_name.h"

namespace bom::test {
namespace {

constexpr const char* QUIT_QUESTION = "저장되지 않은 문서가 존재 합니다. 모두 저장할까요?";
constexpr const char* NAME_QUESTION = "저장할 문서의 이름이 뭔가요?";
constexpr const char* TOO_LONG = "너무 긴 줄이 생깁니다.";
constexpr const char* ANY_KEY = "아무 글쇠나 눌러 주세요.";

// A document of two lines that cannot be joined, the cursor at the end of
// the first: ^T there has to refuse with a message.
void long_lines(EditorRun& run) {
  run.key(KW_ESC);
  type_latin(run, std::string(200, 'a'));
  run.key(KW_ENTER);
  type_latin(run, std::string(100, 'b'));
  run.key(KW_UP);
  run.key(KW_END);
}

struct Nesting {
  const char* what;
  std::vector<std::uint16_t> opening;  // keys that open the dialogs
  std::vector<const char*> shown;      // texts on screen while they are open
  std::vector<std::uint16_t> closing;  // keys that close them again
};

const Nesting kNestings[] = {
    {"help", {KW_F1}, {}, {KW_ESC}},
    {"help left with Enter", {KW_F1}, {}, {KW_ENTER}},
    {"area status", {KW_ALT_S}, {}, {KW_ESC}},
    {"message", {KW_CTRL_T}, {TOO_LONG, ANY_KEY}, {KW_ESC}},
    {"question cancelled", {KW_ALT_X}, {QUIT_QUESTION}, {KW_ESC}},
    {"name prompt over the question", {KW_ALT_X, KW_Y}, {NAME_QUESTION}, {KW_ESC}},
    {"message after a closed question", {KW_ALT_X}, {QUIT_QUESTION}, {KW_ESC, KW_CTRL_T, KW_ESC}},
    {"help after a message", {KW_CTRL_T}, {TOO_LONG}, {KW_ESC, KW_F1, KW_ESC}},
};

class DialogTest : public ::testing::TestWithParam<Nesting> {};

TEST_P(DialogTest, ClosingInReverseOrderRestoresTheScreen) {
  const Nesting& n = GetParam();
  std::string before, open, after;
  std::vector<std::string> lines_before, lines_after;
  {
    EditorRun run;
    long_lines(run);
    before = screen_when_keys_run_out(run, &lines_before);
  }
  {
    EditorRun run;
    long_lines(run);
    for (std::uint16_t k : n.opening) run.key(k);
    open = screen_when_keys_run_out(run);
  }
  {
    EditorRun run;
    long_lines(run);
    for (std::uint16_t k : n.opening) run.key(k);
    for (std::uint16_t k : n.closing) run.key(k);
    after = screen_when_keys_run_out(run, &lines_after);
  }
  EXPECT_NE(open, before) << n.what << ": nothing opened";
  for (const char* text : n.shown) EXPECT_NE(open.find(text), std::string::npos) << n.what << ": " << text << "\n" << open;
  EXPECT_EQ(after, before) << n.what;
  EXPECT_EQ(lines_after, lines_before) << n.what;
}

INSTANTIATE_TEST_SUITE_P(OverTheDocument, DialogTest, ::testing::ValuesIn(kNestings), NameFromWhat());

TEST(QuitTest, AnUntouchedDocumentEndsWithoutAQuestion) {
  EditorRun run;
  run.key(KW_ESC);
  run.key(KW_ALT_X);
  run.key(KW_N);  // would answer a question; must stay unread
  std::size_t pending = 0;
  std::uint16_t key_code = 1;
  const int status = run.run({}, [&](Editor& ed) {
    pending = run.mem().pending_keys();
    key_code = ed.input.keyboard.key_code;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(key_code, 0);
  EXPECT_EQ(pending, 1u);
  EXPECT_EQ(run.mem().hang_ups(), 0u);
}

TEST(QuitTest, AModifiedDocumentAsksAndNoLeavesWithoutSaving) {
  {
    EditorRun run;
    run.key(KW_ESC);
    type_latin(run, "draft");
    run.key(KW_ALT_X);
    const std::string screen = screen_when_keys_run_out(run);
    EXPECT_NE(screen.find(QUIT_QUESTION), std::string::npos) << screen;
  }
  EditorRun run;
  run.key(KW_ESC);
  type_latin(run, "draft");
  run.key(KW_ALT_X);
  run.key(KW_N);
  std::uint16_t key_code = 1;
  const int status = run.run({}, [&](Editor& ed) { key_code = ed.input.keyboard.key_code; });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(key_code, 0);
  EXPECT_EQ(run.mem().hang_ups(), 0u);
  EXPECT_TRUE(std::filesystem::is_empty(run.docs().path()));
}

TEST(QuitTest, ACancelledQuestionKeepsEditing) {
  EditorRun run;
  run.key(KW_ESC);
  type_latin(run, "draft");
  run.key(KW_ALT_X);
  run.key(KW_ESC);
  type_latin(run, "s");
  std::vector<std::string> lines;
  screen_when_keys_run_out(run, &lines);
  EXPECT_EQ(lines, std::vector<std::string>{"drafts"});
}

}  // namespace
}  // namespace bom::test
