#pragma once
// The one table of bom.cnf's fields, in file order: where each lies, its
// size, the value a setting holds before the file is read, the value a fresh
// installation writes, and the check that brings a value read from the file
// into its working range. Reading, writing, the initial values and the
// checks all walk this table (config_image.cpp); riredoru writes its
// installed values, and the Options dialogs take their bounds from it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "config/settings.h"

namespace bom {

// How a value read from the file is brought into range. It applies to the
// first word (or byte) of each element: a macro slot's length word.
enum class ConfigCheck : std::uint8_t {
  kAny,        // every value is taken
  kFlag,       // anything but 0 is 1
  kClamp,      // brought into low..high
  kOrInitial,  // outside low..high: the initial value
  kOneOf,      // not one of `allowed`: the initial value
  kMargins,    // the right margin, checked with the left one read before it:
               // both become their initial values unless low <= left,
               // right <= high and the two are MIN_MARGIN_GAP apart
  kIndent,     // signed; at most the room the margins leave
  kPrintLine,  // brought into 1..paper_lines (read before it)
};

// The narrowest distance between the margins that the Options dialog accepts.
inline constexpr int MIN_MARGIN_GAP = 5;

// Where one element of a field lives in Settings: words, text or bytes.
struct ConfigValue {
  std::span<std::uint16_t> words;
  std::span<char> text;
  std::span<std::uint8_t> bytes;
};

using ConfigValueAt = ConfigValue (*)(Settings&, std::size_t element);

struct ConfigEntry {
  std::string_view name;
  std::size_t offset;
  std::size_t size;   // bytes of one element
  std::size_t count;  // elements, one after another
  ConfigValueAt at;   // null for a reserved field: kept as read, no setting
  std::uint16_t initial = 0;    // every word or byte of it; names start empty
  std::uint16_t installed = 0;  // what riredoru writes in a word
  std::string_view installed_text{};  // what riredoru writes in a name
  ConfigCheck check = ConfigCheck::kAny;
  int low = 0, high = 0;
  std::span<const std::uint16_t> allowed{};

