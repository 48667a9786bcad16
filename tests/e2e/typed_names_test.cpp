// Names typed for new files keep the host's spelling: blanks inside a name
// or a directory stay, and a name with a long extension opens that file, on
// the command line, at F3, at save-as and at the first save of a new
// document alike.
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/scenario.h"

namespace bom::test {
namespace {

constexpr std::uint16_t KW_F3 = 0x3D00;
constexpr std::uint16_t KW_ALT_W = 0x1100;
constexpr std::uint16_t KW_ALT_2 = 0x7900;

std::string entries_of(const std::string& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  std::string listing;
  for (const std::string& n : names) listing += "[" + n + "]";
  return listing;
}

TEST(TypedNamesTest, ANewFileNamedWithABlankOnTheCommandLineIsSavedUnderThatName) {
  EditorRun run;
  run.docs().make_dir("dir");
  run.key(KW_ESC);  // the notice that a new document begins
  type_latin(run, "x");
  run.key(KW_F2);
  run.key(KW_ALT_X);
  ASSERT_EQ(run.run({"dir/new file.txt"}), 0);
  EXPECT_EQ(entries_of(run.docs() / "dir"), "[new file.txt]");
  EXPECT_EQ(run.docs().read("dir/new file.txt"), "x\r\n\x1a");
}

TEST(TypedNamesTest, SaveAsKeepsTheBlankOfAKoreanName) {
  EditorRun run;
  run.docs().write("mine.txt", "mine\r\n\x1a");
  run.key(KW_ALT_W);
  run.mem().queue_paste("두번째 문서.txt");
  run.key(KW_ENTER);
  run.key(KW_ALT_X);
  ASSERT_EQ(run.run({"mine.txt"}), 0);
  EXPECT_EQ(entries_of(run.docs().path()), "[mine.txt][두번째 문서.txt]");
  EXPECT_EQ(run.docs().read("두번째 문서.txt"), "mine\r\n\x1a");
}

TEST(TypedNamesTest, ANewDocumentIsSavedIntoADirectoryWithABlank) {
  EditorRun run;
  run.docs().make_dir("my dir");
  run.docs().write("start.txt", "start\r\n\x1a");
  // A new document in area 2, named at its first save.
  run.key(KW_ALT_2);
  type_latin(run, "new");
  run.key(KW_F2);
  type_latin(run, "my dir/new.txt");
  run.key(KW_ENTER);
  run.key(KW_ALT_X);
  ASSERT_EQ(run.run({"start.txt"}), 0);
  EXPECT_EQ(entries_of(run.docs() / "my dir"), "[new.txt]");
  EXPECT_EQ(run.docs().read("my dir/new.txt"), "new\r\n\x1a");
}

// The browser and the command line open such a file; a name typed at F3 too.
TEST(TypedNamesTest, ANameWithALongExtensionTypedAtF3OpensThatFile) {
  EditorRun run;
  run.docs().write("start.txt", "start\r\n\x1a");
  run.docs().write("edited.euckr", "euc text\r\n\x1a");
  run.docs().write("EDITED.EUC", "the 8.3 one\r\n\x1a");
  run.key(KW_F3);
  type_latin(run, "edited.euckr");
  run.key(KW_ENTER);
  std::vector<std::string> lines;
  screen_when_keys_run_out(run, &lines, {"start.txt"});
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "euc text");
}

}  // namespace
}  // namespace bom::test
