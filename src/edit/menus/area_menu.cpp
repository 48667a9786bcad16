/*
 * Runs the work area pull-down: the user's choice is matched by hot letter and passed to
 * run_command, with one further key read first when the item needs an area number. Leaving without
 * a choice returns the key that did it; after an item the menu is closed, menu_done is set and an
 * empty key is returned.
 */
#include "chars/korean_literal.h"
#include "edit/editor/editor.h"
#include "edit/menus/command_menus.h"
#include "edit/menus/command_table.h"
#include "edit/menus/pull_down.h"
#include "ui/messages.h"
#include "ui/window_stack.h"

namespace bom {

namespace {

constexpr auto kWorkLabel = " W 작업 마당"_j;
constexpr auto kWorkHint = "작업마당(문서를 읽어들여 작업하는 격리된 영역)을 변경 합니다."_j;
constexpr auto kNextLabel = " N 다음 마당"_j;
constexpr auto kNextHint = "다음 작업 마당으로 이동 합니다."_j;
constexpr auto kStatusLabel = " S 작업 상태"_j;
constexpr auto kStatusHint = "작업 마당의 남은 크기등 상태를 보여 줍니다."_j;
constexpr auto kCompactLabel = " R 마당 정리"_j;
constexpr auto kCompactHint = "마당을 내부 적으로 정리 합니다.  약간의 여유 공간이 생길수 있습니다."_j;
constexpr auto kWhichArea = " 어느 마당으로 이동할까요? (1/2/3) "_j;

constexpr MenuEntry kEntries[] = {
    item('W', kWorkLabel, kWorkHint, Command::kSwitchArea),
    item('N', kNextLabel, kNextHint, Command::kNextArea),
    SEPARATOR,
    item('S', kStatusLabel, kStatusHint, Command::kShowAreaStatus),
    item('R', kCompactLabel, kCompactHint, Command::kCompactArea),
};
constexpr PullDownLayout kLayout{24, 1, 38, 7, kEntries};

// Asks for the area by one key; 1, 2 or 3 switches, other keys do nothing.
void choose_work_area(Editor& ed) {
  open_message(ed.screen, ed.input, ed.ui, kWhichArea);
  const Key read = ed.input.keyboard.get_key();
  ed.input.keyboard.give_back_text();  // text names no area: it enters as text after
  ed.input.keyboard.check_hot_key(read);
  close_window(ed.text, ed.screen, ed.input, ed.ui);
  const KeyCode key = read.code;
  // Areas count from 0 in the command's argument: '2' - '1' gives 1.
  if (key >= '1' && key <= '3') run_command(ed, Command::kSwitchArea, key - '1');
}

}  // namespace

Key area_menu(Editor& ed) {
  OpenPullDown menu(ed, kLayout, PullDown::kArea);
  const int chosen = menu.choose();
  if (chosen < 0) return menu.left_by();
  // Closed before the item acts, so the question for W does not open over the menu.
  menu.close();
  // Goes by letter, not index, so entries can be reordered freely.
  switch (menu.item(chosen).hot_letter) {
    case 'W': choose_work_area(ed); break;
    case 'N': run_command(ed, Command::kNextArea); break;
    case 'S': run_command(ed, Command::kShowAreaStatus); break;
    case 'R': run_command(ed, Command::kCompactArea); break;
    default: break;
  }
  // Set even when the question for W got some other key.
  ed.menu_bar.menu_done = 1;
  return {};
}

}  // namespace bom
