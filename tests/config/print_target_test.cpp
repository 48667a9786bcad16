// The print target kept beside bom.cnf: what it holds, that saving it
// leaves bom.cnf's bytes as they were, and what a damaged or planted file
// gives.
#include "config/print_target.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "config/config_file.h"
#include "temp_dir.h"

namespace bom {
namespace {

// Binary mode keeps the bytes exactly as they are on disk. A file that cannot be opened gives an
// empty string, not an error.
std::string read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PrintTarget, TextRoundTripsAndUnknownLinesArePassedOver) {
  const PrintTarget cases[] = {
      {},
      {PrintOutput::kPdf, "C:\\DOCS\\\xC7\xD1.PDF", true},
      {PrintOutput::kCups, "", false},
      {PrintOutput::kCups, "office=2", true},
  };
  for (const PrintTarget& target : cases) EXPECT_EQ(print_target_from_text(print_target_text(target)), target);
  // An unknown key or a line without "=" is skipped, and an unknown value (output=fax) leaves the
  // default kPort. Neither stops the reading: paper and name, which come after the bad lines, are
  // still taken.
  const PrintTarget odd = print_target_from_text("junk\noutput=fax\npaper=a4\ncolour=red\nname=q\n");
  EXPECT_EQ(odd.output, PrintOutput::kPort);
  EXPECT_TRUE(odd.a4);
  EXPECT_EQ(odd.name, "q");
}

TEST(PrintTarget, SavedBesideBomCnfWhoseBytesStayAsTheyWere) {
  TempDir dir;
  ConfigFile config;
  ASSERT_EQ(config.save_configuration(dir.path()), 1);
  EXPECT_FALSE(std::filesystem::exists(dir.path() + "/bom.prt")) << "nothing chosen, no file";
  // Taken before a target is chosen, so that the comparison after the second save shows the choice
  // went into bom.prt alone.
  const std::string cnf = read_all(dir.path() + "/bom.cnf");
  config.print_target = {PrintOutput::kCups, "office", true};
  ASSERT_EQ(config.save_configuration(dir.path()), 1);
  EXPECT_EQ(read_all(dir.path() + "/bom.cnf"), cnf);
  EXPECT_EQ(read_all(dir.path() + "/bom.prt"), "output=cups\nname=office\npaper=a4\n");
  ConfigFile again;
  ASSERT_EQ(again.load_configuration(dir.path()), 1);
  EXPECT_EQ(again.print_target, config.print_target);
  // Back to the defaults: the file stays, saying so.
  again.print_target = {};
  // With no bom.prt a save of the defaults writes none, but here one exists. Were it left alone,
  // the load below would still give the target named office.
  ASSERT_EQ(again.save_configuration(dir.path()), 1);
  EXPECT_EQ(load_print_target(dir.path()), PrintTarget{});
}

TEST(PrintTarget, ALinkOrSomethingElseInItsPlaceGivesTheDefaults) {
  TempDir dir;
  std::ofstream(dir.path() + "/elsewhere") << "output=pdf\nname=/tmp/x.pdf\n";
  // The linked file holds valid text with output=pdf, so the defaults can only come from not
  // taking what lies behind the link.
  ASSERT_EQ(symlink((dir.path() + "/elsewhere").c_str(), (dir.path() + "/bom.prt").c_str()), 0);
  EXPECT_EQ(load_print_target(dir.path()), PrintTarget{});
  std::filesystem::remove(dir.path() + "/bom.prt");
  std::filesystem::create_directory(dir.path() + "/bom.prt");
  EXPECT_EQ(load_print_target(dir.path()), PrintTarget{});
}

}  // namespace
}  // namespace bom
