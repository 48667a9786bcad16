#include <algorithm>

#include "chars/korean_literal.h"
#include "edit/editor/editor.h"
#include "edit/menus/option_commands.h"
#include "pc/dos_errors.h"
#include "ui/messages.h"

namespace bom {

namespace {

constexpr auto kSaved = " 환경 저장 화일 'BOM.CNF' 가 새로 만들어 졌습니다."_j;

std::uint16_t flipped(std::uint16_t value) { return value ? 0 : 1; }

}  // namespace

void toggle_file_code(Editor& ed) {
  std::uint16_t& code = ed.settings().file_code;
  const auto at = std::find(FILE_CODES.begin(), FILE_CODES.end(), code);
  code = (at == FILE_CODES.end() || at + 1 == FILE_CODES.end()) ? FILE_CODES.front() : *(at + 1);
}

void toggle_auto_load_last(Editor& ed) { ed.settings().auto_load_last = flipped(ed.settings().auto_load_last); }
void toggle_backup_on_save(Editor& ed) { ed.settings().backup_on_save = flipped(ed.settings().backup_on_save); }
void toggle_save_before_shell(Editor& ed) {
  ed.settings().save_before_shell = flipped(ed.settings().save_before_shell);
}
void cycle_quick_update(Editor& ed) {
  ed.settings().quick_update = static_cast<std::uint16_t>((ed.settings().quick_update + 1) % 3);
}

void save_options(Editor& ed) {
  int error = 0;
  if (!ed.config.save_configuration(ed.config_dir(), &error)) {
    show_error(ed.text, ed.screen, ed.input, ed.ui, dos_error_of_errno(error));
    return;
  }
  show_message(ed.text, ed.screen, ed.input, ed.ui, kSaved);
  ed.menu_bar.menu_done = 1;
}

}  // namespace bom
