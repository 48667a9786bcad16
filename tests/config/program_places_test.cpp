// Which layout a program is in, decided from the files around it, and where
// the user's files go from the environment.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <cstring>
#include <map>

#include "config/program_places.h"
#include "temp_dir.h"

namespace bom {
namespace {

namespace fs = std::filesystem;

// Makes the missing parent directories first, so a case can name a deep path such as
// usr/share/bom/bom.hlp under an empty root. One byte is enough, as these tests depend on the file
// being there and not on what it holds.
void touch(const std::string& path) {
  fs::create_directories(fs::path(path).parent_path());
  write_bytes(path, {'x'});
}

// Stands in for getenv, so that no test depends on the variables of whoever runs it. A name not in
// the map gives nullptr while an empty value gives "", and the callers' tests need that
// difference. The pointer returned points into the map inside the lambda, so it is good only as
// long as the getter lives.
EnvironmentGetter environment(std::map<std::string, std::string> values) {
  return [values = std::move(values)](const char* name) -> const char* {
    auto it = values.find(name);
    return it == values.end() ? nullptr : it->second.c_str();
  };
}

struct LayoutCase {
  const char* what;
  std::vector<const char*> files;  // made under the temporary root
  const char* program_dir;         // where the program is, under the root
  bool installed;
};

// A bom.cnf beside the program is decisive even in a bin directory that has the data next to it.
// Otherwise share/bom/bom.hlp is looked for from the prefix: one level up from usr/bin, two levels
// up from usr/lib/bom. The last two rows each break one half of that rule: the right directory
// without the data, then the data present with a directory that is neither bin nor lib/bom.
const LayoutCase kLayouts[] = {
    {"a build's program directory", {"bom/bom.hlp", "bom/bom.cnf"}, "bom", false},
    {"a program directory before its setup", {"bom/bom.hlp"}, "bom", false},
    {"bom.cnf beside the program wins over an installation", {"usr/bin/bom.cnf", "usr/share/bom/bom.hlp"}, "usr/bin",
     false},
    {"PREFIX/bin of an installation", {"usr/share/bom/bom.hlp"}, "usr/bin", true},
    {"PREFIX/lib/bom of an installation (prnview)", {"usr/share/bom/bom.hlp"}, "usr/lib/bom", true},
    {"a bin directory without the data", {"usr/share/other/bom.hlp"}, "usr/bin", false},
    {"any other directory", {"opt/share/bom/bom.hlp"}, "opt/tools", false},
};

class LayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTest, IsDecidedByTheFilesAroundTheProgram) {
  const LayoutCase& c = GetParam();
  TempDir root;
  for (const char* file : c.files) touch(root.file(file));
  // Rows such as usr/bin of an installation list no file in the program's own directory, so it has
  // to be made here.
  fs::create_directories(root.file(c.program_dir));
  // HOME is set for the portable rows as well, which shows that it has no effect on them.
  const ProgramPlaces p = find_program_places(root.file(c.program_dir), environment({{"HOME", "/home/u"}}));
  EXPECT_EQ(p.layout == Layout::kInstalled, c.installed) << c.what;
  if (c.installed) {
    // Both installed rows use usr as their prefix; a new row with another prefix would need this
    // line changed.
    const std::string prefix = root.file("usr");
    EXPECT_EQ(p.data_dir, prefix + "/share/bom/");
    EXPECT_EQ(p.lib_dir, prefix + "/lib/bom/");
    EXPECT_EQ(p.config_dir, "/home/u/.config/bom/");
    EXPECT_EQ(p.state_dir, "/home/u/.local/state/bom/");
  } else {
    const std::string dir = root.file(c.program_dir) + "/";
    for (const std::string* d : {&p.program_dir, &p.data_dir, &p.lib_dir, &p.config_dir, &p.state_dir})
      EXPECT_EQ(*d, dir) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Places, LayoutTest, ::testing::ValuesIn(kLayouts));

struct XdgCase {
  std::map<std::string, std::string> env;
  const char* config_dir;
  const char* state_dir;
};

// The help file under usr/share/bom makes the layout an installed one in each case, since only
// there do the environment's directories count. A variable's value replaces the whole default
// base: XDG_STATE_HOME=/st/ gives /st/bom/, with neither .local/state nor a doubled slash. "state"
// and "../elsewhere" are relative, so the directories under HOME are used, and that is not
// reported as a problem.
TEST(ProgramPlacesTest, TheUsersDirectoriesFollowTheBaseDirectoryRules) {
  TempDir root;
  touch(root.file("usr/share/bom/bom.hlp"));
  const XdgCase cases[] = {
      {{{"HOME", "/home/u"}}, "/home/u/.config/bom/", "/home/u/.local/state/bom/"},
      {{{"HOME", "/home/u/"}, {"XDG_CONFIG_HOME", "/cfg"}, {"XDG_STATE_HOME", "/st/"}}, "/cfg/bom/", "/st/bom/"},
      // Empty or relative values are to be ignored.
      {{{"HOME", "/home/u"}, {"XDG_CONFIG_HOME", ""}, {"XDG_STATE_HOME", "state"}},
       "/home/u/.config/bom/",
       "/home/u/.local/state/bom/"},
      {{{"HOME", "/home/u"}, {"XDG_CONFIG_HOME", "../elsewhere"}}, "/home/u/.config/bom/", "/home/u/.local/state/bom/"},
  };
  for (const XdgCase& c : cases) {
    const ProgramPlaces p = find_program_places(root.file("usr/bin"), environment(c.env));
    EXPECT_EQ(p.config_dir, c.config_dir);
    EXPECT_EQ(p.state_dir, c.state_dir);
    EXPECT_TRUE(p.problem.empty());
  }
}

// A relative HOME counts as no HOME at all, which is how this test gets to the password database
// without an empty environment.
TEST(ProgramPlacesTest, WithoutHomeTheHomeOfThePasswordDatabaseIsTaken) {
  TempDir root;
  touch(root.file("usr/share/bom/bom.hlp"));
  const passwd* pw = getpwuid(getuid());
  if (!pw || !pw->pw_dir || pw->pw_dir[0] != '/') GTEST_SKIP() << "this user has no home in the password database";
  const ProgramPlaces p = find_program_places(root.file("usr/bin"), environment({{"HOME", "relative"}}));
  // Normalised because the entry in the database may itself end in a slash or hold a doubled one.
  EXPECT_EQ(p.config_dir, (fs::path(pw->pw_dir) / ".config/bom/").lexically_normal().string());
  EXPECT_TRUE(p.problem.empty());
}

TEST(ProgramPlacesTest, APrivateDirectoryIsMadeWithEveryMissingParentForTheUserAlone) {
  TempDir root;
  const std::string dir = root.file("home/.config/bom");
  std::string why;
  // With a mask of 077 even a directory asked for with mode 0777 would come out as 0700. Clearing
  // the mask makes the modes below depend on the function alone. It is put back before the first
  // ASSERT, since a failing ASSERT returns at once and would leave the mask cleared for the tests
  // that follow.
  const mode_t old_mask = umask(0);
  const bool made = make_private_directory(dir, why);
  umask(old_mask);
  ASSERT_TRUE(made) << why;
  for (const std::string& d : {root.file("home"), root.file("home/.config"), dir}) {
    struct stat st {};
    ASSERT_EQ(stat(d.c_str(), &st), 0);
    // The mask drops the file type bits, which st_mode also carries.
    EXPECT_EQ(st.st_mode & 0777, 0700u) << d;
  }
  // Made already: nothing changes, and it is still fine.
  EXPECT_TRUE(make_private_directory(dir + "/", why)) << why;
}

// Write permission for the group (0720) or for others (0702) is enough to refuse a directory; read
// and search permission (0741) is not.
TEST(ProgramPlacesTest, ADirectoryOthersCanWriteIntoOrAFileIsRefused) {
  TempDir root;
  const std::string dir = root.file("shared");
  fs::create_directory(dir);
  for (fs::perms others : {fs::perms::group_write, fs::perms::others_write}) {
    fs::permissions(dir, fs::perms::owner_all | others);
    std::string why;
    EXPECT_FALSE(make_private_directory(dir, why));
    EXPECT_NE(why.find("other users can write into the directory"), std::string::npos) << why;
  }
  fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_exec);
  std::string why;
  EXPECT_TRUE(make_private_directory(dir, why)) << why;  // readable is the user's choice

