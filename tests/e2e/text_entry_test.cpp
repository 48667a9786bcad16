// Text that arrives as characters (a paste, an input method) in the
// document: as if typed, in order and whole, never a command.
#include <gtest/gtest.h>

#include "chars/korean_literal.h"
#include "e2e/editor_run.h"
#include "e2e/scenario.h"

namespace bom::test {
namespace {

constexpr std::uint16_t KW_CTRL_O = 0x180F;
constexpr std::uint16_t KW_K = 0x256B;

std::string J(std::string_view johab) { return std::string(johab); }
const std::string kStandIn = "\xDA\x4F";  // ？

struct Case {
  const char* name;
  bool hangul_mode;
  bool overwrite;
  const char* typed_before;  // Latin keys typed first (Hangul keys in Hangul mode)
  const char* pasted;
  std::vector<std::string> lines;
};

TEST(TextEntry, PastedTextLandsInTheDocumentAsTyped) {
  const Case cases[] = {
      {"Korean lines split like Enter", false, false, "", "한글\n입력 IME\r\n끝",
       {J("한글"_j.view()), J("입력 IME"_j.view()), J("끝"_j.view())}},
      {"Latin letters stay letters in Hangul mode", true, false, "", "gks abc", {"gks abc"}},
      {"a syllable in progress is finished first", true, false, "gk", "글", {J("하글"_j.view())}},
      {"ESC and control bytes are stand-ins, no command runs", false, false, "", "a\x1b\x19" "b",
       {"a" + kStandIn + kStandIn + "b"}},
      {"an emoji is the stand-in", false, false, "", "x\xf0\x9f\x98\x80y", {"x" + kStandIn + "y"}},
      {"a tab is the TAB byte", false, false, "", "a\tb", {"a\tb"}},
      {"overwrite mode overwrites", false, true, "abcdef\x1b", "한", {}},
      {"KS symbols and Hanja", false, false, "", "※一", {"\xD9\x68\xF1\x79"}},
  };
  for (const Case& c : cases) {
    EditorRun run;
    run.key(KW_ESC);  // past the title
    if (c.hangul_mode) run.key(KW_SHIFT_SPACE, SHIFT_FLAG_LEFT);
    if (std::string_view(c.name) == "overwrite mode overwrites") {
      type_latin(run, "abcdef");
      press(run, KW_HOME);
      press(run, KW_INS);
    } else if (*c.typed_before) {
      run.text(c.typed_before);
    }
    run.mem().queue_paste(c.pasted);
    std::vector<std::string> lines;
    screen_when_keys_run_out(run, &lines);
    std::vector<std::string> expected = c.lines;
    if (expected.empty()) expected = {J("한"_j.view()) + "cdef"};
    EXPECT_EQ(lines, expected) << c.name;
  }
}

TEST(TextEntry, TheNoticeSaysHowManyCharactersCouldNotBeHeld) {
  EditorRun run;
  run.key(KW_ESC);
  run.mem().queue_paste("\xf0\x9f\x98\x80 and \xc3\xa9 and \xe2\x82\xac");
  std::vector<std::string> lines;
  const std::string screen = screen_when_keys_run_out(run, &lines);
  EXPECT_EQ(lines, std::vector<std::string>{kStandIn + " and " + kStandIn + " and " + kStandIn});
  EXPECT_NE(screen.find("조합형에 없는 글자 3자를 ？ 로 넣었습니다."), std::string::npos) << screen;
}

TEST(TextEntry, WordWrapAndAFullLineAsTyped) {
  // With the length limit on, a long pasted line wraps at the right margin
  // like typed text.
  EditorRun run;
  run.key(KW_ESC);
  run.key(KW_CTRL_O);
  run.key(KW_K);
  std::string words;
  for (int i = 0; i < 30; ++i) words += "한글 ";
  run.mem().queue_paste(words.c_str());
  std::vector<std::string> lines;
  screen_when_keys_run_out(run, &lines);
  ASSERT_GT(lines.size(), 1u);
  // The words, in order and whole, whatever the blanks where lines broke.
  std::string joined;
  for (const std::string& line : lines) {
    EXPECT_LE(line.size(), 80u) << line;
    for (char ch : line)
      if (ch != ' ') joined += ch;
  }
  std::string expected;
  for (int i = 0; i < 30; ++i) expected += J("한글"_j.view());
  EXPECT_EQ(joined, expected);

  // Without it, a line of 254 columns takes no more: the rest is counted.
  EditorRun full;
  full.key(KW_ESC);
  full.mem().queue_paste(std::string(253, 'a').append("bc한").c_str());
  const std::string screen = screen_when_keys_run_out(full, &lines);
  EXPECT_EQ(lines, std::vector<std::string>{std::string(253, 'a') + "b"});
  EXPECT_NE(screen.find("줄에 자리가 없어 2자를 넣지 못했습니다."), std::string::npos);
}

TEST(TextEntry, AThousandPastedLinesArriveInOrderAndWhole) {
  EditorRun run;
  run.key(KW_ESC);
  std::string text;
  for (int i = 1; i <= 1000; ++i) text += "줄 " + std::to_string(i) + " 가나다라마바사\n";
  run.mem().queue_paste(text.c_str());
  std::vector<std::string> lines;
  screen_when_keys_run_out(run, &lines);
  ASSERT_EQ(lines.size(), 1001u);
  for (int i = 1; i <= 1000; ++i)
    ASSERT_EQ(lines[i - 1], J("줄 "_j.view()) + std::to_string(i) + J(" 가나다라마바사"_j.view())) << i;
}

}  // namespace
}  // namespace bom::test
