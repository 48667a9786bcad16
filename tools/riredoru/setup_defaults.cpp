#include "setup_defaults.h"

namespace bom::setup {

ConfigImage initial_image(const SetupChoices& choices) {
  Settings s;  // the configuration table's initial values
  set_text(s.hangul_font_file, choices.hangul_font_file);
  set_text(s.english_font_file, choices.english_font_file);
  set_text(s.symbol_font_file, choices.symbol_font_file);
  s.area_max_lines = choices.area_lines;
  s.keyboard_layout = choices.keyboard_layout;
  s.file_code = choices.file_code;
  // A continuous sheet of 66 lines, every line printed on, text from the
  // paper's first column.
  s.print_left_col = 1;
  s.paper_lines = 66;
  s.first_print_line = 1;
  s.last_print_line = 66;
  ConfigImage image = image_from_settings(s);
  // Two reserved words carry fixed values of their own.
  image[config_offset::reserved_133] = 3;
  image[config_offset::reserved_135] = 13;
  return image;
}

}  // namespace bom::setup
