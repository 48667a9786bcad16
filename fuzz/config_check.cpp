/*
 * Runs a Settings value through a fixed list of range tests and gives back the first failure as
 * text, such as "left_margin = 0", or an empty string when all hold. A RangeCheck carries that
 * text through the walk: later tests still run but cannot replace it. check_settings_in_range
 * turns a non-empty text into a failed FUZZ_CHECK, while the config_edit target calls
 * setting_out_of_range itself, to take back an edit that leaves the ranges.
 */
#include "config_check.h"

#include <string>

#include "fuzz_target.h"

namespace bom::fuzz {

namespace {

// The last byte must be 0 even when an earlier NUL already ends the text, so a name has at most N
// - 1 bytes.
template <std::size_t N>
bool terminated(const NameField<N>& field) {
  return field[N - 1] == 0;
}

// Nothing but NULs after a name's first NUL.
template <std::size_t N>
bool clean_after_nul(const NameField<N>& field) {
  std::size_t n = text_of(field).size();
  // A text that fills all N bytes leaves nothing to scan and passes here; expect_name refuses it
  // through terminated.
  for (; n < N; ++n) {
    if (field[n] != 0) return false;
  }
  return true;
}

// Collects the first setting found out of its range.
class RangeCheck {
 public:
  void expect(bool ok, const char* name, int value) {
    if (!ok && first_.empty()) first_ = std::string(name) + " = " + std::to_string(value);
  }
  template <std::size_t N>
  void expect_name(const NameField<N>& field, const char* name) {
    if (!(terminated(field) && clean_after_nul(field)) && first_.empty()) first_ = std::string(name) + " not clean";
  }
  const std::string& first() const { return first_; }

 private:
  std::string first_;
};

bool is_flag(std::uint16_t v) { return v <= 1; }

}  // namespace

std::string setting_out_of_range(const Settings& s) {
  RangeCheck c;
  c.expect(is_flag(s.insert_mode), "insert_mode", s.insert_mode);
  c.expect(is_flag(s.auto_indent), "auto_indent", s.auto_indent);
  c.expect_name(s.hangul_font_file, "hangul_font_file");
  c.expect_name(s.english_font_file, "english_font_file");
  c.expect_name(s.symbol_font_file, "symbol_font_file");
  c.expect_name(s.default_extensions, "default_extensions");
  for (std::uint16_t lines : s.area_max_lines) {
    c.expect(lines >= 1 && lines <= MAX_AREA_LINES, "area_max_lines", lines);
  }
  c.expect(s.left_margin >= 1, "left_margin", s.left_margin);
  c.expect(s.right_margin <= 254, "right_margin", s.right_margin);
  // Both margins can be in range and still lie too close: 10 and 15 pass, 10 and 14 fail and
  // report "margin gap = 4".
  c.expect(s.left_margin + 5 <= s.right_margin, "margin gap", s.right_margin - s.left_margin);
  // The indented first line leaves room before the right margin (any
  // negative indentation is taken: such a line starts at column 1).
  c.expect(s.left_margin + s.first_line_indent + 5 <= s.right_margin, "first_line_indent", s.first_line_indent);
  c.expect(s.format_unit <= 2, "format_unit", s.format_unit);
  c.expect(is_flag(s.auto_load_last), "auto_load_last", s.auto_load_last);
  c.expect(is_flag(s.backup_on_save), "backup_on_save", s.backup_on_save);
  c.expect(is_flag(s.save_before_shell), "save_before_shell", s.save_before_shell);
  c.expect(is_flag(s.line_protect), "line_protect", s.line_protect);
  c.expect(s.print_mode <= 9, "print_mode", s.print_mode);
  c.expect(s.keyboard_layout == 2 || s.keyboard_layout == 3, "keyboard_layout", s.keyboard_layout);
  for (int k = 0; k < USER_COMMANDS; ++k) {
    c.expect_name(s.user_commands[k], "user_commands");
    c.expect_name(s.user_command_titles[k], "user_command_titles");
  }
  c.expect(s.quick_update <= 2, "quick_update", s.quick_update);
  c.expect(is_flag(s.file_code), "file_code", s.file_code);
  c.expect(is_flag(s.length_limit), "length_limit", s.length_limit);
  c.expect(s.print_left_col >= 1 && s.print_left_col <= 300, "print_left_col", s.print_left_col);
  c.expect(s.printer_port == 1 || s.printer_port == 2, "printer_port", s.printer_port);
  c.expect(s.line_spacing <= 10, "line_spacing", s.line_spacing);
  for (const MacroSlot& m : s.macros) {
    // Word 0 is the macro's length. Below MACRO_WORDS, the words from 1 up to that length all lie
    // inside the array.
    c.expect(m.words[0] < MACRO_WORDS, "macro length", m.words[0]);
    c.expect(is_flag(m.hangul_mode), "macro hangul_mode", m.hangul_mode);
  }
  c.expect(s.paper_lines >= 1 && s.paper_lines <= 400, "paper_lines", s.paper_lines);
  // The upper bound is another setting, so lowering paper_lines alone can put a print line out of
  // range.
  c.expect(s.first_print_line >= 1 && s.first_print_line <= s.paper_lines, "first_print_line", s.first_print_line);
  c.expect(s.last_print_line >= 1 && s.last_print_line <= s.paper_lines, "last_print_line", s.last_print_line);
  c.expect(s.line_gap <= 200, "line_gap", s.line_gap);
  return c.first();
}

void check_settings_in_range(const Settings& s) {
  // Kept in a local because FUZZ_CHECK uses it twice, as condition and as detail.
  const std::string out = setting_out_of_range(s);
  FUZZ_CHECK(out.empty(), out);
}

}  // namespace bom::fuzz
