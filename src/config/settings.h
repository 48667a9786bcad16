#pragma once
// The editor's settings as the running program uses them. Every value here
// is within its working range: the configuration file may hold anything, and
// its values are checked once, when the file is read, against the bounds of
// the configuration table (config/config_fields.h).
#include <array>
#include <cstdint>
#include <string_view>

namespace bom {

inline constexpr int MACRO_SLOTS = 26;
inline constexpr int MACRO_WORDS = 128;  // word 0 the length, words 1..127 the key words
inline constexpr int USER_COMMANDS = 5;

// The file codes the configuration accepts, in the order the Options menu's
// switch steps through them: 0 Johab, 1 Wansung, 2 UTF-8, 3 CP949. (Older
// versions read 2 and 3 as their default, Johab; the layout is the same.)
inline constexpr std::array<std::uint16_t, 4> FILE_CODES{0, 1, 2, 3};

// The largest line capacity of a work area: the line arithmetic adds up to
// 100 to a line number and must stay within 16 bits.
inline constexpr std::uint16_t MAX_AREA_LINES = 65000;

// A name field of fixed size; always NUL-terminated in Settings.
template <std::size_t N>
using NameField = std::array<char, N>;

template <std::size_t N>
std::string_view text_of(const NameField<N>& field) {
  std::size_t n = 0;
  while (n < N && field[n] != 0) ++n;
  return {field.data(), n};
}

// Copies text into a field, cut to N - 1 bytes, rest filled with NULs.
template <std::size_t N>
void set_text(NameField<N>& field, std::string_view text) {
  field.fill(0);
  for (std::size_t n = 0; n < text.size() && n + 1 < N; ++n) field[n] = text[n];
}

// One recorded keyboard macro.
struct MacroSlot {
  std::array<std::uint16_t, MACRO_WORDS> words{};        // words[0] = number of keys (0..127)
  std::array<std::uint8_t, MACRO_WORDS> shift_states{};  // the Shift state with each key word
  std::uint8_t hangul_mode = 0;                          // hangul_mode when recording began
  bool operator==(const MacroSlot&) const = default;
};

// Every field starts at zero and the constructor gives it its initial value
// from the configuration table (config/config_fields.h), which also holds
// the range each value read from the file is brought into.
struct Settings {
  Settings();

  std::uint16_t insert_mode{};
  std::uint16_t auto_indent{};
  NameField<13> hangul_font_file{};
  NameField<13> english_font_file{};
  NameField<13> symbol_font_file{};
  NameField<80> default_extensions{};          // separated by ";"
  std::array<std::uint16_t, 3> area_max_lines{};  // max_lines of work areas 1..3
  std::uint16_t left_margin{};
  std::uint16_t right_margin{};
  std::int16_t first_line_indent{};
  std::uint16_t format_unit{};  // 0 by characters, 1 by words, 2 words cut
  std::uint16_t auto_load_last{};
  std::uint16_t backup_on_save{};
  std::uint16_t save_before_shell{};
  std::uint16_t line_protect{};
  std::uint16_t print_mode{};
  std::uint16_t keyboard_layout{};  // 2 two-set, 3 three-set
  std::array<NameField<80>, USER_COMMANDS> user_commands{};
  std::array<NameField<19>, USER_COMMANDS> user_command_titles{};
  std::uint16_t quick_update{};
  std::uint16_t file_code{};  // 0 Johab, 1 Wansung, 2 UTF-8, 3 CP949 (config/file_codes.h)
  std::uint16_t length_limit{};
  std::uint16_t print_left_col{};
  std::uint16_t printer_port{};  // LPT1 or LPT2
  std::uint16_t line_spacing{};
  std::array<MacroSlot, MACRO_SLOTS> macros{};
  std::uint16_t paper_lines{};
  std::uint16_t first_print_line{};
  std::uint16_t last_print_line{};
  std::uint16_t line_gap{};

  bool operator==(const Settings&) const = default;
};

}  // namespace bom