  touch(root.file("plain"));
  EXPECT_FALSE(make_private_directory(root.file("plain"), why));
}

TEST(ProgramPlacesTest, ADirectoryOfAnotherUserIsRefused) {
  TempDir root;
  const std::string dir = root.file("theirs");
  fs::create_directory(dir);
  // Mode 0700 rules out the refusal for being writable by others, so that the owner is the only
  // thing left to object to. The group id of -1 in the chown below leaves the group as it is.
  fs::permissions(dir, fs::perms::owner_all);
  if (chown(dir.c_str(), getuid() + 1, static_cast<gid_t>(-1)) != 0) GTEST_SKIP() << "only root can give a directory away";
  std::string why;
  EXPECT_FALSE(make_private_directory(dir, why));
  EXPECT_NE(why.find("belongs to another user"), std::string::npos) << why;
}

TEST(ProgramPlacesTest, TheDriverRecordNamesOnlyAFileOfTheDriverDirectory) {
  TempDir root;
  // Starts from the portable places so that all directories but lib_dir stay at the temporary
  // root, where the record is the file "driver". The expected path under /usr/lib/bom/ is compared
  // as text only; the test makes no such file.
  ProgramPlaces p = portable_places(root.path());
  p.layout = Layout::kInstalled;
  p.lib_dir = "/usr/lib/bom/";
  std::string why;
  EXPECT_EQ(driver_file(p, why), "");
  EXPECT_NE(why.find("no screen driver is recorded"), std::string::npos);
  ASSERT_TRUE(write_driver_record(p, "term"));
  EXPECT_EQ(driver_file(p, why), "/usr/lib/bom/term.drv");
  // The record is a bare name to which lib_dir and ".drv" are added: "term" gives
  // /usr/lib/bom/term.drv. So a slash, a dot, an empty record or a control character after a good
  // name must each be refused.
  for (const char* planted : {"../../tmp/evil", "/tmp/evil", "a.b", "", "term\x01"}) {
    write_bytes(root.file("driver"), std::vector<std::uint8_t>(planted, planted + std::strlen(planted)));
    // Cleared on each turn, or the reason left by the previous one would satisfy the check that a
    // reason is given.
    why.clear();
    EXPECT_EQ(driver_file(p, why), "") << planted;
    EXPECT_FALSE(why.empty());
  }
  // The portable layout keeps the installed copy beside the program.
  EXPECT_EQ(driver_file(portable_places("/opt/bom"), why), "/opt/bom/ruzodera.drv");
}

// An empty DISPLAY counts as no display, and either of the two variables is enough by itself to
// choose sdl.
TEST(ProgramPlacesTest, TheFirstStartPicksTheWindowOnlyWithADisplay) {
  EXPECT_EQ(default_driver_name(environment({})), "term");
  EXPECT_EQ(default_driver_name(environment({{"DISPLAY", ""}})), "term");
  EXPECT_EQ(default_driver_name(environment({{"DISPLAY", ":0"}})), "sdl");
  EXPECT_EQ(default_driver_name(environment({{"WAYLAND_DISPLAY", "wayland-0"}})), "sdl");
}

}  // namespace
}  // namespace bom
