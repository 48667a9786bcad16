#pragma once
// What the menu bar keeps between its uses: the highlighted top entry, the
// done flag a pull-down sets, and the item each pull-down opens with.
#include <array>
#include <cstdint>

namespace bom {

enum class PullDown : int {
  kFile, kRun, kOptions, kArea, kBlock, kBlockKind, kBlockDelete, kInsert, kInput, kFind, kSpecial,
  kKeyboardLayout, kBlockAlignDialog, kPrintDialog, kPrintMode, kReadCode, kSaveCode,
  kCount,
};

inline constexpr int MENU_BAR_ENTRIES = 10;
inline constexpr int TITLE_ENTRY = 9;

struct MenuBarState {
  std::uint16_t menu_item = 0;  // the highlighted top entry, 0..9
  std::uint16_t menu_done = 0;  // an item has run: the bar closes
  // The item each pull-down chose last.
  std::array<int, static_cast<int>(PullDown::kCount)> remembered{};

  int& remembered_item(PullDown menu) { return remembered[static_cast<int>(menu)]; }
};

}  // namespace bom
