#pragma once
// The menu bar on the top row: entered from a menu hot key, F10 or ^K Q; it
// moves between its ten entries, opens their pull-down menus and closes
// after a command ran, after Esc, or when another hot key takes over.
namespace bom {

class Editor;

void run_menu_bar(Editor& ed);

}  // namespace bom
