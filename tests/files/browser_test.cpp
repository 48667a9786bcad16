// The directory browser: exact names, wildcards, walking into directories,
// deleting, and the list's rows.
#include "files/browser.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "browser_fixture.h"
#include "edit/documents/file_commands.h"
#include "edit/editor/editor.h"
#include "files/browser_list.h"
#include "files/directory_table.h"
#include "files/paths.h"

namespace bom::test {
namespace {

constexpr int LIST_COL = 55;  // last_col - 24 on the 80-column screen

class BrowserTest : public BrowserFixture {
 protected:
  void SetUp() override {
    BrowserFixture::SetUp();
    set_text(ed->settings().default_extensions, "TXT;DOC");
    dir.make_dir("sub");
  }

  // Browses a pattern; the chosen path, or "" when nothing was chosen (the
  // path must then be unchanged).
  std::string browse(const std::string& pattern) {
    std::string path = pattern;
    if (!browse_directory(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files, path)) {
      EXPECT_EQ(path, pattern);
      return "";
    }
    return path;
  }
  // The text of list row r (0 = the first entry row).
  std::string row(int r) { return cells(LIST_COL, 2 + r, 22); }
  bool highlighted(int r) { return inverted(LIST_COL, 2 + r) && inverted(LIST_COL + 21, 2 + r); }

