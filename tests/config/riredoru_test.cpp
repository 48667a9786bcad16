/*
 * Runs the built setup program through the shell, as a user would, and judges it by its exit
 * status, its printed text and the files it leaves. Nearly all runs are pointed at a fresh
 * temporary directory with --dir; the plain --help and --version runs are not. The resulting
 * bom.cnf is checked both as raw bytes and through ConfigFile, so the writer here and the editor's
 * reader have to agree. Status 0 means done, 1 that an existing configuration was left alone, and
 * 2 that the options were bad.
 */
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "config/config_file.h"
#include "temp_dir.h"

namespace bom {
namespace {

// The output holds standard output and standard error together. A status of -1 marks a command
// that did not end by exiting; no real exit code, 0 to 255, can be mistaken for it.
struct RunResult {
  int status;
  std::string output;
};

// Runs the built setup program with the arguments (already quoted as needed).
RunResult riredoru(const TempDir& dir, const std::string& args) {
  std::string log = dir.file("riredoru.log");
  // BOM_PROG_DIR has to end in a slash, as the program's name is added to it directly. The
  // arguments reach the shell unquoted, so that one string can hold several options.
  std::string command = std::string("'") + BOM_PROG_DIR + "riredoru' " + args + " >'" + log + "' 2>&1";
  int raw = std::system(command.c_str());
  std::vector<std::uint8_t> out = read_bytes(log);
  // The log lies in the directory under test, so it is removed before the caller looks at what the
  // program left there.
  std::filesystem::remove(log);
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, std::string(out.begin(), out.end())};
}

// The quotes keep a temporary path with spaces in it as one shell argument.
std::string in(const TempDir& dir) { return "--dir '" + dir.path() + "'"; }

// Words are stored low byte first: the bytes 0D 00 read as 13.
std::uint16_t word_at(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

TEST(Riredoru, WritesTheInitialConfiguration) {
  TempDir dir;
  RunResult run = riredoru(dir, in(dir));
  ASSERT_EQ(run.status, 0) << run.output;
  std::vector<std::uint8_t> bytes = read_bytes(dir.file("bom.cnf"));
  ASSERT_EQ(bytes.size(), CONFIG_FILE_SIZE);

  ConfigFile config;
  ASSERT_EQ(config.load_configuration(dir.path()), 1);
  const Settings& s = config.settings;
  EXPECT_EQ(s.insert_mode, 1);
  EXPECT_EQ(s.auto_indent, 1);
  EXPECT_EQ(text_of(s.hangul_font_file), "HANGUL.FNT");
  EXPECT_EQ(text_of(s.english_font_file), "ENGLISH.FNT");
  EXPECT_EQ(text_of(s.symbol_font_file), "SYMBOL.FNT");
  EXPECT_EQ(text_of(s.default_extensions), "");
  EXPECT_EQ(s.area_max_lines, (std::array<std::uint16_t, 3>{65000, 16000, 16000}));
  // These two words are read from the raw bytes, since the settings do not bring them back: the
  // image built from the settings below has zeros there.
  EXPECT_EQ(word_at(bytes, 133), 3);
  EXPECT_EQ(word_at(bytes, 135), 13);
  EXPECT_EQ(s.left_margin, 4);
  EXPECT_EQ(s.right_margin, 75);
  EXPECT_EQ(s.first_line_indent, 2);
  EXPECT_EQ(s.format_unit, 0);
  EXPECT_EQ(s.auto_load_last, 1);
  EXPECT_EQ(s.backup_on_save, 1);
  EXPECT_EQ(s.save_before_shell, 0);
  EXPECT_EQ(s.line_protect, 0);
  EXPECT_EQ(s.print_mode, 0);
  EXPECT_EQ(s.keyboard_layout, 2);
  EXPECT_EQ(s.quick_update, 1);
  EXPECT_EQ(s.file_code, 0);
  EXPECT_EQ(s.length_limit, 0);
  EXPECT_EQ(s.print_left_col, 1);
  EXPECT_EQ(s.printer_port, 1);
  EXPECT_EQ(s.line_spacing, 0);
  EXPECT_EQ(s.paper_lines, 66);
  EXPECT_EQ(s.first_print_line, 1);
  EXPECT_EQ(s.last_print_line, 66);
  EXPECT_EQ(s.line_gap, 0);
  for (const MacroSlot& m : s.macros) EXPECT_EQ(m.words[0], 0);
  // Every value is one the editor takes as it stands.
  EXPECT_EQ(image_from_settings(s), [&] {
    // The expected image is the file itself with the words at 133 and 135 blanked. Clearing one
    // byte of each is enough: 3 and 13 fit in the low byte, and the high bytes are zero already.
    // Should the setup program write a value that the editor corrects on loading, the two images
    // would differ.
    ConfigImage image;
    std::copy(bytes.begin(), bytes.end(), image.begin());
    image[133] = image[135] = 0;
    return image;
  }());

  // A load followed by a save has to give the same file, including the two words that were blanked
  // for the comparison above.
  ASSERT_EQ(config.save_configuration(dir.path()), 1);
  EXPECT_EQ(read_bytes(dir.file("bom.cnf")), bytes);
}

TEST(Riredoru, TakesTheUsersChoices) {
  TempDir dir;
  // Both ways of giving a value are covered, after a space and after "=". The keyboard and the
  // line counts differ from the defaults, so an option that is ignored shows up.
  RunResult run = riredoru(dir, in(dir) + " --keyboard 3 --code=wansung --lines 100,200,300 --hangul-font H.FNT"
                                    " --english-font E.FNT --symbol-font S.FNT");
  ASSERT_EQ(run.status, 0) << run.output;
  ConfigFile config;
  ASSERT_EQ(config.load_configuration(dir.path()), 1);
  EXPECT_EQ(config.settings.keyboard_layout, 3);
  EXPECT_EQ(config.settings.file_code, 1);
  EXPECT_EQ(config.settings.area_max_lines, (std::array<std::uint16_t, 3>{100, 200, 300}));
  EXPECT_EQ(text_of(config.settings.hangul_font_file), "H.FNT");
  EXPECT_EQ(text_of(config.settings.english_font_file), "E.FNT");
  EXPECT_EQ(text_of(config.settings.symbol_font_file), "S.FNT");
}

TEST(Riredoru, TakesUtf8AndCp949AsTheCode) {
  for (const auto& [name, value] : {std::pair{"utf8", 2}, std::pair{"cp949", 3}}) {
    TempDir dir;
    RunResult run = riredoru(dir, in(dir) + " --code " + name);
    ASSERT_EQ(run.status, 0) << run.output;
    ConfigFile config;
    ASSERT_EQ(config.load_configuration(dir.path()), 1);
    EXPECT_EQ(config.settings.file_code, value) << name;
  }
}

TEST(Riredoru, RefusesToOverwriteUnlessForced) {
  TempDir dir;
  // Three bytes are no valid configuration, yet they are protected too: the file's presence
  // counts, not its contents.
  write_bytes(dir.file("bom.cnf"), {1, 2, 3});
  RunResult run = riredoru(dir, in(dir));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("--force"), std::string::npos) << run.output;
  EXPECT_EQ(read_bytes(dir.file("bom.cnf")), (std::vector<std::uint8_t>{1, 2, 3}));

  // Choosing a setting is not taken as consent to overwrite; only --force is.
  run = riredoru(dir, in(dir) + " --keyboard 3");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(read_bytes(dir.file("bom.cnf")).size(), 3u);

  run = riredoru(dir, in(dir) + " --force");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(read_bytes(dir.file("bom.cnf")).size(), CONFIG_FILE_SIZE);
}

// Each row breaks one rule: a number or name outside the accepted set, too few line counts, a
// count of 0 or one above 65000, a count that is no number, a font or driver name with a path in
// it, a font name of 13 characters, an unknown option, an option without its value, and an
// argument that belongs to no option. The options are thus checked before anything is written.
TEST(Riredoru, BadOptionsExitWithStatusTwoAndWriteNothing) {
  const char* bad[] = {"--keyboard 4", "--code euc", "--lines 1,2", "--lines 0,5,5", "--lines 65001,1,1",
                       "--lines 1,2,x", "--hangul-font ../evil", "--hangul-font ABCDEFGHIJKLM",
                       "--driver ../sdl", "--bogus", "--keyboard", "stray"};
  for (const char* args : bad) {
    TempDir dir;
    RunResult run = riredoru(dir, in(dir) + " " + args);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_NE(run.output.find("riredoru: "), std::string::npos) << args;
    EXPECT_FALSE(std::filesystem::exists(dir.file("bom.cnf"))) << args;
  }
}

TEST(Riredoru, InstallsTheChosenDriver) {
  TempDir dir;
  write_bytes(dir.file("term.drv"), {'d', 'r', 'v'});
  RunResult run = riredoru(dir, in(dir) + " --driver term");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(read_bytes(dir.file("ruzodera.drv")), (std::vector<std::uint8_t>{'d', 'r', 'v'}));
  EXPECT_EQ(read_bytes(dir.file("bom.cnf")).size(), CONFIG_FILE_SIZE) << "no configuration yet: defaults written";

  // With a configuration in place the driver alone is installed.
  write_bytes(dir.file("bom.cnf"), {7});
  write_bytes(dir.file("mem.drv"), {'m'});
  run = riredoru(dir, in(dir) + " --driver mem");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(read_bytes(dir.file("ruzodera.drv")), (std::vector<std::uint8_t>{'m'}));
  EXPECT_EQ(read_bytes(dir.file("bom.cnf")), (std::vector<std::uint8_t>{7}));

  run = riredoru(dir, in(dir) + " --driver sdl");
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.output.find("sdl.drv not found"), std::string::npos) << run.output;
  // A driver file that cannot be found must leave the one installed before in place, or the editor
  // would have no driver to start with.
  EXPECT_EQ(read_bytes(dir.file("ruzodera.drv")), (std::vector<std::uint8_t>{'m'}));
}

