// Files that other programs wrote, opened and saved as a user would under
// each code setting: saved without an edit they are byte for byte the same;
// one letter typed on line 2 changes line 2 and nothing else, even after the
// code setting was switched in the Options menu; a shell script still runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "chars/utf8_johab.h"
#include "config/file_codes.h"
#include "e2e/scenario.h"

namespace bom::test {
namespace {

constexpr std::uint16_t KW_ALT_O = 0x1800;
constexpr std::uint16_t KW_C = 0x2E63;

std::string corpus_file(const std::string& name) {
  std::ifstream in(std::string(BOM_SOURCE_DIR) + "tests/e2e/corpus/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::vector<std::string> lines_of(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(bytes.substr(start, end - start));
  lines.push_back(bytes.substr(start));
  return lines;
}

const char* setting_name(std::uint16_t code) {
  return code == 0 ? "johab" : code == 1 ? "wansung" : code == 2 ? "utf8" : "cp949";
}

struct FormCase {
  const char* file;
  std::uint16_t setting;
  std::uint16_t code;  // the code the document is read in
  // Saving over the file asks first (No, and the file stays): a file read
  // in a code that could not hold all of it.
  bool asks_first = false;
};

void PrintTo(const FormCase& c, std::ostream* out) { *out << c.file << " " << setting_name(c.setting); }

class DocumentFormRun : public testing::TestWithParam<FormCase> {};

TEST_P(DocumentFormRun, SavedAsItWasAndEditedOnOneLineOnly) {
  const FormCase& c = GetParam();
  const std::string original = corpus_file(c.file);
  ASSERT_FALSE(original.empty()) << c.file;
  EditorRun run({"--code", setting_name(c.setting)});
  run.docs().write(c.file, original);
  // A Korean file taken in another code than the setting's: the load says
  // so, and a key closes the notice.
  const bool notice = c.code != c.setting && c.code != FILE_CODE_UTF8;

  if (notice) run.key(KW_ESC);
  run.key(KW_F2);
  if (c.asks_first) run.key(KW_ENTER);
  run.key(KW_ALT_X);
  std::uint16_t code = 99;
  ASSERT_EQ(run.run({c.file}, [&](Editor& ed) { code = ed.text.doc_files.file_code.code; }), 0);
  EXPECT_EQ(code, c.code);
  EXPECT_EQ(run.docs().read(c.file), original) << "saved without an edit";
  if (c.asks_first) return;

  // The code setting switched, the cursor down over the first lines (at
  // most seven) and back, an X at the start of line 2.
  std::vector<std::string> want = lines_of(original);
  ASSERT_GE(want.size(), 3u);
  const int down = std::min<int>(6, static_cast<int>(want.size()) - 2);
  if (notice) run.key(KW_ESC);
  run.key(KW_ALT_O);
  run.key(KW_C);
  run.key(KW_ESC);
  press(run, KW_DOWN, down);
  press(run, KW_UP, down - 1);
  type_latin(run, "X");
  run.key(KW_F2);
  run.key(KW_ALT_X);
  std::uint16_t setting = 99;
  ASSERT_EQ(run.run({c.file}, [&](Editor& ed) { setting = ed.settings().file_code; }), 0);
  EXPECT_NE(setting, c.setting);
  want[1] = "X" + want[1];
  EXPECT_EQ(lines_of(run.docs().read(c.file)), want);
}

std::vector<FormCase> form_cases() {
  std::vector<FormCase> cases;
  for (const std::uint16_t setting : {FILE_CODE_JOHAB, FILE_CODE_WANSUNG, FILE_CODE_UTF8, FILE_CODE_CP949}) {
    // Each Korean file is read in its own code whatever the setting (EUC-KR
    // is Wansung, or CP949 under that setting: the same bytes); plain ASCII
    // takes the setting's code.
    cases.push_back({"faq-johab.txt", setting, FILE_CODE_JOHAB});
    cases.push_back({"faq-euc-kr.txt", setting, setting == FILE_CODE_CP949 ? FILE_CODE_CP949 : FILE_CODE_WANSUNG});
    cases.push_back({"faq-utf8.txt", setting, FILE_CODE_UTF8});
    cases.push_back({"faq-utf8-bom.txt", setting, FILE_CODE_UTF8});
    cases.push_back({"end-marker-utf8.txt", setting, FILE_CODE_UTF8});
    cases.push_back({"foreign-utf8.txt", setting, FILE_CODE_UTF8});
    cases.push_back({"run.sh", setting, setting});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Corpus, DocumentFormRun, testing::ValuesIn(form_cases()),
                         [](const testing::TestParamInfo<FormCase>& info) {
                           std::string name = std::string(info.param.file) + "_" + setting_name(info.param.setting);
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

// A shell script edited under every setting is still a shell script: LF
// line ends, no 0x1A.
TEST(DocumentFormScript, AnEditedScriptStillRuns) {
  for (const std::uint16_t setting : {FILE_CODE_JOHAB, FILE_CODE_WANSUNG, FILE_CODE_UTF8}) {
    EditorRun run({"--code", setting_name(setting)});
    run.docs().write("run.sh", corpus_file("run.sh"));
    run.key(KW_DOWN);
    run.key(KW_END);
    type_latin(run, " two");
    run.key(KW_F2);
    run.key(KW_ALT_X);
    ASSERT_EQ(run.run({"run.sh"}), 0);
    const std::string command = "/bin/sh '" + run.docs().path() + "/run.sh'";
    FILE* out = popen(command.c_str(), "r");
    ASSERT_NE(out, nullptr);
    char buffer[64] = {};
    const std::size_t got = std::fread(buffer, 1, sizeof buffer - 1, out);
    EXPECT_EQ(pclose(out), 0) << setting_name(setting);
    EXPECT_EQ(std::string(buffer, got), "one two\n") << setting_name(setting);
  }
}

// A trailing blank deleted on a line no key had changed before is gone from
// the file: the line counts as edited.
TEST(DocumentFormScript, ATrailingBlankDeletedOnAnUnchangedLineIsGone) {
  constexpr std::uint16_t KW_CTRL_Q = 0x1011;
  struct Case {
    const char* name;
    std::vector<std::uint16_t> keys;
    const char* line;
  };
  const Case cases[] = {
      {"^Q Y on the first blank", {KW_RIGHT, KW_RIGHT, KW_CTRL_Q, KW_Y}, "ab"},
      {"^Q Y on the last blank", {KW_RIGHT, KW_RIGHT, KW_RIGHT, KW_CTRL_Q, KW_Y}, "ab"},
      {"Backspace after the last blank", {KW_RIGHT, KW_RIGHT, KW_RIGHT, KW_RIGHT, KW_BACKSPACE}, "ab"},
  };
  for (const Case& c : cases) {
    EditorRun run({"--code", "johab"});
    run.docs().write("b.txt", "ab  \r\ncd\r\n\x1A");
    run.key(KW_DOWN);
    run.key(KW_UP);
    for (const std::uint16_t key : c.keys) run.key(key);
    run.key(KW_DOWN);
    run.key(KW_F2);
    run.key(KW_ALT_X);
    ASSERT_EQ(run.run({"b.txt"}), 0) << c.name;
    EXPECT_EQ(run.docs().read("b.txt"), std::string(c.line) + "\r\ncd\r\n\x1A") << c.name;
  }
}

constexpr std::uint16_t KW_ALT_J = 0x2400;
constexpr std::uint16_t KW_ALT_F = 0x2100;
constexpr std::uint16_t KW_J = 0x246A;
constexpr std::uint16_t KW_K = 0x256B;
constexpr std::uint16_t KW_U = 0x1675;

// "째 침" in EUC-KR, also valid Johab (춿 캲) and UTF-8 (° ħ).
const std::string JJAE_WANSUNG = "\xC2\xB0\x20\xC4\xA7\r\n\x1A";

std::string first_line(Editor& ed) { return std::string(ed.text.store.line_text(1)); }

// Alt+J and the code's letter read the file again in that code; a modified
// document asks first (No leaves it as it is); the file stays untouched.
TEST(DocumentCodeByHand, AltJReadsTheFileAgainInThePickedCode) {
  EditorRun run({"--code", "wansung"});
  run.docs().write("j.txt", JJAE_WANSUNG);
  run.key(KW_ALT_J);
  run.key(KW_J);
  run.key(KW_ALT_X);
  std::string line;
  std::uint16_t code = 99;
  ASSERT_EQ(run.run({"j.txt"}, [&](Editor& ed) {
    line = first_line(ed);
    code = ed.text.doc_files.file_code.code;
  }), 0);
  EXPECT_EQ(code, FILE_CODE_JOHAB);
  EXPECT_EQ(line, "\xC2\xB0\x20\xC4\xA7");  // 춿 캲: the bytes as Johab

  type_latin(run, "X");
  run.key(KW_ALT_J);
  run.key(KW_U);
  run.key(KW_N);  // keep the typing
  run.key(KW_ALT_J);
  run.key(KW_U);
  run.key(KW_Y);
  run.key(KW_ALT_X);
  std::uint16_t modified = 99;
  ASSERT_EQ(run.run({"j.txt"}, [&](Editor& ed) {
    line = first_line(ed);
    code = ed.text.doc_files.file_code.code;
    modified = ed.text.doc.modified;
  }), 0);
  EXPECT_EQ(code, FILE_CODE_UTF8);
  EXPECT_EQ(modified, 0);
  std::string shown;
  johab_to_utf8(line, shown);
  EXPECT_EQ(shown, "\u00B0 \u0127");
  EXPECT_EQ(run.docs().read("j.txt"), JJAE_WANSUNG);
}

// The picker's hints stand on the status line's row: leaving it (Esc, or
// No to the question) puts the status line back.
TEST(DocumentCodeByHand, LeavingThePickerPutsTheStatusLineBack) {
  for (const bool modified : {false, true}) {
    EditorRun run({"--code", "wansung"});
    run.docs().write("j.txt", JJAE_WANSUNG);
    if (modified) type_latin(run, "X");
    run.key(KW_ALT_J);
    if (modified) {
      run.key(KW_U);
      run.key(KW_N);
    } else {
      run.key(KW_ESC);
    }
    const std::string status = status_row_of(screen_when_keys_run_out(run, nullptr, {"j.txt"}));
    EXPECT_EQ(status.rfind("    행", 0), 0u) << status;
    EXPECT_NE(status.find("j.txt"), std::string::npos) << status;
  }
}

// File K picks the code every save writes from then on; the form stays.
TEST(DocumentCodeByHand, TheSaveCodeIsPickedOnceAndEverySaveWritesIt) {
  EditorRun run({"--code", "johab"});
  run.docs().write("j.txt", JJAE_WANSUNG);
  run.key(KW_ESC);  // read as Wansung: the notice
  run.key(KW_ALT_F);
  run.key(KW_K);
  run.key(KW_U);
  run.key(KW_ESC);  // "이 문서는 이제 UTF-8 코드로 저장됩니다."
  run.key(KW_F2);
  type_latin(run, "X");
  run.key(KW_F2);
  run.key(KW_ALT_X);
  ASSERT_EQ(run.run({"j.txt"}), 0);
  EXPECT_EQ(run.docs().read("j.txt"), "X\xEC\xA7\xB8 \xEC\xB9\xA8\r\n\x1A");
}

// A save code that cannot hold a character (a syllable typed vowel first
// has no CP949 code) asks at the save, as a save in Wansung does: No
// writes nothing, Yes writes it.
TEST(DocumentCodeByHand, ASaveCodeThatCannotHoldACharacterAsksFirst) {
  EditorRun run({"--code", "johab"});
  run.key(KW_ESC);  // the notice of a new document
  type_hangul(run, "mac");
  run.key(KW_ALT_F);
  run.key(KW_K);
  run.key(KW_C);
  run.key(KW_ESC);
  run.key(KW_F2);
  run.key(KW_N);
  run.key(KW_ALT_X);
  run.key(KW_N);  // quit without saving
  ASSERT_EQ(run.run({"v.txt"}), 0);
  EXPECT_FALSE(run.docs().exists("v.txt"));
}

// 2-set m a c: ㅡ with the final ㅁ and no initial, then ㅊ. Written to UTF-8
// with the choseong filler, it reads back as the same codes.
TEST(DocumentFormScript, AVowelFirstSyllableComesBackFromUtf8) {
  EditorRun run({"--code", "utf8"});
  run.key(KW_ESC);  // the notice of a new document
  type_hangul(run, "mac");
  run.key(KW_F2);
  run.key(KW_ALT_X);
  std::string typed;
  ASSERT_EQ(run.run({"v.txt"}, [&](Editor& ed) { typed = std::string(ed.text.store.line_text(1)); }), 0);
  ASSERT_EQ(typed.size(), 4u);
  EXPECT_EQ(run.docs().read("v.txt"), "\u115F\u1173\u11B7\u314A\n");
  run.key(KW_ALT_X);
  std::string read;
  ASSERT_EQ(run.run({"v.txt"}, [&](Editor& ed) { read = std::string(ed.text.store.line_text(1)); }), 0);
  EXPECT_EQ(read, typed);
}

// What a load has to say stands over the document it read, not over a
// blank window: the file's first lines are on the screen behind the notice.
TEST(DocumentFormNotice, TheCodeNoticeStandsOverTheDocumentItRead) {
  EditorRun run({"--code", "johab"});
  run.docs().write("faq.txt", corpus_file("faq-euc-kr.txt"));
  std::string screen;
  run.screen_at_wait(screen);
  run.key(KW_ENTER);
  run.key(KW_ALT_X);
  ASSERT_EQ(run.run({"faq.txt"}), 0);
  EXPECT_NE(screen.find("이 문서는 완성 코드로 읽었습니다."), std::string::npos) << screen;
  EXPECT_NE(screen.find("버전 11.0"), std::string::npos) << screen;
}

}  // namespace
}  // namespace bom::test

