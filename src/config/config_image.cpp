#include "config/config_image.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace bom {

namespace {

namespace off = config_offset;

std::uint16_t get_word(const ConfigImage& image, std::size_t offset) {
  return static_cast<std::uint16_t>(image[offset] | (image[offset + 1] << 8));
}

void put_word(ConfigImage& image, std::size_t offset, std::uint16_t value) {
  image[offset] = static_cast<std::uint8_t>(value & 0xFF);
  image[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

template <std::size_t N>
NameField<N> get_name(const ConfigImage& image, std::size_t offset) {
  NameField<N> field{};
  std::memcpy(field.data(), image.data() + offset, N);
  // An unterminated name is cut to fit, so that every reader finds a NUL.
  if (std::find(field.begin(), field.end(), 0) == field.end()) field[N - 1] = 0;
  // Whatever follows the NUL is not part of the name.
  auto nul = std::find(field.begin(), field.end(), 0);
  std::fill(nul, field.end(), 0);
  return field;
}

template <std::size_t N>
void put_name(ConfigImage& image, std::size_t offset, const NameField<N>& field) {
  std::memcpy(image.data() + offset, field.data(), N);
}

// The narrowest distance between the margins that the Options dialog accepts.
constexpr int MIN_MARGIN_GAP = 5;

std::uint16_t flag(std::uint16_t raw) { return raw != 0 ? 1 : 0; }

std::uint16_t clamp_word(std::uint16_t raw, std::uint16_t low, std::uint16_t high) {
  return std::clamp(raw, low, high);
}

std::uint16_t one_of(std::uint16_t raw, std::initializer_list<std::uint16_t> allowed, std::uint16_t fallback) {
  return std::find(allowed.begin(), allowed.end(), raw) != allowed.end() ? raw : fallback;
}

// The words that are read and written back but stand for no setting.
bool is_reserved(const ConfigField& field) {
  return field.offset == off::reserved_4 || field.offset == off::reserved_19 || field.offset == off::reserved_133 ||
         field.offset == off::reserved_135;
}

std::vector<ConfigField> build_fields() {
  std::vector<ConfigField> f = {
      {off::insert_mode, 2},        {off::auto_indent, 2},      {off::reserved_4, 2},
      {off::hangul_font_file, 13},  {off::reserved_19, 2},      {off::english_font_file, 13},
      {off::symbol_font_file, 13},  {off::default_extensions, 80},
  };
  for (std::size_t a = 0; a < 3; ++a) f.push_back({off::area_max_lines + 2 * a, 2});
  for (std::size_t o : {off::reserved_133, off::reserved_135, off::left_margin, off::right_margin,
                        off::first_line_indent, off::format_unit, off::auto_load_last, off::backup_on_save,
                        off::save_before_shell, off::line_protect, off::print_mode, off::keyboard_layout}) {
    f.push_back({o, 2});
  }
  for (std::size_t k = 0; k < USER_COMMANDS; ++k) f.push_back({off::user_commands + 80 * k, 80});
  for (std::size_t k = 0; k < USER_COMMANDS; ++k) f.push_back({off::user_command_titles + 19 * k, 19});
  for (std::size_t o : {off::quick_update, off::file_code, off::length_limit, off::print_left_col, off::printer_port,
                        off::line_spacing}) {
    f.push_back({o, 2});
  }
  for (std::size_t s = 0; s < MACRO_SLOTS; ++s) f.push_back({off::macro_keys + 2 * MACRO_WORDS * s, 2 * MACRO_WORDS});
  for (std::size_t o : {off::paper_lines, off::first_print_line, off::last_print_line}) f.push_back({o, 2});
  for (std::size_t s = 0; s < MACRO_SLOTS; ++s) f.push_back({off::macro_shift_states + MACRO_WORDS * s, MACRO_WORDS});
  for (std::size_t s = 0; s < MACRO_SLOTS; ++s) f.push_back({off::macro_hangul_modes + s, 1});
  f.push_back({off::line_gap, 2});
  return f;
}

}  // namespace

std::span<const ConfigField> config_fields() {
  static const std::vector<ConfigField> fields = build_fields();
  return fields;
}

Settings settings_from_image(const ConfigImage& image) {
  Settings s;
  s.insert_mode = flag(get_word(image, off::insert_mode));
  s.auto_indent = flag(get_word(image, off::auto_indent));
  s.hangul_font_file = get_name<13>(image, off::hangul_font_file);
  s.english_font_file = get_name<13>(image, off::english_font_file);
  s.symbol_font_file = get_name<13>(image, off::symbol_font_file);
  s.default_extensions = get_name<80>(image, off::default_extensions);
  for (std::size_t a = 0; a < 3; ++a) {
    s.area_max_lines[a] = clamp_word(get_word(image, off::area_max_lines + 2 * a), 1, MAX_AREA_LINES);
  }

  // Margins and indentation within the bounds the Options dialog keeps:
  // at least five columns between the margins and room for the indented
  // first line. Impossible margins fall back to the defaults. The dialog
  // takes any negative indentation (formatting starts such a first line at
  // column 1), so a negative value is kept as it is: it still counts from
  // the left margin once that is moved.
  std::uint16_t left = get_word(image, off::left_margin);
  std::uint16_t right = get_word(image, off::right_margin);
  if (left < 1 || right > 254 || left + MIN_MARGIN_GAP > right) {
    left = Settings{}.left_margin;
    right = Settings{}.right_margin;
  }
  s.left_margin = left;
  s.right_margin = right;
  int indent = static_cast<std::int16_t>(get_word(image, off::first_line_indent));
  indent = std::min(indent, static_cast<int>(right - left - MIN_MARGIN_GAP));
  s.first_line_indent = static_cast<std::int16_t>(indent);

  std::uint16_t unit = get_word(image, off::format_unit);
  s.format_unit = unit <= 2 ? unit : 0;
  s.auto_load_last = flag(get_word(image, off::auto_load_last));
  s.backup_on_save = flag(get_word(image, off::backup_on_save));
  s.save_before_shell = flag(get_word(image, off::save_before_shell));
  s.line_protect = flag(get_word(image, off::line_protect));
  std::uint16_t mode = get_word(image, off::print_mode);
  s.print_mode = mode <= 9 ? mode : 0;
  s.keyboard_layout = one_of(get_word(image, off::keyboard_layout), {2, 3}, 2);
  for (std::size_t k = 0; k < USER_COMMANDS; ++k) {
    s.user_commands[k] = get_name<80>(image, off::user_commands + 80 * k);
    s.user_command_titles[k] = get_name<19>(image, off::user_command_titles + 19 * k);
  }
  std::uint16_t quick = get_word(image, off::quick_update);
  s.quick_update = quick <= 2 ? quick : 1;
  {
    const std::uint16_t code = get_word(image, off::file_code);
    s.file_code = std::find(FILE_CODES.begin(), FILE_CODES.end(), code) != FILE_CODES.end() ? code : 0;
  }
  s.length_limit = flag(get_word(image, off::length_limit));
  s.print_left_col = clamp_word(get_word(image, off::print_left_col), 1, 300);
  s.printer_port = one_of(get_word(image, off::printer_port), {1, 2}, 1);
  s.line_spacing = clamp_word(get_word(image, off::line_spacing), 0, 10);

  for (std::size_t slot = 0; slot < MACRO_SLOTS; ++slot) {
    MacroSlot& m = s.macros[slot];
    for (std::size_t w = 0; w < MACRO_WORDS; ++w) {
      m.words[w] = get_word(image, off::macro_keys + 2 * (MACRO_WORDS * slot + w));
      m.shift_states[w] = image[off::macro_shift_states + MACRO_WORDS * slot + w];
    }
    m.words[0] = clamp_word(m.words[0], 0, MACRO_WORDS - 1);
    m.hangul_mode = image[off::macro_hangul_modes + slot] != 0 ? 1 : 0;
  }

  s.paper_lines = clamp_word(get_word(image, off::paper_lines), 1, 400);
  s.first_print_line = clamp_word(get_word(image, off::first_print_line), 1, s.paper_lines);
  // A first line after the last one is allowed: the Options dialog takes it.
  s.last_print_line = clamp_word(get_word(image, off::last_print_line), 1, s.paper_lines);
  s.line_gap = clamp_word(get_word(image, off::line_gap), 0, 200);
  return s;
}

ConfigImage image_from_settings(const Settings& s) {
  ConfigImage image{};
  put_word(image, off::insert_mode, s.insert_mode);
  put_word(image, off::auto_indent, s.auto_indent);
  put_name(image, off::hangul_font_file, s.hangul_font_file);
  put_name(image, off::english_font_file, s.english_font_file);
  put_name(image, off::symbol_font_file, s.symbol_font_file);
  put_name(image, off::default_extensions, s.default_extensions);
  for (std::size_t a = 0; a < 3; ++a) put_word(image, off::area_max_lines + 2 * a, s.area_max_lines[a]);
  put_word(image, off::left_margin, s.left_margin);
  put_word(image, off::right_margin, s.right_margin);
  put_word(image, off::first_line_indent, static_cast<std::uint16_t>(s.first_line_indent));
  put_word(image, off::format_unit, s.format_unit);
  put_word(image, off::auto_load_last, s.auto_load_last);
  put_word(image, off::backup_on_save, s.backup_on_save);
  put_word(image, off::save_before_shell, s.save_before_shell);
  put_word(image, off::line_protect, s.line_protect);
  put_word(image, off::print_mode, s.print_mode);
  put_word(image, off::keyboard_layout, s.keyboard_layout);
  for (std::size_t k = 0; k < USER_COMMANDS; ++k) {
    put_name(image, off::user_commands + 80 * k, s.user_commands[k]);
    put_name(image, off::user_command_titles + 19 * k, s.user_command_titles[k]);
  }
  put_word(image, off::quick_update, s.quick_update);
  put_word(image, off::file_code, s.file_code);
  put_word(image, off::length_limit, s.length_limit);
  put_word(image, off::print_left_col, s.print_left_col);
  put_word(image, off::printer_port, s.printer_port);
  put_word(image, off::line_spacing, s.line_spacing);
  for (std::size_t slot = 0; slot < MACRO_SLOTS; ++slot) {
    const MacroSlot& m = s.macros[slot];
    for (std::size_t w = 0; w < MACRO_WORDS; ++w) {
      put_word(image, off::macro_keys + 2 * (MACRO_WORDS * slot + w), m.words[w]);
      image[off::macro_shift_states + MACRO_WORDS * slot + w] = m.shift_states[w];
    }
    image[off::macro_hangul_modes + slot] = m.hangul_mode;
  }
  put_word(image, off::paper_lines, s.paper_lines);
  put_word(image, off::first_print_line, s.first_print_line);
  put_word(image, off::last_print_line, s.last_print_line);
  put_word(image, off::line_gap, s.line_gap);
  return image;
}

ConfigImage merge_into_image(const ConfigImage& loaded, const Settings& settings) {
  const ConfigImage as_read = image_from_settings(settings_from_image(loaded));
  const ConfigImage now = image_from_settings(settings);
  ConfigImage out = now;
  for (const ConfigField& field : config_fields()) {
    if (std::memcmp(as_read.data() + field.offset, now.data() + field.offset, field.size) == 0) {
      std::memcpy(out.data() + field.offset, loaded.data() + field.offset, field.size);
    }
  }
  // A kept value may have been brought into a range that another field set
  // (the print lines by the paper length, the indent by the margins), or may
  // itself bring others back to their defaults (impossible margins); once
  // such a field changed, the kept bytes can read as something else. Then
  // first the fields that read back wrong, then the other kept fields in
  // turn, get the settings' own bytes, until the image reads back as the
  // settings would. The goal is what the settings' own image reads as: the
  // settings may hold a value the dialogs allow but reading brings into
  // range (a print line beyond a sheet shortened later), and an image that
  // can never read back exactly must not lose every kept field on the way.
  // Reserved fields have no setting and never change what is read, so they
  // are always written back as they were read.
  const ConfigImage goal = image_from_settings(settings_from_image(now));
  const auto reads_back = [&] { return image_from_settings(settings_from_image(out)) == goal; };
  if (reads_back()) return out;
  const ConfigImage reread = image_from_settings(settings_from_image(out));
  for (const ConfigField& field : config_fields()) {
    if (is_reserved(field)) continue;
    if (std::memcmp(reread.data() + field.offset, goal.data() + field.offset, field.size) != 0) {
      std::memcpy(out.data() + field.offset, now.data() + field.offset, field.size);
    }
  }
  for (const ConfigField& field : config_fields()) {
    if (reads_back()) break;
    if (is_reserved(field)) continue;
    std::memcpy(out.data() + field.offset, now.data() + field.offset, field.size);
  }
  return out;
}

}  // namespace bom
