#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "config/config_file.h"
#include "temp_dir.h"

namespace bom {
namespace {

std::uint16_t word_at(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

void put_word(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint16_t value) {
  bytes[offset] = static_cast<std::uint8_t>(value & 0xFF);
  bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

// A plausible configuration as the setup program leaves it.
std::vector<std::uint8_t> setup_image() {
  std::vector<std::uint8_t> bytes(CONFIG_FILE_SIZE, 0);
  put_word(bytes, 0, 1);
  put_word(bytes, 4, 0x1234);  // reserved words the editor only carries
  put_word(bytes, 19, 0x5678);
  put_word(bytes, 127, 1000);
  put_word(bytes, 129, 1000);
  put_word(bytes, 131, 1000);
  put_word(bytes, 133, 3);
  put_word(bytes, 135, 13);
  put_word(bytes, 137, 4);
  put_word(bytes, 139, 75);
  put_word(bytes, 141, 2);
  put_word(bytes, 155, 2);
  put_word(bytes, 658, 1);
  put_word(bytes, 660, 1);
  put_word(bytes, 7320, 66);
  put_word(bytes, 7322, 1);
  put_word(bytes, 7324, 66);
  return bytes;
}

// The Options dialog takes any negative first-line indentation; formatting
// starts such a first line at column 1. The value must survive a restart
// as it was set, so that it still counts from a left margin moved later.
TEST(ConfigRoundTrip, ANegativeIndentBeyondTheLeftMarginIsKept) {
  TempDir dir;
  std::vector<std::uint8_t> bytes = setup_image();
  put_word(bytes, 137, 10);
  put_word(bytes, 141, static_cast<std::uint16_t>(-20));
  write_bytes(dir.file("bom.cnf"), bytes);

  ConfigFile config;
  ASSERT_EQ(config.load_configuration(dir.path()), 1);
  EXPECT_EQ(config.settings.first_line_indent, -20);

  config.settings.left_margin = 30;
  ASSERT_EQ(config.save_configuration(dir.path()), 1);
  ConfigFile again;
  ASSERT_EQ(again.load_configuration(dir.path()), 1);
  EXPECT_EQ(again.settings.left_margin, 30);
  EXPECT_EQ(again.settings.first_line_indent, -20);
}

// Shortening the sheet in the print dialog leaves a first or last print
// line beyond it (the dialog checks those only when they are typed). Saving
// then must still carry the reserved words through unchanged.
TEST(ConfigRoundTrip, ReservedWordsSurviveASaveOfSettingsThatDoNotReadBack) {
  TempDir dir;
  const std::vector<std::uint8_t> original = setup_image();
  write_bytes(dir.file("bom.cnf"), original);
  ConfigFile config;
  ASSERT_EQ(config.load_configuration(dir.path()), 1);
  config.settings.first_print_line = 60;
  config.settings.paper_lines = 50;
  ASSERT_EQ(config.save_configuration(dir.path()), 1);

  const std::vector<std::uint8_t> saved = read_bytes(dir.file("bom.cnf"));
  ASSERT_EQ(saved.size(), CONFIG_FILE_SIZE);
  for (std::size_t offset : {4u, 19u, 133u, 135u}) {
    EXPECT_EQ(word_at(saved, offset), word_at(original, offset)) << "reserved word at " << offset;
  }
  EXPECT_EQ(word_at(saved, 7320), 50);
  EXPECT_EQ(word_at(saved, 7322), 60) << "the value the user set is what is written";
  EXPECT_EQ(word_at(saved, 7324), 66);
}

}  // namespace
}  // namespace bom
