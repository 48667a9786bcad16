// Saving bom.cnf goes through a temporary file and a rename: the old file
// survives a failed save, a link keeps pointing at the saved file, and the
// permission bits stay.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "config/config_file.h"
#include "config/config_io.h"
#include "temp_dir.h"

namespace bom {
namespace {

// mt19937's sequence is fixed by the standard, so a seed names the same image on every run. The
// settings in it are arbitrary, which is why a test that changes one works from the value it
// loaded.
std::vector<std::uint8_t> some_image(unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<std::uint8_t> bytes(CONFIG_FILE_SIZE);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(rng());
  return bytes;
}

// Counts entries of any kind without going into subdirectories, so a directory counts as one
// whatever it holds.
std::size_t files_in(const std::string& dir) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir)) ++n;
  return n;
}

TEST(ConfigSafeSave, ReplacesTheFileAndLeavesNoTemporaryFile) {
  TempDir dir;
  write_bytes(dir.file("bom.cnf"), some_image(4));
  // 0640 is neither the usual 0644 of a new file nor the 0600 mkstemp gives, so finding it after
  // the save means it was carried over.
  chmod(dir.file("bom.cnf").c_str(), 0640);
  ConfigFile config;
  ASSERT_EQ(config.load_configuration(dir.path()), 1);
  // The random image may already hold 3; 2 is taken then, so the saved value always differs from
  // the loaded one.
  config.settings.keyboard_layout = config.settings.keyboard_layout == 3 ? 2 : 3;
  ASSERT_EQ(config.save_configuration(dir.path()), 1);
  EXPECT_EQ(files_in(dir.path()), 1u);
  struct stat st {};
  ASSERT_EQ(stat(dir.file("bom.cnf").c_str(), &st), 0);
  // The mask drops the file type bits, which stat returns in the same field.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  ConfigFile again;
  ASSERT_EQ(again.load_configuration(dir.path()), 1);
  EXPECT_EQ(again.settings.keyboard_layout, config.settings.keyboard_layout);
}

TEST(ConfigSafeSave, ALinkIsKeptAndTheFileItNamesReplaced) {
  TempDir dir;
  std::filesystem::create_directory(dir.file("real"));
  write_bytes(dir.file("real/bom.cnf"), some_image(5));
  std::filesystem::create_directory(dir.file("prog"));
  std::filesystem::create_symlink(dir.file("real/bom.cnf"), dir.file("prog/bom.cnf"));
  ConfigFile config;
  ASSERT_EQ(config.load_configuration(dir.file("prog")), 1);
  config.settings.file_code = 1;
  ASSERT_EQ(config.save_configuration(dir.file("prog")), 1);
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("prog/bom.cnf")));
  // Reads the byte through the real path and not the link, so it shows where the save went.
  EXPECT_EQ(read_bytes(dir.file("real/bom.cnf"))[654], 1);
}

TEST(ConfigSafeSave, AFailedSaveKeepsTheOldFileAndSaysWhy) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only directories";
  TempDir dir;
  const std::vector<std::uint8_t> original = some_image(6);
  write_bytes(dir.file("bom.cnf"), original);
  ConfigFile config;
  ASSERT_EQ(config.load_configuration(dir.path()), 1);
  // Steps to another value within 0 to 9; 9 wraps to 0.
  config.settings.print_mode = (config.settings.print_mode + 1) % 10;
  // Without write permission no entry can be created or renamed here, but bom.cnf itself stays
  // writable. The EACCES below therefore comes from the temporary file; writing in place would
  // have succeeded.
  chmod(dir.path().c_str(), 0500);
  int error = 0;
  EXPECT_EQ(config.save_configuration(dir.path(), &error), 0);
  // Given back before the checks, because TempDir must be able to delete the entries when the test
  // ends.
  chmod(dir.path().c_str(), 0700);
  EXPECT_EQ(error, EACCES);
  EXPECT_EQ(read_bytes(dir.file("bom.cnf")), original);
  EXPECT_EQ(files_in(dir.path()), 1u);
}

TEST(ConfigSafeSave, ARenameThatFailsLeavesNoTemporaryFile) {
  TempDir dir;
  // A directory that is not empty holds the target name, so a file cannot be renamed onto it. The
  // failure then comes at the last step, when a temporary file may already exist.
  std::filesystem::create_directory(dir.file("bom.cnf"));
  write_bytes(dir.file("bom.cnf/inside"), {1, 2, 3});
  int error = 0;
  EXPECT_FALSE(write_file_safely(dir.file("bom.cnf"), some_image(8), &error));
  EXPECT_NE(error, 0);
  // The one entry is the directory bom.cnf itself.
  EXPECT_EQ(files_in(dir.path()), 1u);
  EXPECT_EQ(read_bytes(dir.file("bom.cnf/inside")), (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST(ConfigSafeSave, WritesANewFileWhereNoneWas) {
  TempDir dir;
  const std::vector<std::uint8_t> bytes = some_image(7);
  ASSERT_TRUE(write_file_safely(dir.file("new.cnf"), bytes));
  EXPECT_EQ(read_bytes(dir.file("new.cnf")), bytes);
}

}  // namespace
}  // namespace bom
