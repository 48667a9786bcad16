#pragma once
// The Options menu's commands: its dialogs, switches and the save. A dialog
// or a save that should close the Options menu sets menu_bar.menu_done.
namespace bom {

class Editor;
struct ProgramPlaces;
class ConfigFile;
struct Settings;
class Text;
class Screen;
class Input;
class Ui;
struct MenuBarState;

void choose_keyboard_layout(Editor& ed);
void block_align_settings(Editor& ed);
void print_settings(Editor& ed);
// The print mode pull-down; ESC keeps the mode and is consumed.
void choose_print_mode(Editor& ed);
void edit_default_extensions(Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui);
// file_code becomes the next of the codes the configuration accepts.
void toggle_file_code(Settings& settings);
void toggle_auto_load_last(Settings& settings);
void toggle_backup_on_save(Settings& settings);
void toggle_save_before_shell(Settings& settings);
void cycle_quick_update(Settings& settings);
// Writes bom.cnf safely; success closes the menu, failure shows the error.
void save_options(const ProgramPlaces& places, ConfigFile& config, Text& text, Screen& screen, Input& input, Ui& ui,
                  MenuBarState& menu_bar);

}  // namespace bom
