// The bytes of bom.cnf, held against a recorded fixture (config_bytes.txt):
// the image of each setting combination, what saving writes over a loaded
// file, what riredoru writes, and what reading brings out-of-range values
// to. Each case is recorded as the bytes where it differs from its base.
// BOM_WRITE_CONFIG_BYTES=FILE writes the cases to FILE instead of checking.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "config/config_file.h"
#include "temp_dir.h"

namespace bom {
namespace {

using Change = std::function<void(Settings&)>;

// The name doubles as the case's key in the fixture, so it must be unique and hold no tab or
// newline. Renaming a change means recording the fixture again.
struct NamedChange {
  std::string name;
  Change change;
};

// The bytes where image differs from base, as "@offset hh hh .." runs;
// a byte repeated eight times or more is written "hh*N".
std::string differences(const ConfigImage& base, const ConfigImage& image) {
  // Walks both images in step and opens a run at the first differing byte. With a zero base, the
  // image 00 01 01 05 00 gives "@1 01 01 05".
  std::ostringstream out;
  char hex[8];
  std::size_t at = 0;
  while (at < image.size()) {
    if (image[at] == base[at]) {
      ++at;
      continue;
    }
    out << '@' << at;
    while (at < image.size() && image[at] != base[at]) {
      // Counts how often this byte repeats from here on. The count stops at a byte that equals the
      // base even if the value goes on, because that byte does not belong to the run.
      std::size_t same = 1;
      while (at + same < image.size() && image[at + same] == image[at] && image[at + same] != base[at + same]) ++same;
      std::snprintf(hex, sizeof hex, "%02x", image[at]);
      out << ' ' << hex;
      // Short repeats are written one byte at a time: seven ff bytes give seven "ff" entries,
      // while eight collapse to "ff*8" and are skipped in one step.
      if (same >= 8) {
        out << '*' << same;
        at += same;
      } else {
        ++at;
      }
    }
    out << ' ';
  }
  std::string text = out.str();
  // Each run ends in a space, so the last one is cut off. An image without differences gets the
  // word "same", which keeps the second column of the fixture from being blank.
  if (!text.empty()) text.pop_back();
  return text.empty() ? "same" : text;
}

// Stores a word low byte first: 0x1234 at offset 137 puts 0x34 at 137 and 0x12 at 138. Nothing
// checks the offset, so offset + 1 must lie inside the image.
void put_word(ConfigImage& image, std::size_t offset, std::uint16_t value) {
  image[offset] = static_cast<std::uint8_t>(value & 0xFF);
  image[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

ConfigImage filled(std::uint8_t byte) {
  ConfigImage image;
  image.fill(byte);
  return image;
}

// The C++ standard fixes the output of mt19937 for a given seed, so these images are the same on
// every machine and can stand behind recorded bytes. Only the low eight bits of each draw are
// used.
ConfigImage random_image(unsigned seed) {
  std::mt19937 rng(seed);
  ConfigImage image;
  for (auto& b : image) b = static_cast<std::uint8_t>(rng());
  return image;
}

// Runs the real program through the shell in a directory of its own and returns the file it
// leaves. The args are pasted in unquoted so that the shell splits them into separate options.
// BOM_PROG_DIR must end in a slash, as the program name follows it directly. A nonzero exit gives
// an empty vector.
std::vector<std::uint8_t> riredoru_image(const std::string& args) {
  TempDir dir;
  const std::string command = std::string("'") + BOM_PROG_DIR + "riredoru' --dir '" + dir.path() + "' " + args +
                              " >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return {};
  return read_bytes(dir.file("bom.cnf"));
}

// Bytes of the wrong size, such as the empty vector of a failed run, become an all-zero image, so
// the cases can still be built and compared.
ConfigImage as_image(const std::vector<std::uint8_t>& bytes) {
  ConfigImage image{};
  if (bytes.size() == image.size()) std::copy(bytes.begin(), bytes.end(), image.begin());
  return image;
}

// One change to one setting at a time, each within what the Options
// dialogs and riredoru accept.
std::vector<NamedChange> single_changes() {
  std::vector<NamedChange> c;
  // The order of the calls counts as well: "every change at once" applies the list from top to
  // bottom, and a later entry overrides an earlier one on the same setting.
  auto add = [&](std::string name, Change change) { c.push_back({std::move(name), std::move(change)}); };
  add("insert_mode=0", [](Settings& s) { s.insert_mode = 0; });
  add("auto_indent=0", [](Settings& s) { s.auto_indent = 0; });
  add("auto_load_last=0", [](Settings& s) { s.auto_load_last = 0; });
  add("backup_on_save=0", [](Settings& s) { s.backup_on_save = 0; });
  add("save_before_shell=1", [](Settings& s) { s.save_before_shell = 1; });
  add("line_protect=1", [](Settings& s) { s.line_protect = 1; });
  add("length_limit=1", [](Settings& s) { s.length_limit = 1; });
  // The lambdas built in loops capture v by value, because they run long after the loop variable
  // is gone.
  for (std::uint16_t v : {0, 1, 2}) add("format_unit=" + std::to_string(v), [v](Settings& s) { s.format_unit = v; });
  for (std::uint16_t v = 0; v <= 9; ++v) add("print_mode=" + std::to_string(v), [v](Settings& s) { s.print_mode = v; });
  for (std::uint16_t v : {2, 3}) {
    add("keyboard_layout=" + std::to_string(v), [v](Settings& s) { s.keyboard_layout = v; });
  }
  for (std::uint16_t v : {0, 1, 2}) add("quick_update=" + std::to_string(v), [v](Settings& s) { s.quick_update = v; });
  for (std::uint16_t v : {0, 1, 2}) add("file_code=" + std::to_string(v), [v](Settings& s) { s.file_code = v; });
  for (std::uint16_t v : {1, 2}) add("printer_port=" + std::to_string(v), [v](Settings& s) { s.printer_port = v; });
  for (std::uint16_t v : {0, 1, 10}) add("line_spacing=" + std::to_string(v), [v](Settings& s) { s.line_spacing = v; });
  for (std::uint16_t v : {1, 2, 300}) {
    add("print_left_col=" + std::to_string(v), [v](Settings& s) { s.print_left_col = v; });
  }
  for (std::uint16_t v : {0, 1, 200}) add("line_gap=" + std::to_string(v), [v](Settings& s) { s.line_gap = v; });
  struct Sheet {
    const char* name;
    std::uint16_t paper, first, last;
  };
  for (const Sheet& t : {Sheet{"paper 66 lines 1..66", 66, 1, 66}, Sheet{"paper 400 lines 10..400", 400, 10, 400},
                         Sheet{"paper 70 first line after the last", 70, 30, 20}}) {
    add(t.name, [t](Settings& s) {
      s.paper_lines = t.paper;
      s.first_print_line = t.first;
      s.last_print_line = t.last;
    });
  }
  // Only the sheet length changes here, so the first and last print lines stay as they were, even
  // where they now lie beyond the sheet.
  add("paper shortened below its lines", [](Settings& s) { s.paper_lines = 1; });
  add("area lines 65000,16000,16000", [](Settings& s) { s.area_max_lines = {65000, 16000, 16000}; });
  add("area lines 1,65000,2", [](Settings& s) { s.area_max_lines = {1, 65000, 2}; });
  struct Margins {
    const char* name;
    std::uint16_t left, right;
    std::int16_t indent;
  };
  // These are extremes that still fit. 1..6 is the closest pair, five columns apart, and with
  // 10..254 an indent of 239 starts the first line at 10 + 239 = 249, five columns before the
  // right margin.
  for (const Margins& m : {Margins{"margins 1..6 indent 0", 1, 6, 0}, Margins{"margins 10..254 indent 239", 10, 254, 239}}) {
    add(m.name, [m](Settings& s) {
      s.left_margin = m.left;
      s.right_margin = m.right;
      s.first_line_indent = m.indent;
    });
  }
  add("indent -30", [](Settings& s) { s.first_line_indent = -30; });
  // The lowest value a signed word can hold, stored as the bytes 00 80.
  add("indent -32768", [](Settings& s) { s.first_line_indent = -32768; });
  // Twelve characters and the terminating zero exactly fill a 13-byte name field.
  add("fonts of 12 characters", [](Settings& s) {
    set_text(s.hangul_font_file, "HANGULXX.FNT");
    set_text(s.english_font_file, "ENGLISHX.FNT");
    set_text(s.symbol_font_file, "SYMBOLXX.FNT");
  });
  // A hex escape runs on for as long as hex digits follow, so the character after \x61 matters.
  // The dot ends it here, and the space does so in the Johab title further down, where a "c" would
  // otherwise join the escape.
  add("font named in Johab", [](Settings& s) { set_text(s.hangul_font_file, "\x88\x61\xd0\x61.FNT"); });
  add("default extensions", [](Settings& s) { set_text(s.default_extensions, "txt;doc;c;h"); });
  add("default extensions of 79 bytes", [](Settings& s) { set_text(s.default_extensions, std::string(79, 'e')); });
  // Fills the 80-byte commands and 19-byte titles up to their terminators. Each slot has its own
  // letter, so text landing in the wrong slot would show in the bytes.
  add("user commands full", [](Settings& s) {
    for (std::size_t k = 0; k < USER_COMMANDS; ++k) {
      set_text(s.user_commands[k], std::string(79, static_cast<char>('a' + k)));
      set_text(s.user_command_titles[k], std::string(18, static_cast<char>('A' + k)));
    }
  });
  add("user command 3 with a Johab title", [](Settings& s) {
    set_text(s.user_commands[2], "wc -l %P%N%E");
    set_text(s.user_command_titles[2], "\x88\x61\xd0\x61 count");
  });
  add("macro in slot 1", [](Settings& s) {
    // words[0] holds the number of keys and the keys start at index 1. shift_states uses the same
    // index, so entry 1 belongs to words[1].
    MacroSlot& m = s.macros[0];
    m.words[0] = 3;
    m.words[1] = 0x1E61;
    m.words[2] = 0x4800;
    m.words[3] = 0x1C0D;
    m.shift_states[1] = 0x03;
    m.shift_states[3] = 0x40;
    m.hangul_mode = 1;
  });
  add("macro of 127 keys in slot 26", [](Settings& s) {
    MacroSlot& m = s.macros[25];
    // The fill has to come before the count, which it would overwrite. One count and 127 keys make
    // up the whole 128-word slot.
    m.words.fill(0xFFFF);
    m.words[0] = 127;
    m.shift_states.fill(0xFF);
    m.hangul_mode = 1;
  });
  add("every macro slot", [](Settings& s) {
    for (std::size_t slot = 0; slot < MACRO_SLOTS; ++slot) {
      MacroSlot& m = s.macros[slot];
      // Key counts cycle through 1, 2 and 3, and the slot number goes into the high byte of the
      // keys. Slot index 5 gets three keys, 0x501 to 0x503, with shift_states[3] = 5 and
      // hangul_mode 1.
      const std::size_t keys = 1 + slot % 3;
      m.words[0] = static_cast<std::uint16_t>(keys);
      for (std::size_t w = 1; w <= keys; ++w) m.words[w] = static_cast<std::uint16_t>(0x100 * slot + w);
      m.shift_states[keys] = static_cast<std::uint8_t>(slot);
      m.hangul_mode = slot % 2;
    }
  });
  return c;
}

// Every combination of the on/off switches, and of the small multiple
// choices, on top of the defaults.
std::vector<NamedChange> combinations() {
  std::vector<NamedChange> c;
  // Seven switches give 2^7 = 128 patterns, one bit per switch. Pattern 5 turns on insert_mode and
  // auto_load_last and turns the other five off.
  for (unsigned bits = 0; bits < 128; ++bits) {
    c.push_back({"switches " + std::to_string(bits), [bits](Settings& s) {
                   s.insert_mode = bits & 1;
                   s.auto_indent = (bits >> 1) & 1;
                   s.auto_load_last = (bits >> 2) & 1;
                   s.backup_on_save = (bits >> 3) & 1;
                   s.save_before_shell = (bits >> 4) & 1;
                   s.line_protect = (bits >> 5) & 1;
                   s.length_limit = (bits >> 6) & 1;
                 }});
  }
  for (std::uint16_t quick : {0, 1, 2}) {
    for (std::uint16_t code : {0, 1, 2}) {
      for (std::uint16_t layout : {2, 3}) {
        for (std::uint16_t port : {1, 2}) {
          for (std::uint16_t unit : {0, 1, 2}) {
            std::ostringstream name;
            name << "quick " << quick << " code " << code << " layout " << layout << " port " << port << " unit "
                 << unit;
            c.push_back({name.str(), [=](Settings& s) {
                           s.quick_update = quick;
                           s.file_code = code;
                           s.keyboard_layout = layout;
                           s.printer_port = port;
                           s.format_unit = unit;
                         }});
          }
        }
      }
    }
  }
  c.push_back({"every change at once", [](Settings& s) {
                 for (const NamedChange& one : single_changes()) one.change(s);
               }});
  return c;
}

// The words a bad value is tried in, and the bad values: around every
// bound the fields have.
const std::uint16_t BAD_VALUES[] = {0, 2, 3, 4, 11, 128, 255, 301, 401, 65001, 0x8000, 0xFFFF};

using Cases = std::vector<std::pair<std::string, std::string>>;

// Builds the name and difference text of all cases, in groups that use different bases. The
// prefixes "image", "save over", "riredoru" and "read" keep equal change names apart.
Cases all_cases() {
  Cases cases;
  const ConfigImage zeros{};
  const ConfigImage defaults = image_from_settings(Settings{});
  cases.push_back({"image defaults", differences(zeros, defaults)});
  for (const auto& list : {single_changes(), combinations()}) {
    for (const NamedChange& c : list) {
      Settings s;
      c.change(s);
      cases.push_back({"image " + c.name, differences(defaults, image_from_settings(s))});
    }
  }

  // Saving over what was read: the Options menu's path.
  const ConfigImage installed = as_image(riredoru_image(""));
  const std::pair<std::string, ConfigImage> loaded[] = {
      {"no file", defaults}, {"riredoru", installed}, {"0xFF", filled(0xFF)},
      {"random 1", random_image(1)}, {"random 2", random_image(2)},
  };
  for (const auto& [base_name, base] : loaded) {
    // Of the combinations only the last is repeated over loaded files, which keeps the fixture
    // small.
    for (const auto& list : {single_changes(), std::vector<NamedChange>{combinations().back()}}) {
      for (const NamedChange& c : list) {
        ConfigFile config;
        // The change has to follow the load, since loading fills the settings. The difference is
        // then taken against the loaded bytes, so the record shows just what saving altered in
        // them.
        config.load_image(base);
        c.change(config.settings);
        cases.push_back({"save over " + base_name + ": " + c.name, differences(base, config.image_to_save())});
      }
    }
  }

  // riredoru's own choices.
  cases.push_back({"riredoru defaults", differences(zeros, installed)});
  for (const char* args : {"--keyboard 3", "--code wansung", "--code utf8", "--code johab", "--lines 1,2,3",
                           "--lines 65000,65000,65000", "--hangul-font H.FNT", "--english-font ABCDEFGH.FNT",
                           "--symbol-font S", "--keyboard 3 --code utf8 --lines 100,200,300"}) {
    // Compared with the file of a run without options, so the record holds only the effect of the
    // options given.
    cases.push_back({std::string("riredoru ") + args, differences(installed, as_image(riredoru_image(args)))});
  }

  // Reading: each word given each bad value, over riredoru's file.
  const ConfigImage installed_read = image_from_settings(settings_from_image(installed));
  cases.push_back({"read riredoru", differences(installed, installed_read)});
  for (const ConfigField& field : config_fields()) {
    // Takes the two-byte fields, plus the macro keys, where the word written is the key count of
    // slot 1.
    if (field.size != 2 && field.offset != config_offset::macro_keys) continue;
    for (std::uint16_t bad : BAD_VALUES) {
      // A fresh copy for each value, so that one bad word never meets another.
      ConfigImage image = installed;
      put_word(image, field.offset, bad);
      cases.push_back({"read @" + std::to_string(field.offset) + "=" + std::to_string(bad),
                       differences(installed_read, image_from_settings(settings_from_image(image)))});
    }
  }
  for (std::uint8_t bad : {2, 0x80, 0xFF}) {
    ConfigImage image = installed;
    // There is one mode byte per slot, so index 3 is slot 4.
    image[config_offset::macro_hangul_modes + 3] = bad;
    cases.push_back({"read hangul mode of slot 4 =" + std::to_string(bad),
                     differences(installed_read, image_from_settings(settings_from_image(image)))});
  }
  // Margins are tried in pairs because each is judged by the other. 1..5 and 71..75 are four
  // columns apart, one too few, while 1..6 and 70..75 just pass. 254 and 255 lie on either side of
  // the largest right margin.
  const std::pair<int, int> margins[] = {{0, 75}, {1, 5}, {1, 6}, {70, 75}, {71, 75}, {4, 254}, {4, 255}, {200, 100}};
  for (const auto& [left, right] : margins) {
    ConfigImage image = installed;
    put_word(image, config_offset::left_margin, static_cast<std::uint16_t>(left));
    put_word(image, config_offset::right_margin, static_cast<std::uint16_t>(right));
    cases.push_back({"read margins " + std::to_string(left) + ".." + std::to_string(right),
                     differences(installed_read, image_from_settings(settings_from_image(image)))});
  }
  const std::pair<std::string, ConfigImage> wholes[] = {
      {"0x00", zeros}, {"0xFF", filled(0xFF)}, {"'A'", filled('A')}, {"random 1", random_image(1)},
      {"random 3", random_image(3)},
  };
  for (const auto& [name, image] : wholes) {
    // The base is the image itself, so the record lists the bytes that reading and writing back
    // did not preserve.
    cases.push_back({"read all " + name, differences(image, image_from_settings(settings_from_image(image)))});
  }
  return cases;
}

// BOM_SOURCE_DIR must end in a slash, as the relative path is appended directly.
std::string fixture_path() { return std::string(BOM_SOURCE_DIR) + "tests/config/config_bytes.txt"; }

TEST(ConfigBytes, EveryCaseWritesTheRecordedBytes) {
  const Cases cases = all_cases();
  // In this mode nothing is compared. The test ends as skipped, so a recording run cannot be
  // mistaken for a passed check.
  if (const char* out = std::getenv("BOM_WRITE_CONFIG_BYTES")) {
    std::ofstream file(out);
    for (const auto& [name, bytes] : cases) file << name << '\t' << bytes << '\n';
    ASSERT_TRUE(file.good()) << out;
    GTEST_SKIP() << "wrote " << cases.size() << " cases to " << out;
  }
  std::ifstream file(fixture_path());
  ASSERT_TRUE(file.good()) << fixture_path();
  std::map<std::string, std::string> recorded;
  for (std::string line; std::getline(file, line);) {
    // The first tab separates the name from the bytes, and a line without one stops the test.
    const std::size_t tab = line.find('\t');
    ASSERT_NE(tab, std::string::npos) << line;
    recorded[line.substr(0, tab)] = line.substr(tab + 1);
  }
  std::size_t checked = 0;
  for (const auto& [name, bytes] : cases) {
    const auto at = recorded.find(name);
    if (at == recorded.end()) {
      ADD_FAILURE() << "no recorded bytes for " << name;
      continue;
    }
    EXPECT_EQ(bytes, at->second) << name;
    ++checked;
  }
  // Together with the lookup above, this checks both directions: a new case without a record fails
  // there, and a stale record leaves checked too small. A name used twice would count twice and
  // make it too large.
  EXPECT_EQ(checked, recorded.size()) << "recorded cases that are no longer made";
}

// The cases above look at image_to_save() in memory only. This test ties that image to the file
// save_configuration() puts on disk, using a random base so that the bytes outside the changed
// settings are not just zeros.
TEST(ConfigBytes, SavingWritesTheImageToSave) {
  TempDir dir;
  ConfigFile config;
  config.load_image(random_image(1));
  for (const NamedChange& c : single_changes()) c.change(config.settings);
  const ConfigImage expected = config.image_to_save();
  ASSERT_EQ(config.save_configuration(dir.path()), 1);
  const std::vector<std::uint8_t> bytes = read_bytes(dir.file("bom.cnf"));
  EXPECT_EQ(bytes, std::vector<std::uint8_t>(expected.begin(), expected.end()));
}

}  // namespace
}  // namespace bom