// An editor running with the installed driver has it mapped: installing
// another one must not rewrite that file under it.
TEST(Riredoru, InstallingADriverLeavesTheOldFileToWhoeverHasItOpen) {
  TempDir dir;
  write_bytes(dir.file("mem.drv"), {'m', 'e', 'm'});
  write_bytes(dir.file("term.drv"), {'t'});
  ASSERT_EQ(riredoru(dir, in(dir) + " --driver mem").status, 0);
  // Opened before the second installation but read only after it. An open file goes on reading the
  // old contents when a new file is put in its place by name; if the same file were rewritten, the
  // stream would give "t" instead of "mem".
  std::ifstream running(dir.file("ruzodera.drv"), std::ios::binary);
  ASSERT_EQ(riredoru(dir, in(dir) + " --driver term").status, 0);
  const std::string seen((std::istreambuf_iterator<char>(running)), std::istreambuf_iterator<char>());
  EXPECT_EQ(seen, "mem");
  EXPECT_EQ(read_bytes(dir.file("ruzodera.drv")), (std::vector<std::uint8_t>{'t'}));
  // The trailing dot in the search text lets the installed ruzodera.drv itself pass and catches a
  // temporary copy named after it with something added.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    EXPECT_EQ(entry.path().filename().string().find("ruzodera.drv."), std::string::npos) << "left behind";
}

