// What a Linux user expects of the files a document is read from and
// written to: the file named is the one opened and written, names keep
// their spelling, and nothing is written over without a question.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "e2e/scenario.h"
#include "chars/korean_literal.h"

namespace bom::test {
namespace {

constexpr std::uint16_t KW_F3 = 0x3D00;
constexpr std::uint16_t KW_ALT_W = 0x1100;
constexpr std::uint16_t KW_ALT_1 = 0x7800;
constexpr std::uint16_t KW_ALT_2 = 0x7900;

// Each test runs the editor on files of its own; these are the setups
// several of them share.
class FileSafetyTest : public testing::Test {
 protected:
  static std::string tail_of(const std::array<char, DOC_NAME_BYTES>& name) {
    const std::string text = name.data();
    return text.substr(text.find_last_of('\\') + 1);
  }

  // Two files whose names differ only in case.
  static void write_two_spellings(EditorRun& run) {
    run.docs().write("Case.txt", "mixed case file\r\n\x1a");
    run.docs().write("CASE.TXT", "UPPER CASE FILE\r\n\x1a");
  }

  // shared.txt, to be opened in area 1, and F3 in area 2 asking for it as
  // well: the question whether to go to area 1 comes next.
  static void load_shared_again_in_area_two(EditorRun& run) {
    run.docs().write("shared.txt", "shared\r\n\x1a");
    run.key(KW_ALT_2);
    run.key(KW_F3);
    type_latin(run, "shared.txt");
    run.key(KW_ENTER);
  }
};

TEST_F(FileSafetyTest, TheFileNamedWinsOverOneThatDiffersOnlyInCase) {
  EditorRun run;
  write_two_spellings(run);
  type_latin(run, "X");
  run.key(KW_F2);
  run.key(KW_ALT_X);
  std::string first;
  ASSERT_EQ(run.run({"Case.txt"}, [&](Editor& ed) { first = std::string(ed.text.store.line_text(1)); }), 0);
  EXPECT_EQ(first, "Xmixed case file");
  EXPECT_EQ(run.docs().read("Case.txt"), "Xmixed case file\r\n\x1a");
  EXPECT_EQ(run.docs().read("CASE.TXT"), "UPPER CASE FILE\r\n\x1a");
}

TEST_F(FileSafetyTest, TheBrowserOpensTheEntryItListed) {
  EditorRun run;
  write_two_spellings(run);
  // Listed in byte order: CASE.TXT, then Case.txt.
  run.key(KW_DOWN);
  run.key(KW_ENTER);
  type_latin(run, "X");
  run.key(KW_F2);
  run.key(KW_ALT_X);
  ASSERT_EQ(run.run({"*.txt"}), 0);
  EXPECT_EQ(run.docs().read("Case.txt"), "Xmixed case file\r\n\x1a");
  EXPECT_EQ(run.docs().read("CASE.TXT"), "UPPER CASE FILE\r\n\x1a");
}

TEST_F(FileSafetyTest, SaveAsAsksBeforeWritingOverAnotherFile) {
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "yes" : "no");
    EditorRun run;
    run.docs().write("mine.txt", "mine\r\n\x1a");
    run.docs().write("other.txt", "other\r\n\x1a");
    run.key(KW_ALT_W);
    type_latin(run, "other.txt");
    run.key(KW_ENTER);
    run.key(yes ? KW_Y : KW_ENTER);  // No is preselected
    run.key(KW_ALT_X);
    std::string name;
    ASSERT_EQ(run.run({"mine.txt"}, [&](Editor& ed) { name = tail_of(ed.text.doc.doc_name); }), 0);
    EXPECT_EQ(run.docs().read("other.txt"), yes ? "mine\r\n\x1a" : "other\r\n\x1a");
    EXPECT_EQ(name, yes ? "other.txt" : "mine.txt");
    EXPECT_EQ(run.mem().pending_keys(), 0u);
  }
}

