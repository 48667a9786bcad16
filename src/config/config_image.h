#pragma once
// The configuration file image: a fixed sequence of fields, 16-bit values
// little-endian, names NUL-terminated within their fields. No header, no
// version: the length identifies the file.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "config/settings.h"

namespace bom {

inline constexpr std::size_t CONFIG_FILE_SIZE = 10682;

using ConfigImage = std::array<std::uint8_t, CONFIG_FILE_SIZE>;

// Where each field lies in the image.
namespace config_offset {
inline constexpr std::size_t insert_mode = 0;
inline constexpr std::size_t auto_indent = 2;
inline constexpr std::size_t reserved_4 = 4;
inline constexpr std::size_t hangul_font_file = 6;
inline constexpr std::size_t reserved_19 = 19;
inline constexpr std::size_t english_font_file = 21;
inline constexpr std::size_t symbol_font_file = 34;
inline constexpr std::size_t default_extensions = 47;
inline constexpr std::size_t area_max_lines = 127;  // three words
inline constexpr std::size_t reserved_133 = 133;
inline constexpr std::size_t reserved_135 = 135;
inline constexpr std::size_t left_margin = 137;
inline constexpr std::size_t right_margin = 139;
inline constexpr std::size_t first_line_indent = 141;
inline constexpr std::size_t format_unit = 143;
inline constexpr std::size_t auto_load_last = 145;
inline constexpr std::size_t backup_on_save = 147;
inline constexpr std::size_t save_before_shell = 149;
inline constexpr std::size_t line_protect = 151;
inline constexpr std::size_t print_mode = 153;
inline constexpr std::size_t keyboard_layout = 155;
inline constexpr std::size_t user_commands = 157;        // five of 80 bytes
inline constexpr std::size_t user_command_titles = 557;  // five of 19 bytes
inline constexpr std::size_t quick_update = 652;
inline constexpr std::size_t file_code = 654;
inline constexpr std::size_t length_limit = 656;
inline constexpr std::size_t print_left_col = 658;
inline constexpr std::size_t printer_port = 660;
inline constexpr std::size_t line_spacing = 662;
inline constexpr std::size_t macro_keys = 664;  // 26 slots of 128 words
inline constexpr std::size_t paper_lines = 7320;
inline constexpr std::size_t first_print_line = 7322;
inline constexpr std::size_t last_print_line = 7324;
inline constexpr std::size_t macro_shift_states = 7326;  // 26 slots of 128 bytes
inline constexpr std::size_t macro_hangul_modes = 10654;  // one byte per slot
inline constexpr std::size_t line_gap = 10680;
}  // namespace config_offset

// One field of the image: its offset and size.
struct ConfigField {
  std::size_t offset;
  std::size_t size;
};

// Every field of the image in file order; together they cover it exactly.
std::span<const ConfigField> config_fields();

// The working settings an image stands for: every value checked and brought
// into its range (see settings.h), names cut to their fields.
Settings settings_from_image(const ConfigImage& image);

// The image of the settings, with zeros in the reserved fields.
ConfigImage image_from_settings(const Settings& settings);

// The image to save: for each field whose working value is the one read
// from `loaded`, the bytes of `loaded` as they were (reserved fields,
// out-of-range values, bytes after a name's NUL); the settings' own bytes
// for every field the program changed, and for every field whose kept bytes
// would read back as another value after such a change (a kept print line
// once the paper length changed). The image reads back as the settings
// whenever they are within their ranges, and as they read once brought into
// range otherwise. Reserved fields are always written back as read.
ConfigImage merge_into_image(const ConfigImage& loaded, const Settings& settings);

}  // namespace bom