  constexpr ConfigEntry installs(std::uint16_t value) const {
    ConfigEntry e = *this;
    e.installed = value;
    return e;
  }
  constexpr ConfigEntry installs(std::string_view text) const {
    ConfigEntry e = *this;
    e.installed_text = text;
    return e;
  }
  constexpr ConfigEntry checked(ConfigCheck how, int from = 0, int to = 0) const {
    ConfigEntry e = *this;
    e.check = how;
    e.low = from;
    e.high = to;
    return e;
  }
  constexpr ConfigEntry one_of(std::span<const std::uint16_t> values) const {
    ConfigEntry e = *this;
    e.check = ConfigCheck::kOneOf;
    e.allowed = values;
    return e;
  }
};

inline constexpr std::array<std::uint16_t, 2> KEYBOARD_LAYOUTS{2, 3};
inline constexpr std::array<std::uint16_t, 2> PRINTER_PORTS{1, 2};

namespace config_table {

inline ConfigValue one_word(std::uint16_t& value) { return {{&value, 1}, {}, {}}; }
template <std::size_t N>
ConfigValue text_in(NameField<N>& field) {
  return {{}, field, {}};
}

constexpr ConfigEntry reserved(std::string_view name, std::size_t offset) { return {name, offset, 2, 1, nullptr}; }
constexpr ConfigEntry word(std::string_view name, std::size_t offset, std::uint16_t initial, ConfigValueAt at,
                           std::size_t count = 1) {
  return {name, offset, 2, count, at, initial, initial};
}
constexpr ConfigEntry flag(std::string_view name, std::size_t offset, std::uint16_t initial, ConfigValueAt at) {
  return word(name, offset, initial, at).checked(ConfigCheck::kFlag);
}
constexpr ConfigEntry name(std::string_view name, std::size_t offset, std::size_t size, ConfigValueAt at,
                           std::size_t count = 1) {
  return {name, offset, size, count, at};
}

using C = ConfigCheck;

// clang-format off
inline constexpr ConfigEntry ENTRIES[] = {
    flag("insert_mode", 0, 1, [](Settings& s, std::size_t) { return one_word(s.insert_mode); }),
    flag("auto_indent", 2, 1, [](Settings& s, std::size_t) { return one_word(s.auto_indent); }),
    reserved("reserved_4", 4),
    name("hangul_font_file", 6, 13, [](Settings& s, std::size_t) { return text_in(s.hangul_font_file); })
        .installs("HANGUL.FNT"),
    reserved("reserved_19", 19),
    name("english_font_file", 21, 13, [](Settings& s, std::size_t) { return text_in(s.english_font_file); })
        .installs("ENGLISH.FNT"),
    name("symbol_font_file", 34, 13, [](Settings& s, std::size_t) { return text_in(s.symbol_font_file); })
        .installs("SYMBOL.FNT"),
    name("default_extensions", 47, 80, [](Settings& s, std::size_t) { return text_in(s.default_extensions); }),
    // riredoru writes the capacities of its --lines option (65000, 16000, 16000 unless asked).
    word("area_max_lines", 127, 1, [](Settings& s, std::size_t k) { return one_word(s.area_max_lines[k]); }, 3)
        .checked(C::kClamp, 1, MAX_AREA_LINES),
    reserved("reserved_133", 133).installs(3),
    reserved("reserved_135", 135).installs(13),
    word("left_margin", 137, 4, [](Settings& s, std::size_t) { return one_word(s.left_margin); }),
    word("right_margin", 139, 75, [](Settings& s, std::size_t) { return one_word(s.right_margin); })
        .checked(C::kMargins, 1, 254),
    // Signed: any negative indentation is kept (formatting starts such a
    // first line at column 1), so that it still counts from a moved margin.
    word("first_line_indent", 141, 2,
         [](Settings& s, std::size_t) { return one_word(reinterpret_cast<std::uint16_t&>(s.first_line_indent)); })
        .checked(C::kIndent),
    word("format_unit", 143, 0, [](Settings& s, std::size_t) { return one_word(s.format_unit); })
        .checked(C::kOrInitial, 0, 2),
    flag("auto_load_last", 145, 1, [](Settings& s, std::size_t) { return one_word(s.auto_load_last); }),
    flag("backup_on_save", 147, 1, [](Settings& s, std::size_t) { return one_word(s.backup_on_save); }),
    flag("save_before_shell", 149, 0, [](Settings& s, std::size_t) { return one_word(s.save_before_shell); }),
    flag("line_protect", 151, 0, [](Settings& s, std::size_t) { return one_word(s.line_protect); }),
    word("print_mode", 153, 0, [](Settings& s, std::size_t) { return one_word(s.print_mode); })
        .checked(C::kOrInitial, 0, 9),
    word("keyboard_layout", 155, 2, [](Settings& s, std::size_t) { return one_word(s.keyboard_layout); })
        .one_of(KEYBOARD_LAYOUTS),
    name("user_commands", 157, 80, [](Settings& s, std::size_t k) { return text_in(s.user_commands[k]); },
         USER_COMMANDS),
    name("user_command_titles", 557, 19, [](Settings& s, std::size_t k) { return text_in(s.user_command_titles[k]); },
         USER_COMMANDS),
    word("quick_update", 652, 1, [](Settings& s, std::size_t) { return one_word(s.quick_update); })
        .checked(C::kOrInitial, 0, 2),
    word("file_code", 654, 0, [](Settings& s, std::size_t) { return one_word(s.file_code); }).one_of(FILE_CODES),
    flag("length_limit", 656, 0, [](Settings& s, std::size_t) { return one_word(s.length_limit); }),
    word("print_left_col", 658, 1, [](Settings& s, std::size_t) { return one_word(s.print_left_col); })
        .checked(C::kClamp, 1, 300),
    word("printer_port", 660, 1, [](Settings& s, std::size_t) { return one_word(s.printer_port); })
        .one_of(PRINTER_PORTS),
    word("line_spacing", 662, 0, [](Settings& s, std::size_t) { return one_word(s.line_spacing); })
        .checked(C::kClamp, 0, 10),
    // Each slot: the number of keys, then up to 127 key words.
    {"macro_keys", 664, 2 * MACRO_WORDS, MACRO_SLOTS,
     [](Settings& s, std::size_t k) { return ConfigValue{s.macros[k].words, {}, {}}; }, 0, 0, {}, C::kClamp, 0,
     MACRO_WORDS - 1},
    word("paper_lines", 7320, 1, [](Settings& s, std::size_t) { return one_word(s.paper_lines); })
        .checked(C::kClamp, 1, 400).installs(66),
    // A first line after the last one is allowed: the Options dialog takes it.
    word("first_print_line", 7322, 1, [](Settings& s, std::size_t) { return one_word(s.first_print_line); })
        .checked(C::kPrintLine),
    word("last_print_line", 7324, 1, [](Settings& s, std::size_t) { return one_word(s.last_print_line); })
        .checked(C::kPrintLine).installs(66),
    {"macro_shift_states", 7326, MACRO_WORDS, MACRO_SLOTS,
     [](Settings& s, std::size_t k) { return ConfigValue{{}, {}, s.macros[k].shift_states}; }},
    {"macro_hangul_modes", 10654, 1, MACRO_SLOTS,
     [](Settings& s, std::size_t k) { return ConfigValue{{}, {}, {&s.macros[k].hangul_mode, 1}}; }, 0, 0, {},
     C::kFlag},
    word("line_gap", 10680, 0, [](Settings& s, std::size_t) { return one_word(s.line_gap); })
        .checked(C::kClamp, 0, 200),
};
// clang-format on

}  // namespace config_table

inline constexpr std::span<const ConfigEntry> CONFIG_TABLE{config_table::ENTRIES};

// The entry of a field by its name; a name not in the table does not compile.
consteval const ConfigEntry& config_entry(std::string_view name) {
  for (const ConfigEntry& e : CONFIG_TABLE) {
    if (e.name == name) return e;
  }
  throw "no such configuration field";
}

// Where the named fields lie in the image, for the tests and tools that
// write a file by hand.
namespace config_offset {
inline constexpr std::size_t insert_mode = config_entry("insert_mode").offset;
inline constexpr std::size_t auto_indent = config_entry("auto_indent").offset;
inline constexpr std::size_t reserved_4 = config_entry("reserved_4").offset;
inline constexpr std::size_t hangul_font_file = config_entry("hangul_font_file").offset;
inline constexpr std::size_t reserved_19 = config_entry("reserved_19").offset;
inline constexpr std::size_t english_font_file = config_entry("english_font_file").offset;
inline constexpr std::size_t symbol_font_file = config_entry("symbol_font_file").offset;
inline constexpr std::size_t default_extensions = config_entry("default_extensions").offset;
inline constexpr std::size_t area_max_lines = config_entry("area_max_lines").offset;
inline constexpr std::size_t reserved_133 = config_entry("reserved_133").offset;
inline constexpr std::size_t reserved_135 = config_entry("reserved_135").offset;
inline constexpr std::size_t left_margin = config_entry("left_margin").offset;
inline constexpr std::size_t right_margin = config_entry("right_margin").offset;
inline constexpr std::size_t first_line_indent = config_entry("first_line_indent").offset;
inline constexpr std::size_t format_unit = config_entry("format_unit").offset;
inline constexpr std::size_t auto_load_last = config_entry("auto_load_last").offset;
inline constexpr std::size_t backup_on_save = config_entry("backup_on_save").offset;
inline constexpr std::size_t save_before_shell = config_entry("save_before_shell").offset;
inline constexpr std::size_t line_protect = config_entry("line_protect").offset;
inline constexpr std::size_t print_mode = config_entry("print_mode").offset;
inline constexpr std::size_t keyboard_layout = config_entry("keyboard_layout").offset;
inline constexpr std::size_t user_commands = config_entry("user_commands").offset;
inline constexpr std::size_t user_command_titles = config_entry("user_command_titles").offset;
inline constexpr std::size_t quick_update = config_entry("quick_update").offset;
inline constexpr std::size_t file_code = config_entry("file_code").offset;
inline constexpr std::size_t length_limit = config_entry("length_limit").offset;
inline constexpr std::size_t print_left_col = config_entry("print_left_col").offset;
inline constexpr std::size_t printer_port = config_entry("printer_port").offset;
inline constexpr std::size_t line_spacing = config_entry("line_spacing").offset;
inline constexpr std::size_t macro_keys = config_entry("macro_keys").offset;
inline constexpr std::size_t paper_lines = config_entry("paper_lines").offset;
inline constexpr std::size_t first_print_line = config_entry("first_print_line").offset;
inline constexpr std::size_t last_print_line = config_entry("last_print_line").offset;
inline constexpr std::size_t macro_shift_states = config_entry("macro_shift_states").offset;
inline constexpr std::size_t macro_hangul_modes = config_entry("macro_hangul_modes").offset;
inline constexpr std::size_t line_gap = config_entry("line_gap").offset;
}  // namespace config_offset

// The size of the image the table lays out, checked to leave no gap.
consteval std::size_t config_table_size() {
  std::size_t next = 0;
  for (const ConfigEntry& e : CONFIG_TABLE) {
    if (e.offset != next) throw "a gap or an overlap in the configuration table";
    next += e.size * e.count;
  }
  return next;
}

}  // namespace bom