TEST_F(FileSafetyTest, AFailedSaveAsKeepsTheOldName) {
  EditorRun run;
  run.docs().write("mine.txt", "mine\r\n\x1a");
  run.key(KW_ALT_W);
  type_latin(run, "nodir/x.txt");
  run.key(KW_ENTER);
  run.key(KW_ESC);  // "Path not found"
  run.key(KW_ALT_X);
  std::string name;
  std::string recent;
  ASSERT_EQ(run.run({"mine.txt"}, [&](Editor& ed) { name = tail_of(ed.text.doc.doc_name); }), 0);
  EXPECT_EQ(name, "mine.txt");
  EXPECT_FALSE(run.docs().exists("nodir"));
  // The recent list written at shutdown names the document, not x.txt.
  std::ifstream in(run.prog_dir() + "/bom.pik", std::ios::binary);
  const std::string pik((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(pik.empty());
  EXPECT_NE(pik.find("mine.txt"), std::string::npos);
  EXPECT_EQ(pik.find("X.TXT"), std::string::npos);
  EXPECT_EQ(pik.find("x.txt"), std::string::npos);
}

TEST_F(FileSafetyTest, AFileOpenInAnotherAreaOffersThatArea) {
  EditorRun run;
  load_shared_again_in_area_two(run);
  run.key(KW_ENTER);  // Yes: go to area 1
  type_latin(run, "A");
  run.key(KW_F2);
  run.key(KW_ALT_X);
  int area = -1;
  std::uint16_t second_named = 1;
  ASSERT_EQ(run.run({"shared.txt"},
                    [&](Editor& ed) {
                      area = ed.text.cur_area;
                      second_named = ed.text.work_areas[1].doc.doc_named;
                    }),
            0);
  EXPECT_EQ(area, 0);
  EXPECT_EQ(second_named, 0);
  EXPECT_EQ(run.docs().read("shared.txt"), "Ashared\r\n\x1a");
  EXPECT_EQ(run.mem().pending_keys(), 0u);
}

TEST_F(FileSafetyTest, SavingOverAFileWrittenSinceItWasReadAsksFirst) {
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "yes" : "no");
    EditorRun run;
    // Area 2 reads the file too (No: read it here as well), changes it and
    // saves; area 1's copy is then older than the file.
    load_shared_again_in_area_two(run);
    run.key(KW_N);
    type_latin(run, "B");
    run.key(KW_F2);
    run.key(KW_ALT_1);
    type_latin(run, "A");
    run.key(KW_F2);
    run.key(yes ? KW_Y : KW_ENTER);  // No is preselected
    run.key(KW_ALT_X);
    if (!yes) run.key(KW_N);  // area 1 is still modified
    ASSERT_EQ(run.run({"shared.txt"}), 0);
    EXPECT_EQ(run.docs().read("shared.txt"), yes ? "Ashared\r\n\x1a" : "Bshared\r\n\x1a");
    EXPECT_EQ(run.mem().pending_keys(), 0u);
  }
}

TEST_F(FileSafetyTest, NewFilesGetTheSpellingTyped) {
  EditorRun run;
  run.key(KW_ESC);  // the new-document notice
  type_latin(run, "new");
  run.key(KW_F2);
  run.key(KW_ALT_W);
  type_latin(run, "area2.txt");
  run.key(KW_ENTER);
  run.key(KW_ALT_X);
  ASSERT_EQ(run.run({"새문서.txt"}), 0);
  EXPECT_EQ(run.docs().read("새문서.txt"), "new\r\n\x1a");
  EXPECT_EQ(run.docs().read("area2.txt"), "new\r\n\x1a");
  EXPECT_FALSE(run.docs().exists("새문서.TXT"));
  EXPECT_FALSE(run.docs().exists("AREA2.TXT"));
}

TEST_F(FileSafetyTest, ADirectoryNamedAtStartIsSaidToBeOne) {
  EditorRun run;
  run.docs().make_dir("letters");
  const std::string screen = screen_when_keys_run_out(run, nullptr, {"letters"});
  EXPECT_NE(screen.find("화일이 아니라 디렉토리입니다."), std::string::npos) << screen;
  EXPECT_EQ(screen.find("Permission denied"), std::string::npos) << screen;
}

