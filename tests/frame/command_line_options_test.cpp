// The editor's options as a user meets them in the program directory:
// --help and --version print and end with 0 (without needing a configuration),
// an unknown option prints the usage and ends with 2.
#include <gtest/gtest.h>

#include "frame/program_dir.h"

namespace bom::test {
namespace {

// The configuration is removed before either run, so both options have to answer without it.
// Expected paths are built from this run's own directory, with file names joined straight onto
// program_dir.
TEST(CommandLineOptionsTest, HelpAndVersionSayWhereThePortableEditorReadsFrom) {
  ProgramDir dir;
  ASSERT_TRUE(dir.ok()) << dir.error();
  dir.remove("bom.cnf");  // asking needs no configuration
  const std::string program_dir = dir.path("");
  const Finished help = run_to_end(dir.launch({"--help"}));
  EXPECT_TRUE(help.ending.exited);
  EXPECT_EQ(help.ending.status, 0);
  // Searching backwards from position 0 can match only at the very start, so this tests a prefix;
  // any other text gives npos.
  EXPECT_EQ(help.out.rfind("Usage: bom [DOCUMENT]\n", 0), 0u) << help.out;
  // The bare names are wrapped in std::string because a braced list in a range-for needs one
  // element type throughout.
  for (const std::string& line :
       {"Layout: portable, everything in the program directory " + program_dir + "\n",
        "Configuration: " + program_dir + "bom.cnf\n", "Screen driver: mem (installed as " + program_dir + "ruzodera.drv)\n",
        std::string("BOM_PC_HEAP_KB"), std::string("BOM_PC_LPT1"), std::string("COMSPEC"),
        std::string("XDG_CONFIG_HOME"), std::string("Exit status:")})
    EXPECT_NE(help.out.find(line), std::string::npos) << line << "\n" << help.out;
  EXPECT_EQ(help.err, "");

  const Finished version = run_to_end(dir.launch({"--version"}));
  EXPECT_EQ(version.ending.status, 0);
  EXPECT_EQ(version.out.rfind(BANNER_LINE, 0), 0u) << version.out;
  EXPECT_NE(version.out.find("Configuration: " + program_dir + "bom.cnf\n"), std::string::npos) << version.out;
  // Neither run may have written a configuration in place of the removed one.
  EXPECT_FALSE(std::filesystem::exists(dir.path("bom.cnf")));
}

TEST(CommandLineOptionsTest, AnUnknownOptionPrintsTheUsageAndEndsWithTwo) {
  ProgramDir dir;
  ASSERT_TRUE(dir.ok()) << dir.error();
  // Covers a long option, a short one, and a known option with a value attached: --help=me must be
  // refused whole, not taken as --help. The document name that follows must not rescue the command
  // line.
  for (const char* option : {"--bogus", "-x", "--help=me"}) {
    const Finished done = run_to_end(dir.launch({option, "notes.txt"}));
    EXPECT_TRUE(done.ending.exited) << option;
    EXPECT_EQ(done.ending.status, 2) << option;
    EXPECT_EQ(done.err.rfind(std::string("bom: unknown option '") + option + "'\n", 0), 0u) << done.err;
    EXPECT_NE(done.err.find("Usage: bom [DOCUMENT]"), std::string::npos) << done.err;
    EXPECT_EQ(done.out, "");
  }
}

}  // namespace
}  // namespace bom::test
