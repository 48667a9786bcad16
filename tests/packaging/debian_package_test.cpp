// The Debian package cpack built: its control fields, its files, and the
// editor unpacked from it into a throwaway root and run there as a new user.
// And the man pages and the desktop entry it carries, checked by the tools
// a distribution checks them with.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "packaging/installed_run.h"
#include "support/command_output.h"

namespace bom::test {
namespace {

namespace fs = std::filesystem;

// The commands go through a shell, so a path with spaces has to reach it as one word. Nothing is
// escaped, so the path itself must not contain a single quote.
std::string quoted(const std::string& path) { return "'" + path + "'"; }

// The one package the setup test built.
std::string package_file() {
  // With the error code, a missing folder gives an empty loop instead of an exception. The empty
  // string returned then fails the callers' ASSERT_FALSE with a readable message.
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(BOM_DEB_DIR, ec))
    if (entry.path().extension() == ".deb") return entry.path().string();
  return {};
}

std::string field(const std::string& deb, const std::string& name) {
  // Asked for a single field, dpkg-deb prints the bare value without its name. The trailing
  // newline is cut so that callers can compare the value exactly.
  CommandOutput out = run_command("dpkg-deb -f " + quoted(deb) + " " + name);
  while (!out.text.empty() && out.text.back() == '\n') out.text.pop_back();
  return out.text;
}

TEST(DebianPackage, ControlFieldsDeclareTheRunTimeLibraries) {
  const std::string deb = package_file();
  ASSERT_FALSE(deb.empty()) << "no package in " << BOM_DEB_DIR;
  // rfind with position 0 can match only at the start, so this is a prefix test:
  // "bom_1.2_amd64.deb" gives 0, any other beginning gives npos. The rest of the name depends on
  // the architecture.
  EXPECT_EQ(fs::path(deb).filename().string().rfind("bom_1.2", 0), 0u) << deb;
  EXPECT_EQ(field(deb, "Package"), "bom");
  EXPECT_EQ(field(deb, "Version"), "1.2");
  EXPECT_EQ(field(deb, "Section"), "editors");
  EXPECT_FALSE(field(deb, "Maintainer").empty());
  EXPECT_FALSE(field(deb, "Description").empty());
  const std::string depends = field(deb, "Depends");
  // What the programs and drivers link, as dpkg-shlibdeps names it; nothing
  // that only the build or the tests need.
  for (const char* library :
       {"libc6", "libstdc++6", "libsdl2-2.0-0", "libpng16-16", "libvterm0", "libcairo2", "libcups2", "fonts-nanum"})
    EXPECT_NE(depends.find(library), std::string::npos) << library << " in " << depends;
  // These are pieces of names, searched for anywhere in the field: "-dev" catches libcairo2-dev as
  // well as any other development package.
  for (const char* build_only : {"-dev", "gtest", "gmock", "benchmark", "unifont", "libhangul"})
    EXPECT_EQ(depends.find(build_only), std::string::npos) << build_only << " in " << depends;
}

TEST(DebianPackage, HoldsTheProgramsDriversDataPagesAndDesktopEntry) {
  const std::string deb = package_file();
  ASSERT_FALSE(deb.empty());
  std::istringstream listing(run_command("dpkg-deb -c " + quoted(deb)).text);
  std::set<std::string> files;
  for (std::string line; std::getline(listing, line);) {
    // The listing has the form of tar -tv, where the first character of a line is the entry's
    // type.
    if (line.empty() || line[0] == 'd') continue;  // directories
    // The path is the last column, so "-rw-r--r-- root/root 512 ... ./usr/bin/bom" yields
    // "./usr/bin/bom". This relies on packaged paths having no spaces.
    files.insert(line.substr(line.rfind(' ') + 1));
  }
  // A lower bound: each of these must be there, while further files are judged only by their
  // folder in the loops below. The leading "./" is how dpkg-deb prints paths.
  const std::set<std::string> expected = {
      "./usr/bin/bom", "./usr/bin/riredoru", "./usr/lib/bom/sdl.drv", "./usr/lib/bom/term.drv",
      "./usr/lib/bom/mem.drv", "./usr/lib/bom/prnview", "./usr/share/bom/bom.hlp", "./usr/share/bom/bom.til",
      "./usr/share/bom/bom.lin", "./usr/share/bom/zovizaz.lib", "./usr/share/bom/BOM.HAN", "./usr/share/bom/BOM.UNI",
      "./usr/share/bom/HANJA.DIC", "./usr/share/bom/HANGUL.FNT", "./usr/share/bom/ENGLISH.FNT",
      "./usr/share/bom/SYMBOL.FNT", "./usr/share/man/man1/bom.1.gz", "./usr/share/man/man1/riredoru.1.gz",
      "./usr/share/applications/bom.desktop", "./usr/share/icons/hicolor/scalable/apps/bom.svg"};
  for (const std::string& file : expected) EXPECT_TRUE(files.count(file)) << file;
  // Nothing else than the layout's own places (no test programs, no build files).
  for (const std::string& file : files) {
    const bool placed = file.rfind("./usr/bin/", 0) == 0 || file.rfind("./usr/lib/bom/", 0) == 0 ||
                        file.rfind("./usr/share/bom/", 0) == 0 || file.rfind("./usr/share/man/man1/", 0) == 0 ||
                        file.rfind("./usr/share/applications/", 0) == 0 || file.rfind("./usr/share/icons/", 0) == 0;
    EXPECT_TRUE(placed) << file;
  }
  // On the PATH only the two programs a user runs.
  for (const std::string& file : files) {
    const bool on_path = file.rfind("./usr/bin/", 0) == 0;
    EXPECT_TRUE(!on_path || file == "./usr/bin/bom" || file == "./usr/bin/riredoru") << file;
  }
}

TEST(DebianPackage, UnpackedIntoAThrowawayRootTheEditorRunsAsANewUserWould) {
  const std::string deb = package_file();
  ASSERT_FALSE(deb.empty());
  TempDir root;
  // -x only extracts the files. It registers nothing with dpkg and runs no maintainer scripts, so
  // the test needs no root rights.
  ASSERT_EQ(run_command("dpkg-deb -x " + quoted(deb) + " " + quoted(root.path())).status, 0);
  // Taken after unpacking and before the first run, so any difference at the end comes from the
  // programs.
  const std::string before = tree_listing(root.path());

  InstalledRun run(root.path());
  const Finished version = run_to_end(run.launch("bom", {"--version"}));
  EXPECT_EQ(version.ending.status, 0);
  EXPECT_NE(version.out.find("Layout: installed"), std::string::npos) << version.out;

  // "second" on the second line is the text the terminal run waits for, and "from the package" is
  // what the headless run looks for later.
  run.home().write("notes.txt", "from the package\r\nsecond\r\n\x1a");
  int status = -1;
  const std::string out = run.first_start_on_terminal("notes.txt", "second", &status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("First start: BOM wrote its settings to " + run.config_dir() + "/bom.cnf"), std::string::npos)
      << out;
  // And headless, reading the same settings and recent list.
  ASSERT_EQ(run_to_end(run.launch("riredoru", {"--driver", "mem"})).ending.status, 0);
  // No document is named here, so the text found on the screen below can only come through the
  // recent list the first start left behind.
  const Finished second = run_to_end(run.editor_with_script(QUIT_KEYS));
  EXPECT_EQ(second.ending.status, 0) << second.out << second.err;
  EXPECT_NE(run.screen_text().find("from the package"), std::string::npos) << run.screen_text();
  EXPECT_TRUE(fs::exists(run.config_dir() + "/bom.pik"));
  EXPECT_EQ(before, tree_listing(root.path())) << "something was written under the prefix";

  // The man page the package carries reads cleanly.
  const CommandOutput page = run_command("zcat " + quoted(root / "usr/share/man/man1/bom.1.gz") + " | groff -man -ww -Tutf8 -z");
  // -z suppresses the formatted page and -ww turns on all warnings, so whatever text remains is a
  // complaint. The status is that of groff, the last command of the pipe.
  EXPECT_EQ(page.status, 0);
  EXPECT_EQ(page.text, "");
}

struct ManPage {
  const char* name;
  const char* must_say;  // a line a reader looks for
};

class ManPageTest : public ::testing::TestWithParam<ManPage> {};

TEST_P(ManPageTest, FormatsWithoutWarningsAndNamesTheFiles) {
  // BOM_SOURCE_DIR is joined without a slash and so must end in one, while BOM_INSTALL_ROOT gets
  // its slash from the string that follows it.
  const std::string source = std::string(BOM_SOURCE_DIR) + "packaging/" + GetParam().name + ".1";
  const CommandOutput groff = run_command("groff -man -ww -Tutf8 -z " + quoted(source));
  EXPECT_EQ(groff.status, 0);
  EXPECT_EQ(groff.text, "") << "groff warnings for " << source;
  // A fixed width keeps the line breaks independent of the terminal running the test, since a
  // must_say text split over two lines would not be found.
  const CommandOutput man = run_command("MANWIDTH=80 man -l " + quoted(source));
  EXPECT_EQ(man.status, 0) << man.text;
  for (const char* section : {"SYNOPSIS", "ENVIRONMENT", "FILES", "EXIT STATUS"})
    EXPECT_NE(man.text.find(section), std::string::npos) << section;
  EXPECT_NE(man.text.find(GetParam().must_say), std::string::npos) << man.text;
  // The installed page is the same text.
  const std::string installed = std::string(BOM_INSTALL_ROOT) + "/usr/share/man/man1/" + GetParam().name + ".1.gz";
  // cmp compares the unpacked bytes with the source and exits with 0 only when they are identical.
  EXPECT_EQ(run_command("zcat " + quoted(installed) + " | cmp - " + quoted(source)).status, 0);
}

// The last argument names each case after its page instead of its index. GoogleTest accepts only
// letters, digits and underscores there, so a page name with a hyphen would need converting.
INSTANTIATE_TEST_SUITE_P(Pages, ManPageTest,
                         ::testing::Values(ManPage{"bom", "$XDG_CONFIG_HOME/bom/bom.cnf"},
                                           ManPage{"riredoru", "$XDG_CONFIG_HOME/bom/driver"}),
                         [](const ::testing::TestParamInfo<ManPage>& info) { return std::string(info.param.name); });

TEST(DesktopEntry, ValidatesAndOpensFilesInTheWindow) {
  for (const std::string& file : {std::string(BOM_SOURCE_DIR) + "packaging/bom.desktop",
                                  std::string(BOM_INSTALL_ROOT) + "/usr/share/applications/bom.desktop"}) {
    const CommandOutput check = run_command("desktop-file-validate " + quoted(file));
    EXPECT_EQ(check.status, 0) << check.text;
    EXPECT_EQ(check.text, "") << file;
  }
  std::ifstream in(std::string(BOM_SOURCE_DIR) + "packaging/bom.desktop");
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  const std::string entry((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The leading newline ties each key to the start of a line, so "GenericName=" cannot pass for
  // "Name=". Where a newline also ends the text, the whole value must match.
  for (const char* line : {"\nExec=bom %f\n", "\nMimeType=text/plain;\n", "\nName[ko]=", "\nName=", "\nIcon=bom\n"})
    EXPECT_NE(entry.find(line), std::string::npos) << line;
  EXPECT_TRUE(fs::exists(std::string(BOM_INSTALL_ROOT) + "/usr/share/icons/hicolor/scalable/apps/bom.svg"));
}

}  // namespace
}  // namespace bom::test