TEST_F(FileSafetyTest, AFifoOrADeviceNamedAtStartIsRefusedAtOnce) {
  for (const char* device : {"", "/dev/zero"}) {
    EditorRun run;
    if (*device) std::filesystem::create_symlink(device, run.docs().path() + "/zero.txt");
    else ASSERT_EQ(::mkfifo((run.docs().path() + "/zero.txt").c_str(), 0600), 0);
    // The open of a FIFO or the read of /dev/zero never ended before.
    const std::string screen = screen_when_keys_run_out(run, nullptr, {"zero.txt"});
    EXPECT_NE(screen.find("보통 화일이 아니라 읽지 않았습니다."), std::string::npos) << screen;
  }
}

TEST_F(FileSafetyTest, ADirectoryWithBlanksKeepsThemInTheNextLoadPattern) {
  EditorRun run;
  run.docs().write("first.txt", "first\r\n\x1a");
  run.docs().write("my docs/a.txt", "inside\r\n\x1a");
  run.key(KW_F3);
  type_latin(run, "*.*");
  run.key(KW_ENTER);
  run.key(KW_END);    // the list: first.txt, then .. and "my docs"
  run.key(KW_ENTER);  // into "my docs": a.txt, ..
  run.key(KW_HOME);
  run.key(KW_ENTER);
  // The next F3 offers the directory as it is spelt, and Enter lists it.
  run.key(KW_F3);
  run.key(KW_ENTER);
  run.key(KW_HOME);
  run.key(KW_ENTER);
  run.key(KW_ALT_X);
  std::string pattern;
  std::string line;
  ASSERT_EQ(run.run({"first.txt"},
                    [&](Editor& ed) {
                      pattern = ed.text.doc_files.last_load_pattern.data();
                      line = std::string(ed.text.store.line_text(1));
                    }),
            0);
  EXPECT_NE(pattern.find("\\my docs\\*.*"), std::string::npos) << pattern;
  EXPECT_EQ(line, "inside");
  EXPECT_EQ(run.mem().pending_keys(), 0u);
}

TEST_F(FileSafetyTest, TheLoadPromptShowsAKoreanNameWhole) {
  EditorRun run;
  run.docs().write("안쪽.txt", "text\r\n\x1a");
  run.key(KW_F3);  // the prompt offers the document's name
  const std::string screen = screen_when_keys_run_out(run, nullptr, {"안쪽.txt"});
  const std::size_t row_start = screen.rfind('\n', screen.find("읽기를 원하시는")) + 1;
  const std::string rows = screen.substr(row_start);
  EXPECT_NE(rows.find("안쪽.txt"), std::string::npos) << screen;
}

TEST_F(FileSafetyTest, TheRecentListOffersTheAreaThatHoldsTheFileToo) {
  for (const bool go_there : {true, false}) {
    SCOPED_TRACE(go_there ? "yes" : "no");
    EditorRun run;
    run.docs().write("shared.txt", "shared\r\n\x1a");
    run.key(KW_ALT_2);
    run.key(0x6A00);  // Alt+F3: the list starts on entry 1
    run.key(KW_UP);   // entry 0, shared.txt
    run.key(KW_ENTER);
    run.key(go_there ? KW_ENTER : KW_N);
    run.key(KW_ALT_X);
    int area = -1;
    std::string second;
    std::string first;
    ASSERT_EQ(run.run({"shared.txt"},
                      [&](Editor& ed) {
                        area = ed.text.cur_area;
                        first = ed.text.work_areas[0].doc.doc_name.data();
                        second = go_there ? std::string(ed.text.work_areas[1].doc.doc_name.data())
                                          : std::string(ed.text.doc.doc_name.data());
                      }),
              0);
    EXPECT_EQ(area, go_there ? 0 : 1);
    EXPECT_NE(first.find("shared.txt"), std::string::npos) << first;
    // Yes: area 2 stays as it was; No: it reads the file too.
    EXPECT_EQ(second.find("shared.txt") != std::string::npos, !go_there) << second;
    EXPECT_EQ(run.mem().pending_keys(), 0u);
  }
}

}  // namespace
}  // namespace bom::test
