// A UTF-8 document's characters that Johab has no code for (an accented
// letter, an emoji, a byte that is not UTF-8), driven as a user would: the
// cursor steps over each as one character, deletion takes it whole, search
// finds it, a block carries it to another document (as itself into a UTF-8
// one, as the stand-in into a Johab one), a paste enters it as itself, and
// Alt+S says what the one under the cursor is.
#include <gtest/gtest.h>

#include "e2e/scenario.h"

namespace bom::test {
namespace {

constexpr std::uint16_t KW_CTRL_Q = 0x1011;
constexpr std::uint16_t KW_F = 0x2166;
constexpr std::uint16_t KW_ALT_L = 0x2600;
constexpr std::uint16_t KW_ALT_2 = 0x7900;
constexpr std::uint16_t KW_ALT_W = 0x1100;
constexpr std::uint16_t KW_TWO = 0x0332;

const std::string FILE_TEXT = "a\xC3\xA9" "b\xF0\x9F\x98\x80" "c \xFF" "d\n";  // aéb😀c, a stray 0xFF, d

TEST(ForeignChars, EachIsOneCharacterToTheCursorAndToDeletion) {
  EditorRun run({"--code", "johab"});
  run.docs().write("f.txt", FILE_TEXT);
  press(run, KW_RIGHT, 2);  // over a and é: on b
  run.key(KW_DEL);          // b goes: the cursor is on 😀
  run.key(KW_RIGHT);        // over 😀: on c
  run.key(KW_BACKSPACE);    // 😀 goes whole
  run.key(KW_LEFT);         // on é
  type_latin(run, "X");     // before it
  press(run, KW_RIGHT, 3);  // over é, c and the blank: on the stray byte
  run.key(KW_DEL);
  run.key(KW_F2);
  run.key(KW_ALT_X);
  ASSERT_EQ(run.run({"f.txt"}), 0);
  EXPECT_EQ(run.docs().read("f.txt"), "aX\xC3\xA9" "c d\n");  // the stray byte went whole
}

TEST(ForeignChars, SearchFindsOneAsAWholeCharacter) {
  EditorRun run({"--code", "utf8"});
  run.docs().write("f.txt", "\xF0\x9F\x98\x80" "x\n" "ab\xF0\x9F\x98\x80" "y\n");
  run.key(KW_DOWN);
  // ^Q F with 😀 pasted into the prompt, no options: the next one, after
  // the cursor, on line 2; X typed there goes after it.
  run.key(KW_CTRL_Q);
  run.key(KW_F);
  run.mem().queue_paste("\xF0\x9F\x98\x80");
  run.key(KW_ENTER);
  run.key(KW_ENTER);
  type_latin(run, "X");
  run.key(KW_F2);
  run.key(KW_ALT_X);
  ASSERT_EQ(run.run({"f.txt"}), 0);
  EXPECT_EQ(run.docs().read("f.txt"), "\xF0\x9F\x98\x80" "x\n" "ab\xF0\x9F\x98\x80" "Xy\n");
}

// The search text keeps its foreign characters from one document to the
// next: 😀 searched for in f.txt, then ^L in g.txt (another work area)
// finds g.txt's 😀, which has another code there.
TEST(ForeignChars, TheSearchTextFindsTheSameCharacterInAnotherDocument) {
  constexpr std::uint16_t KW_CTRL_L = 0x260C, KW_F3 = 0x3D00, KW_ALT_2 = 0x7900;
  EditorRun run({"--code", "utf8"});
  run.docs().write("f.txt", "\xF0\x9F\x98\x80\n");
  run.docs().write("g.txt", "\xC3\xA9 x\xF0\x9F\x98\x80y\n");  // é takes the first code here
  run.key(KW_CTRL_Q);
  run.key(KW_F);
  run.mem().queue_paste("\xF0\x9F\x98\x80");
  run.key(KW_ENTER);
  run.key(KW_ENTER);
  run.key(KW_ALT_2);
  run.key(KW_F3);
  type_latin(run, "g.txt");
  run.key(KW_ENTER);
  run.key(KW_CTRL_L);
  type_latin(run, "X");
  run.key(KW_F2);
  run.key(KW_ALT_X);
  ASSERT_EQ(run.run({"f.txt"}), 0);
  EXPECT_EQ(run.docs().read("g.txt"), "\xC3\xA9 x\xF0\x9F\x98\x80Xy\n");
  EXPECT_EQ(run.mem().pending_keys(), 0u);
}

struct CarryCase {
  const char* setting;
  std::string saved;  // what area 2's document is saved as: its empty line, the block, an empty last line
  bool notice;        // the copy says how many became the stand-in
};

class ForeignCarry : public testing::TestWithParam<CarryCase> {};

// Line 1 as a block sent to work area 2's new document (^Q 2), saved there.
TEST_P(ForeignCarry, ABlockTakesItsCharactersToAnotherDocument) {
  const CarryCase& c = GetParam();
  EditorRun run({"--code", c.setting});
  run.docs().write("f.txt", FILE_TEXT);
  run.key(KW_ALT_L);
  run.key(KW_ALT_L);
  run.key(KW_CTRL_Q);
  run.key(KW_TWO);
  std::string screen;
  if (c.notice) {
    run.screen_at_wait(screen);
    run.key(KW_ESC);
  }
  run.key(KW_ALT_2);
  run.key(KW_ALT_W);
  type_latin(run, "g.txt");
  run.key(KW_ENTER);
  run.key(KW_ALT_X);
  ASSERT_EQ(run.run({"f.txt"}), 0);
  EXPECT_EQ(run.docs().read("g.txt"), c.saved);
  if (c.notice) {
    EXPECT_NE(screen.find("조합형에 없는 글자 3개를 〓 로 옮겼습니다."), std::string::npos) << screen;
  }
  EXPECT_EQ(run.docs().read("f.txt"), FILE_TEXT);
  EXPECT_EQ(run.mem().pending_keys(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ForeignCarry,
    testing::Values(CarryCase{"utf8", "\n" + FILE_TEXT + "\n", false},
                    CarryCase{"johab", "\r\na\xD9\x7B" "b\xD9\x7B" "c \xD9\x7B" "d\r\n\r\n\x1A", true}),
    [](const testing::TestParamInfo<CarryCase>& info) { return std::string(info.param.setting); });

// A line deleted (^Y) in one document and brought back (^U) in another:
// its foreign characters as themselves in a UTF-8 document, as the stand-in
// (counted) in a Johab one; and in its own document as they were.
TEST_P(ForeignCarry, ADeletedLineTakesItsCharactersToTheDocumentItComesBackIn) {
  constexpr std::uint16_t KW_CTRL_Y = 0x1519, KW_CTRL_U = 0x1615, KW_ALT_1 = 0x7800;
  const CarryCase& c = GetParam();
  EditorRun run({"--code", c.setting});
  run.docs().write("f.txt", FILE_TEXT + "second\n");
  run.key(KW_CTRL_Y);
  run.key(KW_CTRL_Y);  // "second" too: it is the newest in the ring
  run.key(KW_CTRL_U);  // back in its own document: "second"
  run.key(KW_ALT_2);
  run.key(KW_CTRL_U);  // line 1 of f.txt, above area 2's empty line
  std::string screen;
  if (c.notice) {
    run.screen_at_wait(screen);
    run.key(KW_ESC);
  }
  run.key(KW_ALT_W);
  type_latin(run, "g.txt");
  run.key(KW_ENTER);
  run.key(KW_ALT_1);
  run.key(KW_F2);
  run.key(KW_ALT_X);
  ASSERT_EQ(run.run({"f.txt"}), 0);
  const std::string g = run.docs().read("g.txt");
  if (c.notice) {
    EXPECT_EQ(g, "a\xD9\x7B" "b\xD9\x7B" "c \xD9\x7B" "d\r\n\r\n\x1A");
    EXPECT_NE(screen.find("조합형에 없는 글자 3개를 〓 로 옮겼습니다."), std::string::npos) << screen;
  } else {
    EXPECT_EQ(g, FILE_TEXT + "\n");
  }
  EXPECT_EQ(run.docs().read("f.txt"), "second\n\n");
  EXPECT_EQ(run.mem().pending_keys(), 0u);
}

TEST(ForeignChars, APasteEntersAUtf8DocumentAsItself) {
  EditorRun run({"--code", "utf8"});
  run.docs().write("f.txt", "ab\n");
  run.key(KW_RIGHT);
  run.mem().queue_paste("\xC3\xA9\xF0\x9F\x98\x80");
  run.key(KW_F2);
  run.key(KW_ALT_X);
  ASSERT_EQ(run.run({"f.txt"}), 0);
  EXPECT_EQ(run.docs().read("f.txt"), "a\xC3\xA9\xF0\x9F\x98\x80" "b\n");
}

// A new document takes the setting's code at its first save: switched from
// UTF-8 to Johab after é was pasted, the save says that it becomes the
// stand-in and asks first.
TEST(ForeignChars, SavedInJohabTheyBecomeStandInsAfterAQuestion) {
  constexpr std::uint16_t KW_ALT_O = 0x1800, KW_C = 0x2E63;
  EditorRun run({"--code", "utf8"});
  run.key(KW_ESC);  // the notice of a new document
  run.mem().queue_paste("\xC3\xA9x");
  for (int i = 0; i < 2; ++i) {  // UTF-8, CP949, Johab
    run.key(KW_ALT_O);
    run.key(KW_C);
    run.key(KW_ESC);
  }
  run.key(KW_F2);
  std::string question;
  run.screen_at_wait(question);
  run.key(KW_Y);
  run.key(KW_ALT_X);
  ASSERT_EQ(run.run({"n.txt"}), 0);
  EXPECT_NE(question.find("조합형에 없는 글자 1개가 〓 로 저장됩니다. 그래도 저장할까요?"), std::string::npos) << question;
  EXPECT_EQ(run.docs().read("n.txt"), "\xD9\x7Bx\r\n\x1A");
}

// ^K R of a UTF-8 file into a UTF-8 document keeps its foreign characters.
TEST(ForeignChars, AFileReadIntoAUtf8DocumentKeepsThem) {
  constexpr std::uint16_t KW_CTRL_K = 0x250B, KW_R = 0x1372;
  EditorRun run({"--code", "johab"});
  run.docs().write("f.txt", "x\xC3\xA9\n");
  run.docs().write("b.txt", "\xF0\x9F\x98\x80 \xFF\xC3\xA9\xC3\xA9\n");
  run.key(KW_CTRL_K);
  run.key(KW_R);
  type_latin(run, "b.txt");
  run.key(KW_ENTER);
  run.key(KW_F2);
  run.key(KW_ALT_X);
  ASSERT_EQ(run.run({"f.txt"}), 0);
  EXPECT_EQ(run.docs().read("f.txt"), "x\xC3\xA9\n\xF0\x9F\x98\x80 \xFF\xC3\xA9\xC3\xA9\n");
  EXPECT_EQ(run.mem().pending_keys(), 0u);
}

TEST(ForeignChars, AltSNamesTheCharacterUnderTheCursor) {
  struct Case {
    int right;
    const char* said;
  };
  for (const Case& c : {Case{1, "커서의 글자 : U+00E9"}, Case{3, "커서의 글자 : U+1F600"},
                        Case{6, "커서의 글자 : 바이트 0xFF"}}) {
    EditorRun run({"--code", "johab"});
    run.docs().write("f.txt", FILE_TEXT);
    press(run, KW_RIGHT, c.right);
    run.key(KW_ALT_S);
    const std::string screen = screen_when_keys_run_out(run, nullptr, {"f.txt"});
    EXPECT_NE(screen.find(c.said), std::string::npos) << c.said << "\n" << screen;
    // The window shows the characters themselves.
    EXPECT_NE(screen.find("a\xC3\xA9" "b\xF0\x9F\x98\x80" "c \xEF\xBF\xBD" "d"), std::string::npos) << screen;
  }
}

}  // namespace
}  // namespace bom::test
