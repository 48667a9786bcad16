/*
 * Flips or cycles the simple settings of the Options menu and saves the configuration. The toggles
 * change only the Settings passed in; writing them out is left to save_options, which reports the
 * outcome in a message.
 */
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

void toggle_file_code(Settings& settings) {
  std::uint16_t& code = settings.file_code;
  const auto at = std::find(FILE_CODES.begin(), FILE_CODES.end(), code);
  // Takes the code after the current one; the last wraps to the first, and a code not in the list
  // also goes to the first.
  code = (at == FILE_CODES.end() || at + 1 == FILE_CODES.end()) ? FILE_CODES.front() : *(at + 1);
}

void toggle_auto_load_last(Settings& settings) { settings.auto_load_last = flipped(settings.auto_load_last); }
void toggle_backup_on_save(Settings& settings) { settings.backup_on_save = flipped(settings.backup_on_save); }
void toggle_save_before_shell(Settings& settings) { settings.save_before_shell = flipped(settings.save_before_shell); }
void cycle_quick_update(Settings& settings) {
  settings.quick_update = static_cast<std::uint16_t>((settings.quick_update + 1) % 3);
}

void save_options(const ProgramPlaces& places, ConfigFile& config, Text& text, Screen& screen, Input& input, Ui& ui,
                  MenuBarState& menu_bar) {
  int error = 0;
  if (!config.save_configuration(places.config_dir, &error)) {
    show_error(text, screen, input, ui, dos_error_of_errno(error));
    // Returning here leaves menu_done untouched, so a failed save does not close the menu.
    return;
  }
  show_message(text, screen, input, ui, kSaved);
  menu_bar.menu_done = 1;
}

}  // namespace bom
