/*
 * Checks how the configuration file bom.cnf turns into Settings and back. Two routes are covered:
 * ConfigFile loads and saves a file in a fresh temporary directory, while settings_from_image and
 * image_from_settings work on the bytes in memory. The tests hold the byte offsets as plain
 * numbers, so a shift in the layout shows up as a failure here. The saving tests need a successful
 * load first, since they compare the saved file with the bytes that were loaded.
 */
#include "config/config_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "temp_dir.h"

namespace bom {
namespace {

// The generator is seeded explicitly, so a failing seed gives the same bytes on every run. Each
// byte keeps the low eight bits of one draw.
std::vector<std::uint8_t> random_image(unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<std::uint8_t> bytes(CONFIG_FILE_SIZE);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(rng());
  return bytes;
}

// Words are stored low byte first: 0x3920 becomes 0x20, then 0x39. Writing byte by byte also
// allows odd offsets such as 127. The caller must keep offset + 1 inside the vector.
void put_word(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint16_t value) {
  bytes[offset] = static_cast<std::uint8_t>(value & 0xFF);
  bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

// Each field must start exactly where the one before it ended, so a gap, an overlap or a field out
// of order stops the test at the first wrong offset. The final sum catches a missing tail.
TEST(ConfigFields, CoverTheImageInOrderWithoutGaps) {
  std::size_t next = 0;
  for (const ConfigField& field : config_fields()) {
    ASSERT_EQ(field.offset, next);
    next += field.size;
  }
  EXPECT_EQ(next, CONFIG_FILE_SIZE);
}

TEST(LoadConfiguration, OnlyAFileOfExactly10682BytesIsTaken) {
  TempDir dir;
  ConfigFile config;
  EXPECT_EQ(config.load_configuration(dir.path()), 0) << "missing";
  // The sizes are empty, one byte short and one byte long. The same ConfigFile serves all the
  // refused loads, so comparing it with Settings{} proves that none of them left anything behind.
  for (std::size_t size : {std::size_t{0}, CONFIG_FILE_SIZE - 1, CONFIG_FILE_SIZE + 1}) {
    write_bytes(dir.file("bom.cnf"), std::vector<std::uint8_t>(size, 1));
    EXPECT_EQ(config.load_configuration(dir.path()), 0) << size;
    EXPECT_EQ(config.settings, Settings{}) << "a refused file changes nothing";
  }
  write_bytes(dir.file("bom.cnf"), std::vector<std::uint8_t>(CONFIG_FILE_SIZE, 1));
  // The directory is given with a trailing slash here and without one above; both must find the
  // file. With every byte 1, the word at offset 0 is 0x0101, or 257, and insert_mode must still
  // come out as 1.
  EXPECT_EQ(config.load_configuration(dir.path() + "/"), 1);
  EXPECT_EQ(config.settings.insert_mode, 1);
}

// Loading replaces out-of-range values with working ones, yet saving without a change must give
// back the original bytes. The settings alone therefore cannot be the source of the saved file:
// what was read has to survive beside them.
TEST(SaveConfiguration, WritesBackExactlyWhatWasRead) {
  // Random bytes: reserved fields, out-of-range values, unterminated names.
  for (unsigned seed : {1u, 2u, 3u}) {
    TempDir dir;
    std::vector<std::uint8_t> original = random_image(seed);
    write_bytes(dir.file("bom.cnf"), original);
    ConfigFile config;
    ASSERT_EQ(config.load_configuration(dir.path()), 1);
    ASSERT_EQ(config.save_configuration(dir.path()), 1);
    EXPECT_EQ(read_bytes(dir.file("bom.cnf")), original) << seed;
  }
}

TEST(SaveConfiguration, AChangedSettingIsWrittenAndTheRestKept) {
  TempDir dir;
  std::vector<std::uint8_t> original = random_image(9);
  write_bytes(dir.file("bom.cnf"), original);
  ConfigFile config;
  ASSERT_EQ(config.load_configuration(dir.path()), 1);
  config.settings.print_mode = 7;
  config.settings.macros[3].words[0] = 2;
  config.settings.macros[3].words[1] = 0x1E61;
  config.settings.macros[3].words[2] = 0x1C0D;
  config.settings.macros[3].shift_states[1] = 3;
  // One minus the old value differs from it whatever the random image held, so this byte is sure
  // to count as changed.
  const std::uint8_t new_mode = static_cast<std::uint8_t>(1 - config.settings.macros[3].hangul_mode);
  config.settings.macros[3].hangul_mode = new_mode;
  ASSERT_EQ(config.save_configuration(dir.path()), 1);

  std::vector<std::uint8_t> saved = read_bytes(dir.file("bom.cnf"));
  ASSERT_EQ(saved.size(), CONFIG_FILE_SIZE);
  // print_mode is a word at offset 153, so 7 is saved as the bytes 7 and 0.
  EXPECT_EQ(saved[153], 7);
  EXPECT_EQ(saved[154], 0);
  // A macro takes 256 bytes, that is 128 words, so macro 3 starts at 664 + 768 = 1432. Its
  // words[1] lies two bytes further on, low byte first.
  const std::size_t macro = 664 + 3 * 256;
  EXPECT_EQ(saved[macro], 2);
  EXPECT_EQ(saved[macro + 2], 0x61);
  EXPECT_EQ(saved[macro + 3], 0x1E);
  EXPECT_EQ(saved[7326 + 3 * 128 + 1], 3);
  EXPECT_EQ(saved[10654 + 3], new_mode);
  // The whole record of macro 3 is left out of the comparison, both its 256 bytes of words and its
  // 128 shift states, though only a few entries were set. Every other byte must match the
  // original, including those whose loaded setting was corrected.
  for (std::size_t k = 0; k < CONFIG_FILE_SIZE; ++k) {
    bool changed = (k >= 153 && k < 155) || (k >= macro && k < macro + 256) ||
                   (k >= 7326 + 3 * 128 && k < 7326 + 4 * 128) || k == 10654 + 3;
    if (!changed) {
      ASSERT_EQ(saved[k], original[k]) << "offset " << k;
    }
  }

  // A second ConfigFile reads the file afresh, so the values cannot come from the first object's
  // memory.
  ConfigFile again;
  ASSERT_EQ(again.load_configuration(dir.path()), 1);
  EXPECT_EQ(again.settings.macros[3], config.settings.macros[3]) << "a saved macro survives a restart";
  EXPECT_EQ(again.settings.print_mode, 7);
}

TEST(SettingsFromImage, EachFieldAtItsOffset) {
  // Zero filling ends the names copied below without a terminator, and leaves the unset bytes at
  // zero for the whole-image comparison at the end.
  std::vector<std::uint8_t> bytes(CONFIG_FILE_SIZE, 0);
  put_word(bytes, 0, 0);
  put_word(bytes, 2, 1);
  std::memcpy(&bytes[6], "HAN.FNT", 7);
  std::memcpy(&bytes[21], "ENG.FNT", 7);
  std::memcpy(&bytes[34], "SYM.FNT", 7);
  std::memcpy(&bytes[47], "TXT;DOC", 7);
  put_word(bytes, 127, 1000);
  put_word(bytes, 129, 2000);
  put_word(bytes, 131, 3000);
  put_word(bytes, 137, 10);
  put_word(bytes, 139, 60);
  // The indent is signed: -3 is stored as 0xFFFD and must be read back as -3, not 65533.
  put_word(bytes, 141, static_cast<std::uint16_t>(-3));
  put_word(bytes, 143, 2);
  put_word(bytes, 145, 1);
  put_word(bytes, 147, 1);
  put_word(bytes, 149, 1);
  put_word(bytes, 151, 1);
  put_word(bytes, 153, 9);
  put_word(bytes, 155, 3);
  // The last element of each array is used because a wrong stride shows most there. Command 4
  // starts at 157 + 320 = 477 and its 80 bytes end at 557, where the 19-byte titles begin.
  std::memcpy(&bytes[157 + 80 * 4], "cc %P", 5);
  std::memcpy(&bytes[557 + 19 * 4], "Compile", 7);
  put_word(bytes, 652, 2);
  put_word(bytes, 654, 1);
  put_word(bytes, 656, 1);
  put_word(bytes, 658, 300);
  put_word(bytes, 660, 2);
  put_word(bytes, 662, 10);
  // Macro 25 is the last: it starts at 7064 and ends at 7320, where paper_lines follows. Word 0
  // holds the number of keys, and the keys start at word 1.
  put_word(bytes, 664 + 25 * 256, 1);
  put_word(bytes, 664 + 25 * 256 + 2, 0x3920);
  put_word(bytes, 7320, 72);
  put_word(bytes, 7322, 3);
  put_word(bytes, 7324, 60);
  bytes[7326 + 25 * 128 + 1] = 2;
  bytes[10654 + 25] = 1;
  put_word(bytes, 10680, 200);

  ConfigImage image;
  std::copy(bytes.begin(), bytes.end(), image.begin());
  Settings s = settings_from_image(image);
  EXPECT_EQ(s.insert_mode, 0);
  EXPECT_EQ(s.auto_indent, 1);
  EXPECT_EQ(text_of(s.hangul_font_file), "HAN.FNT");
  EXPECT_EQ(text_of(s.english_font_file), "ENG.FNT");
  EXPECT_EQ(text_of(s.symbol_font_file), "SYM.FNT");
  EXPECT_EQ(text_of(s.default_extensions), "TXT;DOC");
  EXPECT_EQ(s.area_max_lines, (std::array<std::uint16_t, 3>{1000, 2000, 3000}));
  EXPECT_EQ(s.left_margin, 10);
  EXPECT_EQ(s.right_margin, 60);
  EXPECT_EQ(s.first_line_indent, -3);
  EXPECT_EQ(s.format_unit, 2);
  EXPECT_EQ(s.auto_load_last, 1);
  EXPECT_EQ(s.backup_on_save, 1);
  EXPECT_EQ(s.save_before_shell, 1);
  EXPECT_EQ(s.line_protect, 1);
  EXPECT_EQ(s.print_mode, 9);
  EXPECT_EQ(s.keyboard_layout, 3);
  EXPECT_EQ(text_of(s.user_commands[4]), "cc %P");
  EXPECT_EQ(text_of(s.user_command_titles[4]), "Compile");
  EXPECT_EQ(s.quick_update, 2);
  EXPECT_EQ(s.file_code, 1);
  EXPECT_EQ(s.length_limit, 1);
  EXPECT_EQ(s.print_left_col, 300);
  EXPECT_EQ(s.printer_port, 2);
  EXPECT_EQ(s.line_spacing, 10);
  EXPECT_EQ(s.macros[25].words[0], 1);
  EXPECT_EQ(s.macros[25].words[1], 0x3920);
  EXPECT_EQ(s.macros[25].shift_states[1], 2);
  EXPECT_EQ(s.macros[25].hangul_mode, 1);
  EXPECT_EQ(s.paper_lines, 72);
  EXPECT_EQ(s.first_print_line, 3);
  EXPECT_EQ(s.last_print_line, 60);
  EXPECT_EQ(s.line_gap, 200);
  // Everything in range comes back as it was.
  EXPECT_EQ(image_from_settings(s), image);
}

// One word to overwrite in a sound image, and the value expected after loading. Where two settings
// matter together, working packs them into one number: 4075 means left margin 4 and right margin
// 75.
struct AbsurdCase {
  const char* what;
  std::size_t offset;
  std::uint16_t value;
  std::function<int(const Settings&)> working;
  int expected;
};

TEST(SettingsFromImage, AbsurdValuesBecomeWorkingOnes) {
  // Margins and page lines are checked against each other, so they start from a consistent set;
  // with zeros there, a case could fail because of a neighbour it does not test.
  auto base = [] {
    std::vector<std::uint8_t> bytes(CONFIG_FILE_SIZE, 0);
    put_word(bytes, 137, 4);
    put_word(bytes, 139, 75);
    put_word(bytes, 7320, 66);
    put_word(bytes, 7322, 1);
    put_word(bytes, 7324, 66);
    return bytes;
  };
  // The margin cases mark the boundary: 4 and 8 are too close and become 4 and 75, while 4 and 9
  // are kept. An indent of 500 is cut to 66, since 4 + 66 = 70, five short of the right margin. A
  // paper length of 0 becomes 1 and pulls the last print line from 66 down to 1, giving 1001.
  const AbsurdCase cases[] = {
      {"max_lines 0", 127, 0, [](const Settings& s) { return s.area_max_lines[0]; }, 1},
      {"max_lines 65535", 131, 65535, [](const Settings& s) { return s.area_max_lines[2]; }, MAX_AREA_LINES},
      {"left margin beyond the right", 137, 80, [](const Settings& s) { return s.left_margin * 1000 + s.right_margin; },
       4075},
      {"right margin past the line", 139, 300, [](const Settings& s) { return s.right_margin; }, 75},
      {"indent past the right margin", 141, 500, [](const Settings& s) { return s.left_margin + s.first_line_indent; },
       70},
      {"margins too close", 139, 8, [](const Settings& s) { return s.left_margin * 1000 + s.right_margin; }, 4075},
      {"margins five apart", 139, 9, [](const Settings& s) { return s.left_margin * 1000 + s.right_margin; }, 4009},
      {"indent before column 1 is kept", 141, static_cast<std::uint16_t>(-30),
       [](const Settings& s) { return s.first_line_indent; }, -30},
      {"print_mode 42", 153, 42, [](const Settings& s) { return s.print_mode; }, 0},
      {"keyboard 7", 155, 7, [](const Settings& s) { return s.keyboard_layout; }, 2},
      {"line_spacing 99", 662, 99, [](const Settings& s) { return s.line_spacing; }, 10},
      {"quick_update 5", 652, 5, [](const Settings& s) { return s.quick_update; }, 1},
      {"file_code 4", 654, 4, [](const Settings& s) { return s.file_code; }, 0},
      {"printer_port 0", 660, 0, [](const Settings& s) { return s.printer_port; }, 1},
      {"print_left_col 0", 658, 0, [](const Settings& s) { return s.print_left_col; }, 1},
      {"insert_mode 42", 0, 42, [](const Settings& s) { return s.insert_mode; }, 1},
      {"paper_lines 0", 7320, 0, [](const Settings& s) { return s.paper_lines * 1000 + s.last_print_line; }, 1001},
      {"first line past the sheet", 7322, 99, [](const Settings& s) { return s.first_print_line; }, 66},
      {"last line 0", 7324, 0, [](const Settings& s) { return s.last_print_line; }, 1},
      {"first line after the last is kept", 7322, 30,
       [](const Settings& s) { return s.first_print_line * 100 + s.last_print_line; }, 3066},
      {"line_gap 999", 10680, 999, [](const Settings& s) { return s.line_gap; }, 200},
      {"macro of 500 keys", 664, 500, [](const Settings& s) { return s.macros[0].words[0]; }, 127},
  };
  for (const AbsurdCase& c : cases) {
    // Each case gets its own base image, so an absurd value never carries over into the next one.
    std::vector<std::uint8_t> bytes = base();
    put_word(bytes, c.offset, c.value);
    ConfigImage image;
    std::copy(bytes.begin(), bytes.end(), image.begin());
    EXPECT_EQ(c.working(settings_from_image(image)), c.expected) << c.what;
  }
}

TEST(SettingsFromImage, NamesAreAlwaysTerminated) {
  // No byte is zero, so the names can end only where the reader cuts them. The last byte of each
  // slot is given up for the terminator: 80 bytes leave 79 characters, and a 19-byte title leaves
  // 18.
  std::vector<std::uint8_t> bytes(CONFIG_FILE_SIZE, 'A');
  ConfigImage image;
  std::copy(bytes.begin(), bytes.end(), image.begin());
  Settings s = settings_from_image(image);
  EXPECT_EQ(text_of(s.hangul_font_file), std::string(12, 'A'));
  EXPECT_EQ(s.hangul_font_file[12], 0);
  EXPECT_EQ(text_of(s.default_extensions).size(), 79u);
  EXPECT_EQ(text_of(s.user_commands[0]).size(), 79u);
  EXPECT_EQ(text_of(s.user_command_titles[4]).size(), 18u);
}

}  // namespace
}  // namespace bom
