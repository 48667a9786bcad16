#pragma once
// The pull-down menus of the menu bar. Each runs until an item has run
// (menu_bar.menu_done set) or the menu is left; key_code then holds the key
// that left it (Esc, Left, Right, ^S, ^D or a menu hot key).
namespace bom {

class Editor;

void file_menu(Editor& ed);
void run_menu(Editor& ed);
void options_menu(Editor& ed);
void area_menu(Editor& ed);
void block_menu(Editor& ed);
void insert_menu(Editor& ed);
void input_menu(Editor& ed);
void find_menu(Editor& ed);
void special_menu(Editor& ed);

}  // namespace bom
