#pragma once
// The pull-down menus of the menu bar. Each runs until an item has run
// (menu_bar.menu_done set) or the menu is left, and returns the key that
// left it (Esc, Left, Right, ^S, ^D, a press of the mouse or a menu hot
// key); after an item has run, no key.
#include "input/key.h"

namespace bom {

class Editor;

Key file_menu(Editor& ed);
Key run_menu(Editor& ed);
Key options_menu(Editor& ed);
Key area_menu(Editor& ed);
Key block_menu(Editor& ed);
Key insert_menu(Editor& ed);
Key input_menu(Editor& ed);
Key find_menu(Editor& ed);
Key special_menu(Editor& ed);

}  // namespace bom
