#pragma once
// The pull-down menu engine: items added one by one (each drawn at once and
// remembered with its hot letter), a highlight bar moved with the cursor
// keys, a hint for the highlighted item on the bottom row, and the choice.
//
// Menus stack in the menu work area, MENU_BUFFER_SIZE bytes of far heap
// allocated at start-up. Each menu occupies one 210-byte record:
//   bytes 0..199    25 items of 8 bytes: column, row, span (width - 1) as
//                   16-bit words, the hot letter (upper case), a spare byte
//   bytes 200..201  count of items added
//   bytes 202..203  shown: 1 while the selected item is drawn highlighted
//   bytes 204..205  selected item
//   bytes 206..209  link: offset of the menu below, NO_MENU at the bottom
// Words are little-endian. The far pointers of the record are kept as
// offsets into the buffer, so the record is the same on every host.
//
// Three menus fit. A fourth one is refused (push_menu returns 0) rather than
// written past the end of the work area; so is a 26th item.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace bom {

class Screen;
class Input;
class Ui;

inline constexpr std::size_t MENU_ITEM_BYTES = 8;
inline constexpr int MENU_ITEM_SLOTS = 25;
inline constexpr std::size_t MENU_RECORD_BYTES = 210;
inline constexpr std::uint32_t NO_MENU = 0xFFFFFFFF;
// Items PgUp and PgDn skip.
inline constexpr int MENU_PAGE_ITEMS = 8;

struct MenuItem {
  int column = 0;
  int row = 0;
  int span = 0;  // the item's width - 1
  std::uint8_t hot_letter = 0;
};

struct MenuStack {
  std::size_t used = 0;       // bytes of the work area in use
  std::uint32_t top = NO_MENU;  // offset of the top record
  // The caller's hint texts, one per item, set before choose_menu_item.
  std::span<const std::string_view> menu_hints;
  // The index choose_menu_item reported.
  int menu_choice = 0;
  // Set by the menu bar while one of its pull-downs is open: a press on the
  // bar's row leaves that pull-down with KEY_MOUSE (not as Esc), so that
  // the bar opens the entry pressed.
  bool menu_bar_open = false;
};

// A new empty menu on top; 0 when there is no work area or no room in it.
int push_menu(Ui& ui);
// The menu below becomes the top; 0 when no menu was open.
int pop_menu(Ui& ui);
// Draws the text with draw_text and appends the item; 0 without an open
// menu (nothing is drawn) or when all 25 slots are taken (drawn, not added).
int add_menu_item(Screen& screen, Ui& ui, int column, int row, std::string_view text, int width, char hot_letter);
// Takes the highlight off the old item when shown, selects the index and
// highlights it.
void set_selection(Screen& screen, Ui& ui, int index);
// Runs the keys until an item is chosen (1, key_code Enter) or the menu is
// left (0; key_code tells by which key). menu_choice is the chosen or
// highlighted item. The mouse: a press on an item chooses it, a press
// outside the menu's window leaves it as Esc (see menu_bar_open).
int choose_menu_item(Screen& screen, Input& input, Ui& ui);

// The top menu's state, for callers and tests.
int menu_item_count(const Ui& ui);
int menu_selected(const Ui& ui);
MenuItem menu_item_at(const Ui& ui, int index);

}  // namespace bom
