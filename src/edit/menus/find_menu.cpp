/*
 * Shows the Find pull-down, closes it and runs the chosen command, marking the document modified
 * beforehand. Leaving the window returns left_by() and changes neither the modified flag nor
 * menu_done.
 */
#include "chars/korean_literal.h"
#include "edit/editor/editor.h"
#include "edit/menus/command_menus.h"
#include "edit/menus/command_table.h"
#include "edit/menus/pull_down.h"

namespace bom {

namespace {

constexpr auto kFindLabel = " F 문자열 찾기"_j;
constexpr auto kFindHint = "지정한 문자열을 찾습니다."_j;
constexpr auto kReplaceLabel = " A 문자열 치환"_j;
constexpr auto kReplaceHint = "문자열 검색과 함께 치환합니다."_j;
constexpr auto kRepeatLabel = " L 반복   작업"_j;
constexpr auto kRepeatHint = "최근 검색, 치환 작업을 반복합니다."_j;

constexpr MenuEntry kFindEntries[] = {
    item('F', kFindLabel, kFindHint, Command::kFindText),
    item('A', kReplaceLabel, kReplaceHint, Command::kReplaceText),
    item('L', kRepeatLabel, kRepeatHint, Command::kRepeatSearch),
};
// Three entries fill rows 2 to 4, between top 1 and bottom 5.
constexpr PullDownLayout kFindLayout{56, 1, 72, 5, kFindEntries};

}  // namespace

Key find_menu(Editor& ed) {
  OpenPullDown menu(ed, kFindLayout, PullDown::kFind);
  const int index = menu.choose();
  if (index < 0) return menu.left_by();
  // Closed before the command runs, unlike the File menu, so the command starts without this
  // window open.
  menu.close();
  // Every item marks the document, finding too (the keys mark only for
  // replacing, as the command table says).
  ed.text.doc.modified = 1;
  run_command(ed, menu.item(index).command);
  ed.menu_bar.menu_done = 1;
  return {};
}

}  // namespace bom