  // A table of the root for the list tests.
  void scan(const std::string& pattern, DirectoryTable& table) {
    ed->files.extension_list.clear();
    add_extensions(ed->files.extension_list, "*");
    ASSERT_EQ(scan_directory(pc->find(), "C:\\", pattern, ed->files.extension_list, table), DosError::kNoMoreFiles);
  }
};

TEST_F(BrowserTest, ASingleMatchingFileIsTakenWithoutAList) {
  dir.write("LETTER.TXT", "x");
  dir.write("OTHER.DOC", "x");
  keys({K_ESC});
  EXPECT_EQ(browse("letter"), "C:\\LETTER.TXT");
  EXPECT_EQ(mem->pending_keys(), 1u);  // no key was read
  ed->input.keyboard.get_key();
  EXPECT_EQ(ed->files.extension_list.items, (std::vector<std::string>{"TXT", "DOC"}));
}

TEST_F(BrowserTest, ATypedExtensionListsOnlyThatExtension) {
  dir.write("LETTER.TXT", "x");
  dir.write("LETTER.DOC", "x");
  EXPECT_EQ(browse("LETTER.TXT"), "C:\\LETTER.TXT");
  EXPECT_EQ(ed->files.extension_list.items, (std::vector<std::string>{"TXT"}));
}

TEST_F(BrowserTest, TwoCandidatesOpenTheListOfFilesAndDirectories) {
  dir.write("LETTER.TXT", "x");
  dir.write("LETTER.DOC", "x");
  dir.write("NOTE.TXT", "x");
  // LETTER.DOC, LETTER.TXT, then SUB: the second is taken.
  keys({K_DOWN, K_ENTER});
  EXPECT_EQ(browse("LETTER"), "C:\\LETTER.TXT");
  keys({K_END, K_ENTER, K_ESC});
  EXPECT_EQ(browse("LETTER"), "");  // walked into SUB, where nothing is chosen
}

TEST_F(BrowserTest, ADirectoryOfTheTypedNameIsEnteredAndTheNamePatternKept) {
  dir.write("sub/x.txt", "x");
  dir.write("sub/y.doc", "x");
  dir.write("sub/z.bak", "x");
  // Exact SUB enters the directory; its list: X.TXT, Y.DOC, then "..".
  // SUB lists ".." only; it leads back to the root, where SUB is entered again.
  keys({K_END, K_ENTER, K_ESC});
  EXPECT_EQ(browse("C:\\SUB"), "");
  keys({K_DOWN, K_ENTER});
  EXPECT_EQ(browse("sub\\*"), "C:\\sub\\y.doc");
  // Up through "..": the root lists SUB, which is entered again.
  keys({K_END, K_ENTER, K_END, K_ENTER, K_HOME, K_ENTER});
  EXPECT_EQ(browse("sub\\*"), "C:\\sub\\x.txt");
}

TEST_F(BrowserTest, AllFilesWithStarDotStar) {
  dir.write("MAKEFILE", "all:");
  dir.write("z.bak", "");
  keys({K_ENTER});
  EXPECT_EQ(browse("*.*"), "C:\\MAKEFILE.");
  EXPECT_EQ(dos_read("C:\\MAKEFILE."), "all:");
  keys({K_DOWN, K_ENTER});
  EXPECT_EQ(browse("*.*"), "C:\\z.bak");
}

TEST_F(BrowserTest, HostNamesWithBlanksAreWalkedAndOpenedAsTheyStand) {
  dir.write("my docs/a b.txt", "spaced");
  keys({K_HOME, K_ENTER, K_ENTER});  // "my docs" (before "sub"), then "a b.txt"
  const std::string path = browse("*.*");
  EXPECT_EQ(path, "C:\\my docs\\a b.txt");
  EXPECT_EQ(dos_read(path), "spaced");
}

TEST_F(BrowserTest, NothingToListShowsTheErrorAndChoosesNothing) {
  std::filesystem::remove(dir / "sub");
  keys({K_ENTER});  // the message's key
  EXPECT_EQ(browse("*.TXT"), "");
  EXPECT_EQ(ed->ui.last_dos_error, DosError::kNoMoreFiles);
  keys({K_ENTER});
  EXPECT_EQ(browse("Q:\\*.*"), "");
  EXPECT_EQ(ed->ui.last_dos_error, DosError::kInvalidDrive);
}

TEST_F(BrowserTest, ExtraExtensionsAfterASemicolon) {
  dir.write("A.TXT", "x");
  dir.write("B.BAK", "x");
  dir.write("C.DOC", "x");
  keys({K_DOWN, K_ENTER});
  EXPECT_EQ(browse("*.txt;bak"), "C:\\B.BAK");
  EXPECT_EQ(ed->files.extension_list.items, (std::vector<std::string>{"TXT", "BAK"}));
}

TEST_F(BrowserTest, DeletingAFileAsksAndRemovesIt) {
  dir.write("A.TXT", "x");
  dir.write("B.TXT", "x");
  // Del on SUB beeps; Del on A.TXT answered no keeps it, yes deletes it.
  const std::size_t before = tones();
  keys({K_END, K_DEL, K_HOME, K_DEL, k_letter('n'), K_CTRL_Y, K_ENTER, K_ENTER});
  EXPECT_EQ(browse("*"), "C:\\B.TXT");
  EXPECT_FALSE(dir.exists("A.TXT"));
  EXPECT_TRUE(dir.exists("B.TXT"));
  EXPECT_EQ(tones(), before + 1);
}

TEST_F(BrowserTest, AFailedDeletionShowsTheErrorAndKeepsTheEntry) {
  dir.write("A.TXT", "x");
  pc->faults().fail_next(FaultOperation::kDelete, EACCES);
  // Del, yes, the error message's key; A.TXT is still listed and chosen.
  keys({K_DEL, K_ENTER, K_ENTER, K_ENTER});
  EXPECT_EQ(browse("*.TXT"), "C:\\A.TXT");
  EXPECT_EQ(ed->ui.last_dos_error, DosError::kAccessDenied);
  EXPECT_TRUE(dir.exists("A.TXT"));
}

TEST_F(BrowserTest, DeletingTheOnlyEntryLeavesWithoutAChoice) {
  std::filesystem::remove(dir / "sub");
  dir.write("ONLY.TXT", "x");
  keys({K_DEL, k_letter('y')});
  EXPECT_EQ(browse("*.*"), "");
  EXPECT_FALSE(dir.exists("ONLY.TXT"));
}

TEST_F(BrowserTest, AMenuHotKeyEndsTheBrowser) {
  dir.write("A.TXT", "x");
  keys({K_F2});
  EXPECT_EQ(browse("*.*"), "");
  EXPECT_TRUE(ed->input.keyboard.hot_key_pending());
}

TEST_F(BrowserTest, TheTopAndBottomRowsComeBack) {
  dir.write("A.TXT", "x");
  dir.write("B.TXT", "x");
  draw_marks();
  const std::string top = cells(0), bottom = cells(29), middle = cells(10);
  keys({K_ESC});
  EXPECT_EQ(browse("*.TXT"), "");
  EXPECT_EQ(cells(0), top);
  EXPECT_EQ(cells(29), bottom);
  EXPECT_EQ(cells(10), middle);
}

TEST_F(BrowserTest, TooBigDirectoryListsTheFirst512) {
  for (int i = 0; i < 520; ++i) dir.write("F" + std::to_string(1000 + i) + ".TXT", "");
  // The message's key, then the last entry listed: the files fill the table.
  keys({K_ENTER, K_END, K_ENTER});
  EXPECT_EQ(browse("*.TXT"), "C:\\F1511.TXT");
  DirectoryTable table;
  scan("*", table);
  EXPECT_TRUE(table.overflowed);
  EXPECT_EQ(table.entries.size(), DIR_TABLE_CAPACITY);
}

TEST_F(BrowserTest, TheTableListsFilesSortedThenDirectories) {
  dir.write("b.txt", std::string(1024, 'x'));
  dir.write("A.TXT", "");
  dir.write("MAKEFILE", "x");
  dir.write(".hidden", "x");
  dir.make_dir("adir");
  dir.make_dir(".git");
  DirectoryTable table;
  scan("*", table);
  std::vector<std::string> names;
  for (const DirEntry& e : table.entries) names.push_back(e.name + (e.directory ? "\\" : ""));
  EXPECT_EQ(names, (std::vector<std::string>{"A.TXT", "MAKEFILE.", "b.txt", "adir\\", "sub\\"}));
  EXPECT_EQ(table.entries[0].size_kb, 1u);  // an empty file shows 1K
  EXPECT_EQ(table.entries[2].size_kb, 2u);
  EXPECT_EQ(table.directory_count, 2u);

  DirectoryTable below;
  ed->files.extension_list.clear();
  add_extensions(ed->files.extension_list, "TXT");
  ASSERT_EQ(scan_directory(pc->find(), "C:\\SUB\\", "*", ed->files.extension_list, below), DosError::kNoMoreFiles);
  ASSERT_EQ(below.entries.size(), 1u);
  EXPECT_EQ(below.entries[0].name, "..");
}

TEST_F(BrowserTest, ListRowsAndTheFirstHighlight) {
  dir.write("MAKEFILE", "");
  dir.write("a_rather_long_host_name.txt", std::string(5000, 'x'));
  dir.write("C.TXT", "x");
  dir.make_dir("zdir_with_a_long_host_name");
  DirectoryTable table;
  scan("*", table);
  BrowserList list(ed->pc, ed->text, ed->screen, ed->input, ed->ui, table);
  // The current document is C.TXT: the highlight starts on the entry after it.
  list.show("C:\\", true, "C.TXT");
  EXPECT_EQ(row(0), " C.TXT             1K ");
  EXPECT_EQ(row(1), " MAKEFILE.         1K ");
  EXPECT_EQ(row(2), " a_rather_long~    5K ");
  EXPECT_EQ(row(3), " sub\\" + std::string(17, ' '));
  EXPECT_EQ(row(4), " zdir_with_a_long_ho~\\");
  EXPECT_EQ(row(5), std::string(22, ' '));
  EXPECT_TRUE(highlighted(1));
  EXPECT_FALSE(highlighted(0));
  EXPECT_NE(cells(29).find("[RETURN]"), std::string::npos);
  // Letters jump to the next name with that initial, wrapping round.
  keys({k_letter('z'), k_letter('c'), K_ENTER});
  EXPECT_EQ(list.run(), ListResult::kChosen);
  EXPECT_EQ(list.chosen(), 0u);
  list.close();
}

TEST_F(BrowserTest, TheListScrollsToKeepTheHighlightVisible) {
  std::filesystem::remove(dir / "sub");
  for (int i = 0; i < 40; ++i) dir.write("F" + std::to_string(10 + i) + ".TXT", "");
  DirectoryTable table;
  scan("*", table);  // F10..F49
  BrowserList list(ed->pc, ed->text, ed->screen, ed->input, ed->ui, table);
  list.show("C:\\", false, "");
  const std::size_t before = tones();
  keys({K_UP, K_PGDN, K_PGDN, K_PGDN, K_PGDN, K_ENTER});
  ASSERT_EQ(list.run(), ListResult::kChosen);
  EXPECT_EQ(tones(), before + 1);  // Up at the first entry
  EXPECT_EQ(list.chosen(), 32u);
  // 26 rows: entry 32 is on the last row, the window starting at entry 7.
  EXPECT_EQ(row(0).substr(0, 5), " F17.");
  EXPECT_TRUE(highlighted(25));
  keys({K_END, K_PGDN, K_HOME, K_ENTER});
  ASSERT_EQ(list.run(), ListResult::kChosen);
  EXPECT_EQ(list.chosen(), 0u);
  EXPECT_EQ(row(0).substr(0, 5), " F10.");
  EXPECT_TRUE(highlighted(0));
  list.close();
}

TEST(ListView, ScrollRules) {
  const std::size_t rows = 5;
  // Below the last row: on the last row.
  ListView v = scrolled_view({0, 4}, 7, rows);
  EXPECT_EQ(v.top, 3u);
  EXPECT_EQ(v.offset, 4u);
  // Above the first row: on the first row ...
  v = scrolled_view({10, 0}, 8, rows);
  EXPECT_EQ(v.top, 8u);
  EXPECT_EQ(v.offset, 0u);
  // ... or from the list's start when the index is below the old row offset.
  v = scrolled_view({10, 3}, 2, rows);
  EXPECT_EQ(v.top, 0u);
  EXPECT_EQ(v.offset, 2u);
  v = scrolled_view({10, 3}, 11, rows);
  EXPECT_EQ(v.top, 10u);
  EXPECT_EQ(v.offset, 1u);
}

TEST(BrowserTitle, ExtensionsGiveWayToDotsAt76Characters) {
  EXPECT_EQ(browser_title("C:\\DOCS\\", "*", {"TXT", "DOC"}), "C:\\DOCS\\*.TXT;DOC");
  const std::string base = "C:\\" + std::string(66, 'D') + "\\";  // 70 characters
  EXPECT_EQ(browser_title(base, "*", {"TXT", "DOC", "HWP", "BAK"}), base + "*.TXT;DOC...;...");
}

TEST_F(BrowserTest, FileListAndChangeDirectory) {
  dir.write("sub/deep/x.txt", "x");
  // File list: the offered "*.*" replaced by a typed pattern.
  mem->queue_text("sub\\*.txt\r");
  keys({K_DOWN, K_ENTER, K_ENTER});  // DEEP, then its X.TXT
  EXPECT_EQ(file_list(ed->pc, ed->settings(), ed->text, ed->screen, ed->input, ed->ui, ed->files), 1);
  // Change directory, then a relative name resolves there.
  mem->queue_text("sub\\deep\r");
  EXPECT_EQ(change_directory(ed->pc, ed->text, ed->screen, ed->input, ed->ui), 1);
  std::string path = "x.txt";
  ASSERT_EQ(normalize_path(ed->pc, ed->ui, path), 1);
  EXPECT_EQ(path, "C:\\SUB\\DEEP\\X.TXT");
  // A directory that is not there: the error, and nothing changes.
  mem->queue_text("nowhere\r");
  keys({K_ENTER});
  EXPECT_EQ(change_directory(ed->pc, ed->text, ed->screen, ed->input, ed->ui), 0);
  EXPECT_EQ(ed->ui.last_dos_error, DosError::kPathNotFound);
  EXPECT_EQ(pc->paths().current_directory('C').value, "sub\\deep");
}

}  // namespace
}  // namespace bom::test
