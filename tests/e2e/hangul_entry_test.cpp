// Hangul typed into a document on both layouts: whole words, Backspace
// taking back one jamo at a time inside a line, and insert against
// overwrite mode over Latin and Hangul text.
#include <gtest/gtest.h>

#include <cstring>

#include "chars/korean_literal.h"
#include "e2e/scenario.h"
#include "../support/case_name.h"

namespace bom::test {
namespace {

// The expected text is held twice because the document keeps Johab bytes while the screen comes
// back as UTF-8.
struct Typed {
  const char* what;
  const char* layout;  // the setup program's --keyboard
  const char* keys;
  std::string line;  // Johab
  const char* shown;  // UTF-8
};

// In the second row t first joins 하 as a final ㅅ, and the vowel p that follows takes it away as
// the initial of 세. In the third, h and k combine to ㅘ, and f and r to the compound final of 읽.
const Typed kTyped[] = {
    {"two-set word", "2", "gksrmf", std::string("한글"_j.view()), "한글"},
    {"two-set final moves on before a vowel", "2", "dkssudgktpdy", std::string("안녕하세요"_j.view()), "안녕하세요"},
    {"two-set compound vowel and final", "2", "dhksfy dlfr", std::string("완료 읽"_j.view()), "완료 읽"},
    {"three-set word", "3", "mfskgw", std::string("한글"_j.view()), "한글"},
    {"three-set separate initial and final keys", "3", "jfshea", std::string("안녕"_j.view()), "안녕"},
    {"three-set compound vowel", "3", "jvfs", std::string("완"_j.view()), "완"},
};

class LayoutTest : public ::testing::TestWithParam<Typed> {};

TEST_P(LayoutTest, WordsLandInTheLineAndOnTheScreen) {
  const Typed& t = GetParam();
  EditorRun run({"--keyboard", t.layout});
  run.key(KW_ESC);  // past the title
  type_hangul(run, t.keys);
  std::vector<std::string> lines;
  const std::string screen = screen_when_keys_run_out(run, &lines);
  // Indexing an empty vector is undefined, so the test stops here when no lines came back.
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], t.line) << t.what;
  // The first row of the document area starts with the word.
  const std::size_t row = screen.find('\n', screen.find('\n') + 1) + 1;
  // Only the bytes of the word are compared, 6 for 한글 at 3 a syllable, so the rest of the row may
  // hold anything.
  EXPECT_EQ(screen.compare(row, std::strlen(t.shown), t.shown), 0) << screen;
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, LayoutTest, ::testing::ValuesIn(kTyped), NameFromWhat());

struct Erased {
  const char* what;
  const char* layout;
  const char* before;  // Latin text around the cursor: the syllable goes before its last byte
  const char* keys;
  int backspaces;
  std::string line;
};

// The keys gks build 한 from ㅎ, ㅏ and ㄴ, so one Backspace leaves 하, two leave ㅎ and three leave
// nothing between a and b. Where a space follows gks, it has finished the syllable: the first
// Backspace takes the space and the second takes 한 whole.
const Erased kErased[] = {
    {"the final goes first", "2", "ab", "gks", 1, std::string("a하b"_j.view())},
    {"then the vowel", "2", "ab", "gks", 2, std::string("aㅎb"_j.view())},
    {"the last jamo empties the syllable", "2", "ab", "gks", 3, "ab"},
    {"a compound vowel loses its second half", "2", "ab", "dhk", 1, std::string("a오b"_j.view())},
    {"a compound final loses its second half", "2", "ab", "ekfr", 1, std::string("a달b"_j.view())},
    {"only the syllable in progress is taken apart", "2", "ab", "gksrmf", 1, std::string("a한그b"_j.view())},
    {"a finished syllable goes whole", "2", "ab", "gks ", 2, "ab"},
    {"three-set: the final goes first", "3", "ab", "mfs", 1, std::string("a하b"_j.view())},
    {"three-set: the last jamo empties the syllable", "3", "ab", "mfs", 3, "ab"},
    {"three-set: a compound vowel loses its second half", "3", "ab", "jvf", 1, std::string("a오b"_j.view())},
};

class BackspaceTest : public ::testing::TestWithParam<Erased> {};

TEST_P(BackspaceTest, TakesBackJamoInsideALine) {
  const Erased& e = GetParam();
  EditorRun run({"--keyboard", e.layout});
  run.key(KW_ESC);
  type_latin(run, e.before);
  // One Left puts the cursor between a and b, so a Backspace that took too much would show in the
  // neighbours.
  run.key(KW_LEFT);
  run.key(KW_SHIFT_SPACE, SHIFT_FLAG_LEFT);
  run.text(e.keys);
  press(run, KW_BACKSPACE, e.backspaces);
  std::vector<std::string> lines;
  screen_when_keys_run_out(run, &lines);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], e.line) << e.what;
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, BackspaceTest, ::testing::ValuesIn(kErased), NameFromWhat());

struct Mode {
  const char* what;
  bool overwrite;         // Ins pressed once after the text is there
  std::string existing;   // typed first (two-set keys between | marks Hangul)
  int rights;             // Right presses after Home
  bool hangul_typed;      // what is typed then: keys as Hangul or as Latin
  const char* keys;
  std::string line;
};

// Overwriting goes by columns: 한 typed over abcd after one Right covers b and c, giving a한d, while
// x over the first byte of 한글 leaves half a syllable, whose second byte becomes a space. One Right
// over Hangul passes a whole syllable, so 안 lands on 글.
const Mode kModes[] = {
    {"insert pushes Latin right", false, "abcd", 1, false, "x", "axbcd"},
    {"overwrite replaces one byte", true, "abcd", 1, false, "x", "axcd"},
    {"insert of a syllable pushes two columns", false, "abcd", 1, true, "gks", std::string("a한bcd"_j.view())},
    {"overwrite of a syllable takes two columns", true, "abcd", 1, true, "gks", std::string("a한d"_j.view())},
    {"overwrite of a byte over a syllable blanks its second byte", true, "|gksrmf|", 0, false, "x",
     std::string("x 글"_j.view())},
    {"overwrite of a syllable over a syllable", true, "|gksrmf|", 1, true, "dks", std::string("한안"_j.view())},
};

class InsertModeTest : public ::testing::TestWithParam<Mode> {};

TEST_P(InsertModeTest, TypingInsertsOrOverwrites) {
  const Mode& m = GetParam();
  EditorRun run;
  run.key(KW_ESC);
  // The bars are markers, not text, so both are cut off. front() needs at least one character, so
  // no row may leave the existing text empty.
  if (m.existing.front() == '|') type_hangul(run, m.existing.substr(1, m.existing.size() - 2));
  else type_latin(run, m.existing);
  if (m.overwrite) run.key(KW_INS);
  run.key(KW_HOME);
  press(run, KW_RIGHT, m.rights);
  if (m.hangul_typed) type_hangul(run, m.keys);
  else type_latin(run, m.keys);
  std::vector<std::string> lines;
  // 9 is neither mode, so the check at the end fails if the callback never runs.
  std::uint16_t insert_mode = 9;
  run.run({}, [&](Editor& ed) {
    lines = document_lines(ed);
    insert_mode = ed.settings().insert_mode;
  });
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], m.line) << m.what;
  // The editor starts in insert mode, 1, and the single Ins press turns it to 0.
  EXPECT_EQ(insert_mode, m.overwrite ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(InsAndOverwrite, InsertModeTest, ::testing::ValuesIn(kModes), NameFromWhat());

}  // namespace
}  // namespace bom::test
