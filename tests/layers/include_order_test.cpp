// The includes of src/ and drivers/ against src/LAYERS, on the real tree and
// on small trees made to break each rule.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "layer_check.h"

namespace bom::test {
namespace {

namespace fs = std::filesystem;

TEST(IncludeOrder, EveryIncludeOfTheTreeGoesDown) {
  const std::vector<std::string> problems = check_layers(BOM_SOURCE_DIR);
  // Each problem becomes its own failure, so one run shows every wrong include and not just the
  // first.
  for (const std::string& problem : problems) ADD_FAILURE() << problem;
  EXPECT_TRUE(problems.empty());
}

TEST(IncludeOrder, TheLayersFileListsTheEditorTopToBottom) {
  std::vector<std::string> problems;
  const std::vector<Layer> layers = read_layers(fs::path(BOM_SOURCE_DIR) / "src" / "LAYERS", problems);
  EXPECT_TRUE(problems.empty());
  // Stops the test here on a short list, since front and back need a vector that is not empty.
  ASSERT_GE(layers.size(), 3u);
  EXPECT_EQ(layers.front().folder, "src/frame");
  EXPECT_EQ(layers.back().folder, "drivers/include");
}

// A tree of three layers (top, mid, bottom; side and the drivers beside
// mid), each library naming what its includes use.
class SmallTree : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps two runs of the suite (two build trees) apart.
    root = fs::temp_directory_path() /
           ("bom_layers_" + std::to_string(getpid()) + "_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Tests also call SetUp in their own body to get a fresh tree. The path is the same within one
    // test, so without this removal the files of an earlier case would stay.
    fs::remove_all(root);
    // drivers/include has its own line below src/bottom, apart from drivers. That is why
    // bottom/b.h may include abi.h, while including drivers/x/x.cpp from the same file counts as
    // going up.
    write("src/LAYERS",
          "# top to bottom\n"
          "src/top     the top\n"
          "src/mid     the middle\n"
          "src/side    beside src/mid: next to it\n"
          "drivers     beside src/mid: the drivers\n"
          "src/bottom  the bottom\n"
          "drivers/include the ABI\n");
    write("drivers/include/abi.h", "#pragma once\n");
    write("src/bottom/b.h", "#pragma once\n#include \"abi.h\"\n");
    // Names no DEPS although b.h includes abi.h: the ABI folder is not a library that has to be
    // listed.
    write("src/bottom/CMakeLists.txt", "bom_library(bottom)\n");
    write("src/mid/m.h", "#pragma once\n#include \"bottom/b.h\"\n");
    // Covers includes that must pass without a report: the library's own header, a system header,
    // and a name that matches no file in the tree.
    write("src/mid/m.cpp", "#include \"mid/m.h\"\n#include <vector>\n#include \"generated.inc\"\n");
    write("src/mid/CMakeLists.txt", "bom_library(mid DEPS bom_bottom)\n");
    write("src/side/s.h", "#pragma once\n#include \"bottom/b.h\"\n");
    write("src/side/CMakeLists.txt", "bom_library(side DEPS bom_bottom)\n");
    write("src/top/t.cpp", "#include \"mid/m.h\"\n#include \"side/s.h\"\n#include \"bottom/b.h\"\n");
    // DEPS has to match the three libraries t.cpp includes from. The name after SYSTEM is not one
    // of them and must not be counted as a mismatch.
    write("src/top/CMakeLists.txt", "bom_library(top DEPS bom_mid bom_side bom_bottom SYSTEM dl)\n");
    // "common/c.h" is found under drivers, so one driver folder may use another: both belong to
    // the single drivers layer.
    write("drivers/x/x.cpp", "#include \"abi.h\"\n#include \"bottom/b.h\"\n#include \"common/c.h\"\n");
    write("drivers/common/c.h", "#pragma once\n");
  }
  void TearDown() override { fs::remove_all(root); }

  void write(const std::string& name, const std::string& text) {
    const fs::path path = root / name;
    fs::create_directories(path.parent_path());
    // Replaces the whole file if it exists. The temporary stream closes at the end of the
    // statement, so the text is on disk before check_layers reads it.
    std::ofstream(path) << text;
  }