TEST(Riredoru, HelpNamesEveryOption) {
  TempDir dir;
  RunResult run = riredoru(dir, "--help");
  EXPECT_EQ(run.status, 0);
  for (const char* option : {"--dir", "--keyboard", "--code", "--lines", "--hangul-font", "--english-font",
                             "--symbol-font", "--driver", "--force", "--version"}) {
    EXPECT_NE(run.output.find(option), std::string::npos) << option;
  }
}

TEST(Riredoru, HelpAndVersionSayWhereTheFilesAreAsTheEditorDoes) {
  TempDir dir;
  const std::string prog_dir = BOM_PROG_DIR;
  // In the last entry --dir comes after --help, so the help text has to wait until all the
  // arguments are read.
  for (const std::string& args : {std::string("--help"), std::string("--version"), "--help " + in(dir)}) {
    RunResult run = riredoru(dir, args);
    EXPECT_EQ(run.status, 0) << args;
    // BOM_PROG_DIR already ends in a slash, while the path of a TempDir does not.
    const std::string where = args.find("--dir") != std::string::npos ? dir.path() + "/" : prog_dir;
    EXPECT_NE(run.output.find("Layout: portable, everything in the program directory " + where + "\n"),
              std::string::npos)
        << args << "\n" << run.output;
    EXPECT_NE(run.output.find("Configuration: " + where + "bom.cnf\n"), std::string::npos) << run.output;
  }
  // rfind with position 0 can match only at the start, so this asks for the version text as the
  // first line of the output.
  EXPECT_EQ(riredoru(dir, "--version").output.rfind("riredoru, the setup program of DerIvi Zuderu BOM Version 1.2-vexo\n", 0),
            0u);
  EXPECT_FALSE(std::filesystem::exists(dir.file("bom.cnf")));
}

}  // namespace
}  // namespace bom
