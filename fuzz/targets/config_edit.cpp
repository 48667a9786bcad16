// A configuration image followed by edits of its settings, each kept only
// when it leaves the settings within their ranges (as the Options dialog
// keeps them): the image saved afterwards must read back as exactly the
// settings edited, whatever odd bytes the loaded image held around them.
//
// Input: CONFIG_FILE_SIZE bytes of image, then edits of four bytes each
// (which setting, which element, and a little-endian value).
#include <cstring>

#include "config/config_file.h"
#include "config_check.h"
#include "fuzz_target.h"

namespace {

using namespace bom;

template <std::size_t N>
void set_name(NameField<N>& field, std::uint16_t value) {
  // A short name made of the value's digits, or nothing for 0.
  set_text(field, value == 0 ? std::string() : std::to_string(value));
}

void apply_edit(Settings& s, std::uint8_t which, std::uint8_t element, std::uint16_t v) {
  const std::size_t slot = element % MACRO_SLOTS;
  switch (which % 32) {
    case 0: s.insert_mode = v; break;
    case 1: s.auto_indent = v; break;
    case 2: set_name(s.hangul_font_file, v); break;
    case 3: set_name(s.english_font_file, v); break;
    case 4: set_name(s.symbol_font_file, v); break;
    case 5: set_name(s.default_extensions, v); break;
    case 6: s.area_max_lines[element % 3] = v; break;
    case 7: s.left_margin = v; break;
    case 8: s.right_margin = v; break;
    case 9: s.first_line_indent = static_cast<std::int16_t>(v); break;
    case 10: s.format_unit = v; break;
    case 11: s.auto_load_last = v; break;
    case 12: s.backup_on_save = v; break;
    case 13: s.save_before_shell = v; break;
    case 14: s.line_protect = v; break;
    case 15: s.print_mode = v; break;
    case 16: s.keyboard_layout = v; break;
    case 17: set_name(s.user_commands[element % USER_COMMANDS], v); break;
    case 18: set_name(s.user_command_titles[element % USER_COMMANDS], v); break;
    case 19: s.quick_update = v; break;
    case 20: s.file_code = v; break;
    case 21: s.length_limit = v; break;
    case 22: s.print_left_col = v; break;
    case 23: s.printer_port = v; break;
    case 24: s.line_spacing = v; break;
    case 25: s.macros[slot].words[0] = v; break;
    case 26: s.macros[slot].words[1 + v % (MACRO_WORDS - 1)] = static_cast<std::uint16_t>(v * 31); break;
    case 27: s.macros[slot].shift_states[v % MACRO_WORDS] = static_cast<std::uint8_t>(v >> 8); break;
    case 28: s.macros[slot].hangul_mode = static_cast<std::uint8_t>(v); break;
    case 29: s.paper_lines = v; break;
    case 30: s.first_print_line = v; break;
    default: s.last_print_line = v; s.line_gap = static_cast<std::uint16_t>(v >> 8); break;
  }
}

// Where two settings differ, as the offset of the field in the image.
std::string first_field_apart(const Settings& a, const Settings& b) {
  const ConfigImage x = image_from_settings(a), y = image_from_settings(b);
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (x[i] != y[i]) return "field at offset " + std::to_string(i) + ": " + std::to_string(x[i]) + " read back, " + std::to_string(y[i]) + " set";
  }
  return "none";
}

}  // namespace

BOM_FUZZ_TARGET(config_edit) {
  if (size < CONFIG_FILE_SIZE) return 0;
  ConfigImage image;
  std::memcpy(image.data(), data, CONFIG_FILE_SIZE);
  ConfigFile config;
  config.load_image(image);

  for (std::size_t at = CONFIG_FILE_SIZE; at + 4 <= size; at += 4) {
    const Settings before = config.settings;
    apply_edit(config.settings, data[at], data[at + 1], static_cast<std::uint16_t>(data[at + 2] | data[at + 3] << 8));
    if (!fuzz::setting_out_of_range(config.settings).empty()) config.settings = before;
  }

  const ConfigImage saved = config.image_to_save();
  const Settings read_back = settings_from_image(saved);
  FUZZ_CHECK(read_back == config.settings, "edited settings must survive a save: " + first_field_apart(read_back, config.settings));
  // Saving the image saved changes nothing more.
  ConfigFile reloaded;
  reloaded.load_image(saved);
  FUZZ_CHECK(reloaded.image_to_save() == saved, "a second save gives the same bytes");
  return 0;
}
