/*
 * Shows a pull-down of five typing-mode switches and runs the one picked. kEntries ties each hot
 * letter to a Command, and input_menu hands the picked one to run_command. The returned Key tells
 * the menu bar how to go on: the key that left the menu, or an empty one with menu_done set.
 */
#include "chars/korean_literal.h"
#include "edit/editor/editor.h"
#include "edit/menus/command_menus.h"
#include "edit/menus/command_table.h"
#include "edit/menus/pull_down.h"

namespace bom {

namespace {

constexpr auto kHangulLabel = " E 한/영    전환"_j;
constexpr auto kHangulHint = "한글,알파벳 사이에 입력 상태를 전환 합니다."_j;
constexpr auto kInsertLabel = " I 삽입모드 켬끔"_j;
constexpr auto kInsertHint = "삽입 기능을 켜고 끕니다."_j;
constexpr auto kIndentLabel = " N 들여쓰기 켬끔"_j;
constexpr auto kIndentHint = "자동 줄맞춤 기능을 켜고 끕니다."_j;
constexpr auto kProtectLabel = " L 선보호   켬끔"_j;
constexpr auto kProtectHint = "선문자 보호 기능을 켜고 끕니다."_j;
constexpr auto kLimitLabel = " K 길이제한 켬끔"_j;
constexpr auto kLimitHint = "길이 제한 입력 기능을 켜고 끕니다."_j;

constexpr MenuEntry kEntries[] = {
    item('E', kHangulLabel, kHangulHint, Command::kToggleHangul),
    item('I', kInsertLabel, kInsertHint, Command::kToggleInsert),
    item('N', kIndentLabel, kIndentHint, Command::kToggleIndent),
    item('L', kProtectLabel, kProtectHint, Command::kToggleLineProtect),
    item('K', kLimitLabel, kLimitHint, Command::kToggleLengthLimit),
};
constexpr PullDownLayout kLayout{48, 1, 66, 7, kEntries};

}  // namespace

Key input_menu(Editor& ed) {
  OpenPullDown menu(ed, kLayout, PullDown::kInput);
  const int index = menu.choose();
  if (index < 0) return menu.left_by();
  // The menu is closed first, so the command runs without the pull-down open; item() is still read
  // afterwards.
  menu.close();
  run_command(ed, menu.item(index).command);
  ed.menu_bar.menu_done = 1;
  return {};
}

}  // namespace bom