  fs::path root;
};

TEST_F(SmallTree, DownwardIncludesPass) {
  const std::vector<std::string> problems = check_layers(root);
  for (const std::string& problem : problems) ADD_FAILURE() << problem;
}

struct BadCase {
  const char* what;
  const char* file;
  const char* text;
  const char* expected;  // the start of the one problem reported
};

TEST_F(SmallTree, EachWrongIncludeIsNamedByFileAndLine) {
  const BadCase cases[] = {
      {"up", "src/bottom/b.h", "#pragma once\n\n#include \"mid/m.h\"\n",
       "src/bottom/b.h:3: includes src/mid/m.h, up from src/bottom to src/mid"},
      {"up with angle brackets", "src/bottom/b.h", "#include <mid/m.h>\n",
       "src/bottom/b.h:1: includes src/mid/m.h, up from src/bottom to src/mid"},
      {"sideways to a folder beside", "src/side/s.h", "#pragma once\n#include \"bottom/b.h\"\n#include \"mid/m.h\"\n",
       "src/side/s.h:3: includes src/mid/m.h, sideways from src/side to src/mid"},
      {"a driver reaching beside", "drivers/x/x.cpp", "#include \"mid/m.h\"\n",
       "drivers/x/x.cpp:1: includes src/mid/m.h, sideways from drivers to src/mid"},
      {"a driver reaching up", "drivers/x/x.cpp", "#include \"abi.h\"\n#include \"top/t.cpp\"\n",
       "drivers/x/x.cpp:2: includes src/top/t.cpp, up from drivers to src/top"},
      {"the editor reaching into a driver", "src/bottom/b.h", "#include \"x/x.cpp\"\n",
       "src/bottom/b.h:1: includes drivers/x/x.cpp, up from src/bottom to drivers"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Restores the good tree, so that a file broken by the case before cannot supply the first
    // problem.
    SetUp();
    write(c.file, c.text);
    const std::vector<std::string> problems = check_layers(root);
    ASSERT_FALSE(problems.empty());
    // Only the first problem is compared. Others may follow it, as the same include can also put a
    // library's DEPS out of step.
    EXPECT_EQ(problems.front(), c.expected);
  }
}

TEST_F(SmallTree, LibrariesMustNameExactlyWhatTheirIncludesUse) {
  // Leaves out bom_side, which t.cpp still uses. The message lists names in sorted order, so
  // bom_bottom comes first although the file names bom_mid first.
  write("src/top/CMakeLists.txt", "bom_library(top DEPS bom_mid bom_bottom)\n");
  std::vector<std::string> problems = check_layers(root);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], "src/top/CMakeLists.txt: DEPS bom_bottom bom_mid, but its includes use bom_bottom bom_mid bom_side");

  // The tree is rebuilt so that the shortened DEPS of src/top is gone and exactly one problem
  // remains. This half tests the opposite error, a library named but not used.
  SetUp();
  write("src/mid/CMakeLists.txt", "bom_library(mid DEPS bom_bottom bom_side)\n");
  problems = check_layers(root);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], "src/mid/CMakeLists.txt: DEPS bom_bottom bom_side, but its includes use bom_bottom");
}

TEST_F(SmallTree, AFolderWithoutALineIsReported) {
  // Nothing includes this header and it includes nothing; its being in an unlisted folder is
  // enough for a report.
  write("src/extra/e.h", "#pragma once\n");
  const std::vector<std::string> problems = check_layers(root);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], "src/LAYERS: no line for src/extra");
}

// The top folder split into two rooms, upper and lower, of one library.
class TreeWithRooms : public SmallTree {
 protected:
  void SetUp() override {
    // Must come first, since it wipes the root and writes the plain tree that the lines below
    // change. t.cpp then has to go, because src/top no longer has a line of its own and a file
    // directly in it would be reported.
    SmallTree::SetUp();
    fs::remove(root / "src" / "top" / "t.cpp");
    write("src/LAYERS",
          "src/top/upper  the upper room\n"
          "src/top/lower  the lower room\n"
          "src/mid     the middle\n"
          "src/side    beside src/mid: next to it\n"
          "drivers     beside src/mid: the drivers\n"
          "src/bottom  the bottom\n"
          "drivers/include the ABI\n");
    // The two rooms together use side, mid and bottom, which is what the unchanged CMakeLists.txt
    // of src/top names. The include from upper to lower stays inside one library and needs no DEPS
    // entry.
    write("src/top/upper/u.cpp", "#include \"top/lower/l.h\"\n#include \"side/s.h\"\n");
    write("src/top/lower/l.h", "#pragma once\n#include \"mid/m.h\"\n#include \"bottom/b.h\"\n");
  }
};

TEST_F(TreeWithRooms, RoomsAreLayersOfOneLibrary) {
  const std::vector<std::string> problems = check_layers(root);
  for (const std::string& problem : problems) ADD_FAILURE() << problem;
}

TEST_F(TreeWithRooms, EachBrokenRuleOfTheRoomsIsReported) {
  const BadCase cases[] = {
      {"a room reaching up", "src/top/lower/l.h", "#include \"top/upper/u.cpp\"\n",
       "src/top/lower/l.h:1: includes src/top/upper/u.cpp, up from src/top/lower to src/top/upper"},
      {"a file beside the rooms", "src/top/loose.cpp", "#include \"top/lower/l.h\"\n",
       "src/LAYERS: no line for src/top"},
      {"a room without its line", "src/top/new/n.h", "#pragma once\n", "src/LAYERS: no line for src/top/new"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Runs the override of this fixture, so each case starts from the tree with rooms.
    SetUp();
    write(c.file, c.text);
    const std::vector<std::string> problems = check_layers(root);
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems.front(), c.expected);
  }
}

TEST_F(SmallTree, BesideAFolderNotBelowIsReported) {
  write("src/LAYERS", "src/top  beside src/nowhere: lost\nsrc/bottom the bottom\n");
  std::vector<std::string> problems;
  // Calls read_layers alone: check_layers would also look at the folders of the tree, several of
  // which this short list leaves out.
  read_layers(root / "src" / "LAYERS", problems);
  ASSERT_EQ(problems.size(), 1u);
  // Searches for a part of the message, so the wording after the folder name is left open. The 1
  // is the line in LAYERS.
  EXPECT_NE(problems[0].find("src/LAYERS:1: src/top is beside src/nowhere"), std::string::npos) << problems[0];
}

}  // namespace
}  // namespace bom::test
