// The editor installed by cmake --install into a DESTDIR, run from there by a
// new user: the first start writes the user's settings and opens the
// document, the next start reads them, riredoru changes them, unnamed work
// is rescued into the user's state directory, and nothing is ever written
// under the prefix.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "config/config_image.h"
#include "packaging/installed_run.h"

namespace bom::test {
namespace {

namespace fs = std::filesystem;

const std::string kRoot = BOM_INSTALL_ROOT;

mode_t mode_of(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 07777;
}

std::string read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(InstalledEditor, TheFirstStartOnATerminalWritesTheSettingsAndOpensTheDocument) {
  InstalledRun run(kRoot);
  const std::string before = tree_listing(kRoot);
  run.home().write("notes.txt", "first line\r\nsecond\r\n\x1a");

  // As a user types `bom notes.txt` in a terminal: no display, so the
  // terminal driver is chosen. The terminal draws the cursor's line in
  // pieces; the second line comes whole.
  int status = -1;
  const std::string out = run.first_start_on_terminal("notes.txt", "second", &status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("First start: BOM wrote its settings to " + run.config_dir() + "/bom.cnf"), std::string::npos)
      << out;

  // The setup program's defaults, the driver chosen as ./bom.sh chooses it,
  // the recent list; the directories the user's alone.
  const std::string cnf = read_all(run.config_dir() + "/bom.cnf");
  EXPECT_EQ(cnf.size(), CONFIG_FILE_SIZE);
  EXPECT_EQ(read_all(run.config_dir() + "/driver"), "term\n");
  EXPECT_EQ(fs::file_size(run.config_dir() + "/bom.pik"), 1530u);
  EXPECT_EQ(mode_of(run.config_dir()), 0700u);
  EXPECT_EQ(mode_of(run.home() / ".config"), 0700u);
  EXPECT_EQ(before, tree_listing(kRoot)) << "something was written under the prefix";

  // The second start (headless now) says nothing more and leaves the
  // settings as they were.
  ASSERT_EQ(run_to_end(run.launch("riredoru", {"--driver", "mem"})).ending.status, 0);
  const Finished second = run_to_end(run.editor_with_script(QUIT_KEYS));
  EXPECT_EQ(second.ending.status, 0) << second.out << second.err;
  EXPECT_EQ(second.out.find("First start"), std::string::npos) << second.out;
  EXPECT_EQ(read_all(run.config_dir() + "/bom.cnf"), cnf);
}

TEST(InstalledEditor, TheNextStartReadsTheUsersSettingsAndRecentList) {
  InstalledRun run(kRoot);
  const std::string before = tree_listing(kRoot);
  ASSERT_EQ(run_to_end(run.launch("riredoru", {"--driver", "mem"})).ending.status, 0);
  run.home().write("letter.txt", "Dear reader\r\n\x1a");

  // riredoru made the settings, so the editor has nothing to write but the
  // recent list, which gets the document.
  EXPECT_EQ(read_all(run.config_dir() + "/driver"), "mem\n");
  EXPECT_EQ(fs::file_size(run.config_dir() + "/bom.cnf"), CONFIG_FILE_SIZE);
  Finished first = run_to_end(run.editor_with_script(QUIT_KEYS, {"letter.txt"}));
  ASSERT_EQ(first.ending.status, 0) << first.out << first.err;
  EXPECT_EQ(first.out.find("First start"), std::string::npos) << first.out;
  EXPECT_NE(run.screen_text().find("Dear reader"), std::string::npos) << run.screen_text();

  // Without a document the most recent one comes back from bom.pik.
  Finished second = run_to_end(run.editor_with_script(QUIT_KEYS));
  ASSERT_EQ(second.ending.status, 0) << second.out << second.err;
  EXPECT_NE(run.screen_text().find("Dear reader"), std::string::npos) << run.screen_text();

  // riredoru rewrites the user's bom.cnf, and the editor reads that one: a
  // font that is not there stops it with its diagnostic.
  const Finished changed = run_to_end(run.launch("riredoru", {"--force", "--hangul-font", "NOSUCH.FNT"}));
  ASSERT_EQ(changed.ending.status, 0) << changed.err;
  EXPECT_NE(changed.out.find(run.config_dir() + "/bom.cnf"), std::string::npos) << changed.out;
  Finished refused = run_to_end(run.editor_with_script(QUIT_KEYS));
  EXPECT_EQ(refused.ending.status, 1);
  EXPECT_NE(refused.out.find("HAN-GUL FONT."), std::string::npos) << refused.out;

  ASSERT_EQ(run_to_end(run.launch("riredoru", {"--force", "--keyboard", "3"})).ending.status, 0);
  const std::string cnf = read_all(run.config_dir() + "/bom.cnf");
  ASSERT_EQ(cnf.size(), CONFIG_FILE_SIZE);
  EXPECT_EQ(cnf[155], 3);  // the keyboard layout
  EXPECT_EQ(run_to_end(run.editor_with_script(QUIT_KEYS)).ending.status, 0);
  EXPECT_EQ(before, tree_listing(kRoot)) << "something was written under the prefix";
}

TEST(InstalledEditor, UnnamedWorkIsRescuedIntoTheUsersStateDirectory) {
  InstalledRun run(kRoot);
  const std::string before = tree_listing(kRoot);
  ASSERT_EQ(run_to_end(run.launch("riredoru", {"--driver", "mem"})).ending.status, 0);
  // Typed into the unnamed document, then the script runs out: a hang-up.
  const Finished done = run_to_end(run.editor_with_script("key 0x011B\ntext abc\n"));
  EXPECT_TRUE(done.ending.exited);
  EXPECT_EQ(read_all(run.state_dir() + "/BOM-RESCUE-1.TXT"), "abc\r\n\x1a") << done.out;
  EXPECT_EQ(mode_of(run.state_dir()), 0700u);
  EXPECT_EQ(before, tree_listing(kRoot)) << "something was written under the prefix";
}

TEST(InstalledEditor, XdgDirectoriesAreHonouredWhenAbsolute) {
  InstalledRun run(kRoot);
  Launch setup = run.launch("riredoru", {"--driver", "mem"});
  setup.env["XDG_CONFIG_HOME"] = run.home() / "cfg";
  ASSERT_EQ(run_to_end(setup).ending.status, 0);
  Launch bom = run.editor_with_script("key 0x011B\ntext x\n");
  bom.env["XDG_CONFIG_HOME"] = run.home() / "cfg";
  bom.env["XDG_STATE_HOME"] = run.home() / "state";
  run_to_end(bom);
  EXPECT_TRUE(fs::exists(run.home() / "cfg/bom/bom.cnf"));
  EXPECT_TRUE(fs::exists(run.home() / "state/bom/BOM-RESCUE-1.TXT"));
  EXPECT_FALSE(fs::exists(run.config_dir()));

  // A relative XDG value is ignored, as freedesktop.org's rule says.
  Launch relative = run.launch("bom", {"--version"});
  relative.env["XDG_CONFIG_HOME"] = "cfg";
  const Finished version = run_to_end(relative);
  EXPECT_NE(version.out.find("Configuration: " + run.config_dir() + "/bom.cnf"), std::string::npos) << version.out;
}

TEST(InstalledEditor, ASettingsDirectoryOthersCanWriteIsNotRead) {
  InstalledRun run(kRoot);
  ASSERT_EQ(run_to_end(run.launch("riredoru", {"--driver", "mem"})).ending.status, 0);
  fs::permissions(run.config_dir(), fs::perms::group_write | fs::perms::others_write, fs::perm_options::add);
  const Finished done = run_to_end(run.editor_with_script(QUIT_KEYS));
  EXPECT_EQ(done.ending.status, 1);
  EXPECT_NE(done.out.find("Occurred error in CONFIGURATION."), std::string::npos) << done.out;
  EXPECT_NE(done.out.find("other users can write into the directory " + run.config_dir()), std::string::npos)
      << done.out;
  const Finished setup = run_to_end(run.launch("riredoru", {"--driver", "term"}));
  EXPECT_EQ(setup.ending.status, 1);
  EXPECT_EQ(read_all(run.config_dir() + "/driver"), "mem\n");
}

TEST(InstalledEditor, ADamagedConfigurationIsRefusedAndNeverReplaced) {
  InstalledRun run(kRoot);
  ASSERT_EQ(run_to_end(run.launch("riredoru", {"--driver", "mem"})).ending.status, 0);
  const std::string cut(100, 'x');
  run.home().write(".config/bom/bom.cnf", cut);
  const Finished done = run_to_end(run.editor_with_script(QUIT_KEYS));
  EXPECT_EQ(done.ending.status, 1);
  EXPECT_NE(done.out.find("Occurred error in CONFIGURATION.\nPlease, run 'RIREDORU' for this version first."),
            std::string::npos)
      << done.out;
  EXPECT_EQ(read_all(run.config_dir() + "/bom.cnf"), cut);
}

TEST(InstalledEditor, AHomeWhereNoSettingsCanBeMadeStopsWithTheReason) {
  InstalledRun run(kRoot);
  run.home().write("plain-file", "");
  Launch launch = run.editor_with_script(QUIT_KEYS);
  launch.env["HOME"] = run.home() / "plain-file";
  const Finished done = run_to_end(launch);
  EXPECT_EQ(done.ending.status, 1);
  EXPECT_NE(done.out.find("Occurred error in CONFIGURATION.\nThe settings cannot be made: cannot make the directory " +
                          run.home() / "plain-file/.config"),
            std::string::npos)
      << done.out;
}

TEST(InstalledEditor, HelpAndVersionSayWhereTheSettingsAre) {
  InstalledRun run(kRoot);
  const std::string prefix = fs::path(kRoot + "/usr").lexically_normal().string();
  for (const char* program : {"bom", "riredoru"}) {
    for (const char* option : {"--help", "--version"}) {
      const Finished done = run_to_end(run.launch(program, {option}));
      EXPECT_EQ(done.ending.status, 0) << program << " " << option;
      EXPECT_NE(done.out.find("Layout: installed, program files in " + prefix + "/share/bom/ and " + prefix +
                              "/lib/bom/"),
                std::string::npos)
          << program << " " << option << "\n" << done.out;
      EXPECT_NE(done.out.find("Configuration: " + run.config_dir() + "/bom.cnf"), std::string::npos) << done.out;
      EXPECT_NE(done.out.find("Screen driver: none chosen yet"), std::string::npos) << done.out;
    }
  }
  // Asking writes nothing.
  EXPECT_FALSE(fs::exists(run.home() / ".config"));
}

TEST(InstalledEditor, RiredoruRefusesADriverTheInstallationDoesNotHave) {
  InstalledRun run(kRoot);
  const Finished done = run_to_end(run.launch("riredoru", {"--driver", "vga"}));
  EXPECT_EQ(done.ending.status, 1);
  EXPECT_NE(done.err.find("vga.drv not found"), std::string::npos) << done.err;
  EXPECT_FALSE(fs::exists(run.config_dir() + "/driver"));
}

}  // namespace
}  // namespace bom::test
