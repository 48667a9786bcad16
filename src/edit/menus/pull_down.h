#pragma once
// A pull-down window of the menu bar: framed, drawn inverted, its items one
// per row from the row under the top edge, separators between them, each
// item as wide as the inside of the frame.
#include <array>
#include <span>
#include <string_view>

#include "edit/editor/menu_state.h"
#include "edit/menus/command_table.h"
#include "ui/menu_engine.h"

namespace bom {

class Editor;

// One row of a pull-down: an item, or a separator when hot_letter is 0.
// `command` is the entry of the command table the item runs (kCount: a
// sub-menu or glue of the menu's own); an item whose command is not built
// only beeps. An item whose command needs a block, or a sub-menu item made
// with block_item, says so instead while no block is shown.
struct MenuEntry {
  char hot_letter = 0;
  std::string_view label;
  std::string_view hint;
  Command command = Command::kCount;
  bool needs_block = false;
};

// The window rectangle (text cells) and the rows inside it.
struct PullDownLayout {
  int left, top, right, bottom;
  std::span<const MenuEntry> entries;
};

// The window and its menu, open while the object lives. The highlight
// starts on the item the menu chose last.
class OpenPullDown {
 public:
  // decorate, when given, draws what the menu shows besides its items
  // (values), before the highlight goes on.
  OpenPullDown(Editor& ed, const PullDownLayout& layout, PullDown which, void (*decorate)(Editor&) = nullptr);
  ~OpenPullDown();
  OpenPullDown(const OpenPullDown&) = delete;
  OpenPullDown& operator=(const OpenPullDown&) = delete;

  // Highlights item `index` without choosing it.
  void select(int index);
  // The item chosen (it is remembered), or -1 when the menu was left (by
  // left_by()). Choosing an item that needs a block
  // without one shows " 먼저 블럭을 설정해 주세요. ", choosing one whose
  // command is not built beeps; the menu stays either way.
  int choose();
  // The key that left the menu when choose returned -1.
  const Key& left_by() const { return left_by_; }
  // The entry of item `index` (separators not counted).
  const MenuEntry& item(int index) const { return *items_[index]; }
  // Closes the window now (the destructor then does nothing).
  void close();

 private:
  Editor& ed_;
  PullDown which_;
  bool open_ = false;
  int count_ = 0;
  Key left_by_;
  std::array<const MenuEntry*, MENU_ITEM_SLOTS> items_{};
  std::array<std::string_view, MENU_ITEM_SLOTS> hints_{};
};

// An entry of a menu, for the tables: an item or a separator.
constexpr MenuEntry item(char hot_letter, std::string_view label, std::string_view hint,
                         Command command = Command::kCount) {
  return {hot_letter, label, hint, command, false};
}
constexpr MenuEntry block_item(char hot_letter, std::string_view label, std::string_view hint,
                               Command command = Command::kCount) {
  return {hot_letter, label, hint, command, true};
}
inline constexpr MenuEntry SEPARATOR{};

}  // namespace bom
