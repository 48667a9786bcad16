#pragma once
// The Options menu's commands: its dialogs, switches and the save. A dialog
// or a save that should close the Options menu sets menu_bar.menu_done.
namespace bom {

class Editor;

void choose_keyboard_layout(Editor& ed);
void block_align_settings(Editor& ed);
void print_settings(Editor& ed);
// The print mode pull-down; ESC keeps the mode and is consumed.
void choose_print_mode(Editor& ed);
void edit_default_extensions(Editor& ed);
// file_code becomes the next of the codes the configuration accepts.
void toggle_file_code(Editor& ed);
void toggle_auto_load_last(Editor& ed);
void toggle_backup_on_save(Editor& ed);
void toggle_save_before_shell(Editor& ed);
void cycle_quick_update(Editor& ed);
// Writes bom.cnf safely; success closes the menu, failure shows the error.
void save_options(Editor& ed);

}  // namespace bom
