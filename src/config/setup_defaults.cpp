#include "config/setup_defaults.h"

namespace bom {

SetupChoices::SetupChoices() {
  const Settings installed = installed_settings();
  keyboard_layout = installed.keyboard_layout;
  file_code = installed.file_code;
  hangul_font_file = text_of(installed.hangul_font_file);
  english_font_file = text_of(installed.english_font_file);
  symbol_font_file = text_of(installed.symbol_font_file);
}

ConfigImage initial_image(const SetupChoices& choices) {
  // The configuration table's installed values: a continuous sheet of 66
  // lines, every line printed on, text from the paper's first column.
  Settings s = installed_settings();
  set_text(s.hangul_font_file, choices.hangul_font_file);
  set_text(s.english_font_file, choices.english_font_file);
  set_text(s.symbol_font_file, choices.symbol_font_file);
  s.area_max_lines = choices.area_lines;
  s.keyboard_layout = choices.keyboard_layout;
  s.file_code = choices.file_code;
  return installed_image(s);
}

}  // namespace bom
