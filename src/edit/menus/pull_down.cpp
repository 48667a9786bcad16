/*
 * Opens a pull-down window, fills it from a table of entries and returns the index of the chosen
 * item. The constructor opens the window and then pushes its menu; close() takes them down in the
 * opposite order. choose() loops until an item may be run or the menu is left, and records a
 * chosen item in menu_bar so that the next opening starts there.
 */
#include "edit/menus/pull_down.h"

#include "chars/korean_literal.h"
#include "edit/editor/editor.h"
#include "screen/drawing.h"
#include "screen/reverse_stack.h"
#include "ui/messages.h"
#include "ui/window_stack.h"

namespace bom {

namespace {

constexpr auto kNeedsBlock = " 먼저 블럭을 설정해 주세요. "_j;

}  // namespace

OpenPullDown::OpenPullDown(Editor& ed, const PullDownLayout& layout, PullDown which, void (*decorate)(Editor&))
    : ed_(ed), which_(which) {
  push_reverse(ed.screen);
  open_window(ed.screen, ed.input, ed.ui, layout.left, layout.top, layout.right, layout.bottom);
  push_menu(ed.ui);
  open_ = true;
  const int column = layout.left + 1;
  const int width = layout.right - layout.left - 1;
  int row = layout.top + 1;
  for (const MenuEntry& entry : layout.entries) {
    // A separator uses up a row but no index, so indexes count items only.
    if (entry.hot_letter == 0) {
      draw_separator(ed.screen, column, layout.right - 1, row);
    } else if (count_ < MENU_ITEM_SLOTS) {
      add_menu_item(ed.screen, ed.ui, column, row, entry.label, width, entry.hot_letter);
      // Points into the layout's table, which has to outlive this object.
      items_[count_] = &entry;
      hints_[count_] = entry.hint;
      ++count_;
    }
    ++row;
  }
  pop_reverse(ed.screen);
  if (decorate) decorate(ed);
  select(ed.menu_bar.remembered_item(which));
}

OpenPullDown::~OpenPullDown() { close(); }

void OpenPullDown::close() {
  if (!open_) return;
  open_ = false;
  pop_menu(ed_.ui);
  close_window(ed_.text, ed_.screen, ed_.input, ed_.ui);
}

// An index outside the items falls back to the first one.
void OpenPullDown::select(int index) { set_selection(ed_.screen, ed_.ui, index >= 0 && index < count_ ? index : 0); }

int OpenPullDown::choose() {
  for (;;) {
    ed_.ui.menus.menu_hints = std::span<const std::string_view>(hints_.data(), static_cast<std::size_t>(count_));
    const int chosen = choose_menu_item(ed_.screen, ed_.input, ed_.ui);
    // The span points into hints_, so it is taken away before this object can go.
    ed_.ui.menus.menu_hints = {};
    if (!chosen) return -1;
    const int index = ed_.ui.menus.menu_choice;
    const MenuEntry& entry = *items_[index];
    if (entry.needs_block && !ed_.text.block.block_shown) {
      show_message(ed_.text, ed_.screen, ed_.input, ed_.ui, kNeedsBlock);
      if (ed_.input.keyboard.menu_active) return -1;
      continue;
    }
    if (entry.command != MenuCommand::kCount && !menu_command_ready(ed_.input, entry.command)) continue;
    ed_.menu_bar.remembered_item(which_) = index;
    return index;
  }
}

}  // namespace bom
