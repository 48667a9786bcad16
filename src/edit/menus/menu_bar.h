#pragma once
// The menu bar on the top row: entered from a menu hot key, F10 or ^K Q; it
// moves between its ten entries, opens their pull-down menus and closes
// after a command ran, after Esc, or when another hot key takes over.
namespace bom {

class Editor;

void run_menu_bar(Editor& ed);
// The bar opened at once on an entry (a press on it).
void open_menu_bar_at(Editor& ed, int entry);
// The entry shown at a column of the bar's row, or -1 between entries.
int menu_bar_entry_at(int column);

}  // namespace bom
