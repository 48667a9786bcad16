// Path normalisation, splitting and the extension list.
#include <gtest/gtest.h>

#include "edit/editor/editor.h"
#include "files/paths.h"
#include "pc_fixture.h"

namespace bom::test {
namespace {

// Checks how names typed by the user become full DOS paths, how a path is split into parts, and
// how the extension list is filled and used. The normalising tests share one directory tree with
// C:\A\B as the current directory, against which relative names are resolved. Splitting works on
// the text alone and needs no drives, while the default-extension tests look for real files
// through an Editor.
class NormalizeTest : public PcTest {
 protected:
  NormalizeTest() {
    dir.make_dir("a/b");
    dir.make_dir("x");
    dir.make_dir("floppy_a");
    EXPECT_TRUE(pc->paths().change_directory("C:\\A\\B").ok());
    pc->drives().set_drive('A', dir / "floppy_a");
  }
};

// One input and the full path it must give.
struct NormalizeCase {
  const char* input;
  const char* expected;  // null: fails
};

TEST_F(NormalizeTest, ResolvesDrivesDotsSeparatorsAndWildcards) {
  // 3 + 76 = 79 characters is the longest path accepted; one more fails. Both strings must outlive
  // the table, which only holds pointers into them.
  const std::string name79 = "C:\\" + std::string(76, 'N');
  const std::string name80 = name79 + "N";
  // From C:\A\B, "c:..\x" goes up to C:\A and gives C:\A\X. Going up from the root stays at the
  // root. An input that names a directory by a bare drive, a dot or nothing at all gets a closing
  // backslash, so a file name can be added to it directly.
  const NormalizeCase cases[] = {
      {"c:..\\x", "C:\\A\\X"},
      {"C:\\..", "C:\\"},
      {"C:\\..\\..\\f", "C:\\F"},
      {"..\\..\\..\\..\\z", "C:\\Z"},
      {"x.txt", "C:\\A\\B\\X.TXT"},
      {"\\x.txt", "C:\\X.TXT"},
      {"c:/a/./b/../y.doc", "C:\\A\\Y.DOC"},
      {"C:\\A/B\\c.d", "C:\\A\\B\\C.D"},
      {"C:", "C:\\A\\B\\"},
      {"", "C:\\A\\B\\"},
      {"..", "C:\\A\\"},
      {"C:\\A\\B\\.", "C:\\A\\B\\"},
      {"C:\\A\\\\B\\", "C:\\A\\B\\"},
      {"d:", "D:\\"},
      {"d:sub\\f", "D:\\SUB\\F"},
      {"*.txt", "C:\\A\\B\\*.TXT"},
      {"c:\\docs\\?x*.*", "C:\\DOCS\\?X*.*"},
      {"b:x", "A:\\X"},  // one floppy drive: B: is A:
      {"q:x", nullptr},  // no such drive
      {name79.c_str(), name79.c_str()},
      {name80.c_str(), nullptr},
      // A colon after the drive: the save wrote "the:the:" for "C:\the:."
      {"C:\\the:.", nullptr},
      {"the:", nullptr},
      {"a:b:c", nullptr},
  };
  // Bits 6 and 7 of the BIOS equipment word hold the number of floppy drives less one. Zero means
  // a single drive, which the b:x case relies on.
  const std::uint16_t equipment = pc->equipment_word();
  ASSERT_EQ(equipment & 0xC0, 0);
  for (const NormalizeCase& c : cases) {
    auto result = normalized_path(pc->paths(), equipment, c.input);
    if (c.expected) {
      EXPECT_TRUE(result.ok()) << c.input;
      EXPECT_EQ(result.value, c.expected) << c.input;
    } else {
      EXPECT_FALSE(result.ok()) << c.input << " gave " << result.value;
    }
  }
}

TEST_F(NormalizeTest, TwoFloppyDrivesKeepB) {
  dir.make_dir("floppy_b");
  // The drive must be attached before equipment_word is read, since that word is what tells
  // normalized_path to leave B: alone.
  pc->drives().set_drive('B', dir / "floppy_b");
  auto result = normalized_path(pc->paths(), pc->equipment_word(), "b:x");
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result.value, "B:\\X");
}

TEST_F(NormalizeTest, EditorFormKeepsThePathAndTheErrorOnFailure) {
  // normalize_path works in place: on success the full path replaces the input, on failure the
  // input stays as it was and the DOS error is left in the ui state.
  Editor ed(*pc, dir.path() + "/");
  std::string path = "q:letter";  // relative: the drive's current directory is needed
  EXPECT_EQ(normalize_path(ed.pc, ed.ui, path), 0);
  EXPECT_EQ(path, "q:letter");
  EXPECT_EQ(ed.ui.last_dos_error, DosError::kInvalidDrive);

  // The overload for the fixed-size name field of a document follows the same rules: one step up
  // from C:\A\B gives C:\A\LETTER.TXT.
  std::array<char, DOC_NAME_BYTES> name{};
  ASSERT_TRUE(set_name_text(name, "..\\letter.txt"));
  EXPECT_EQ(normalize_path(ed.pc, ed.ui, name), 1);
  EXPECT_EQ(name_text(name), "C:\\A\\LETTER.TXT");
}

// An input and its four parts; the extension includes its dot and the directory its closing
// separator.
struct SplitCase {
  const char* input;
  const char* drive;
  const char* directory;
  const char* name;
  const char* extension;
};

// The extension starts at the first dot of the last part, so A.TAR.GZ gives A and .TAR.GZ. A last
// part of "." or ".." is a directory and gets a backslash. Case and the kind of slash stay as
// typed, unlike in normalisation.
TEST(SplitPath, PartsOfPaths) {
  const SplitCase cases[] = {
      {"C:\\DOCS\\LETTER.TXT", "C:", "\\DOCS\\", "LETTER", ".TXT"},
      // Blanks inside belong to the host's names; those at the ends go.
      {"MY FILE .TXT", "", "", "MY FILE ", ".TXT"},
      {"  my dir/new file.txt  ", "", "my dir/", "new file", ".txt"},
      {"C: \\ my dir \\ new.txt", "C:", "\\my dir\\", "new", ".txt"},
      {"   ", "", "", "", ""},
      {"C:\\DOCS\\..", "C:", "\\DOCS\\..\\", "", ""},
      {".", "", ".\\", "", ""},
      {"A.TAR.GZ", "", "", "A", ".TAR.GZ"},
      {"C:NAME", "C:", "", "NAME", ""},
      {"C:\\DIR\\", "C:", "\\DIR\\", "", ""},
      {"*.*", "", "", "*", ".*"},
      {"a/b\\c/d.e", "", "a/b\\c/", "d", ".e"},
      {"MAKEFILE.", "", "", "MAKEFILE", "."},
      {"", "", "", "", ""},
  };
  for (const SplitCase& c : cases) {
    SplitPath parts = split_path(c.input);
    EXPECT_EQ(parts.drive, c.drive) << c.input;
    EXPECT_EQ(parts.directory, c.directory) << c.input;
    EXPECT_EQ(parts.name, c.name) << c.input;
    EXPECT_EQ(parts.extension, c.extension) << c.input;
  }
}

TEST(ExtensionListTest, MergesCutsAndStopsAtThirty) {
  ExtensionList list;
  add_extensions(list, "TXT;doc;txt;HWPX;");
  // txt repeats TXT in another case and is dropped, HWPX is cut to three characters, and the
  // semicolon at the end leaves an empty item.
  EXPECT_EQ(list.items, (std::vector<std::string>{"TXT", "doc", "HWP", ""}));
  add_extensions(list, "DOC;HWP;BAK");
  // Only BAK is new: DOC and HWP are already there, so four items become five.
  EXPECT_EQ(list.items.size(), 5u);
  EXPECT_TRUE(list.contains("bak"));

  ExtensionList full;
  std::string many;
  // Forty different items, 100 to 139. The list stops taking them when full, so the thirtieth, 100
  // + 29 = 129, is the last.
  for (int i = 0; i < 40; ++i) many += std::to_string(100 + i) + ";";
  add_extensions(full, many);
  EXPECT_EQ(full.items.size(), ExtensionList::CAPACITY);
  EXPECT_EQ(full.items.back(), "129");
}

class DefaultExtensionTest : public PcTest {};

TEST_F(DefaultExtensionTest, FindsANameWithSomeDefaultExtension) {
  Editor ed(*pc, dir.path() + "/");
  set_text(ed.settings().default_extensions, "TXT;DOC");
  dir.write("letter.doc", "x");
  dir.make_dir("report.txt");
  dir.write("plain", "x");
  EXPECT_EQ(first_default_extension(ed.settings()), "TXT");
  // letter.doc is found through the second default extension; case does not matter.
  EXPECT_EQ(default_extension_exists(ed.pc, ed.settings(), ed.files, "LETTER"), 1);
  EXPECT_EQ(default_extension_exists(ed.pc, ed.settings(), ed.files, "REPORT"), 0);  // a directory is not a file
  // The file called plain exists, but only names with a listed extension are tried.
  EXPECT_EQ(default_extension_exists(ed.pc, ed.settings(), ed.files, "PLAIN"), 0);
  // Extensions left by the last browser call count too; an empty one means none.
  add_extensions(ed.files.extension_list, "");
  EXPECT_EQ(default_extension_exists(ed.pc, ed.settings(), ed.files, "PLAIN"), 1);
  // The calls above had already merged TXT and DOC into the list, which is why the empty item
  // comes last; later calls add no second copies.
  EXPECT_EQ(ed.files.extension_list.items, (std::vector<std::string>{"TXT", "DOC", ""}));
}

// In DOS a dot at the end of a name stands for an empty extension, so both spellings mean the same
// file.
TEST_F(DefaultExtensionTest, ANameWithATrailingDotOpensTheFileWithoutExtension) {
  dir.write("MAKEFILE", "all:");
  EXPECT_EQ(dos_read_file("C:\\MAKEFILE."), "all:");
}

}  // namespace
}  // namespace bom::test
