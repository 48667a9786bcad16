// The Special (특수) pull-down: line restore, graphic characters, line
// drawing, borders, line alignment, tabs and Hanja conversion.
#include "chars/korean_literal.h"
#include "edit/editor/editor.h"
#include "edit/menus/command_menus.h"
#include "edit/menus/command_table.h"
#include "edit/menus/pull_down.h"
#include "edit/typing/pick_position.h"
#include "ui/messages.h"
#include "ui/status_line.h"

namespace bom {

namespace {

constexpr auto kFollowLabel = " I 윗줄 따름"_j;
constexpr auto kFollowHint = "윗줄의 띄어 쓰기에 따라 커서 위치를 이동합니다."_j;
constexpr auto kRestoreLabel = " Q 원래 행  "_j;
constexpr auto kRestoreHint = "커서가 다른 행으로 이동하지 않은 경우에 작업 전으로 행을 복원합니다."_j;
constexpr auto kGraphicLabel = " G 그림 문자"_j;
constexpr auto kGraphicHint = "그림 문자를 입력 합니다."_j;
constexpr auto kDrawLabel = " D 선   그림"_j;
constexpr auto kDrawHint = "문서 양식등을 위해 선그리기 기능이 지원 됩니다."_j;
constexpr auto kBorderLabel = " O 둘러 싸기"_j;
constexpr auto kBorderHint = "컬럼 블럭으로 지정된 영역 주위에 테두리를 긋습니다."_j;
constexpr auto kLeftLabel = " L 좌로 정렬"_j;
constexpr auto kLeftHint = "행의 시작을 1열에 맞춥니다."_j;
constexpr auto kCenterLabel = " C 중앙 정렬"_j;
constexpr auto kCenterHint = "행의 내용을 1열과 80열의 가운데 위치 시킵니다."_j;
constexpr auto kRightLabel = " R 우로 정렬"_j;
constexpr auto kRightHint = "행의 끝을 80열에 맞춥니다."_j;
constexpr auto kTabLabel = " T TAB  변환"_j;
constexpr auto kTabHint = "문서내에 포함된 TAB 문자들을 알맞은 수의 공백문자로 치환 합니다."_j;
constexpr auto kHanjaLabel = " H 한자 변환"_j;
constexpr auto kHanjaHint = "한글을 같은 음을 가진 한자로 변환 합니다."_j;

constexpr auto kNeedsColumnBlock = " 먼저 컬럼 블럭을 설정해 주세요. "_j;
constexpr auto kHanjaPrompt = "바꿀 한글은요?"_j;

// The first argument of item() is the letter special_menu switches on, so changing D, O or H here
// means changing its case there too; otherwise the item falls to the default and loses its special
// handling.
constexpr MenuEntry kEntries[] = {
    item('I', kFollowLabel, kFollowHint, Command::kFollowUpperLine),
    item('Q', kRestoreLabel, kRestoreHint, Command::kRestoreLine),
    SEPARATOR,
    item('G', kGraphicLabel, kGraphicHint, Command::kInsertGraphicChar),
    item('D', kDrawLabel, kDrawHint, Command::kLineDrawingMode),
    item('O', kBorderLabel, kBorderHint, Command::kDrawBlockBorder),
    SEPARATOR,
    item('L', kLeftLabel, kLeftHint, Command::kAlignLineLeft),
    item('C', kCenterLabel, kCenterHint, Command::kAlignLineCenter),
    item('R', kRightLabel, kRightHint, Command::kAlignLineRight),
    SEPARATOR,
    item('T', kTabLabel, kTabHint, Command::kExpandTabs),
    item('H', kHanjaLabel, kHanjaHint, Command::kConvertHanjaInText),
};
// Thirteen entries, separators included, fill rows 2 to 14 between top 1 and bottom 15; another
// entry needs a larger bottom.
constexpr PullDownLayout kLayout{64, 1, 78, 15, kEntries};

}  // namespace

// Running an item sets menu_done and returns an empty Key. Leaving the window returns what
// left_by() gives, with menu_done and the modified flag untouched.
Key special_menu(Editor& ed) {
  OpenPullDown menu(ed, kLayout, PullDown::kSpecial);
  const int index = menu.choose();
  if (index < 0) return menu.left_by();
  menu.close();
  const MenuEntry& chosen = menu.item(index);
  // Every item marks the document, where the keys leave it to the command
  // table (a restored line, a refused alignment mark nothing there).
  ed.text.doc.modified = 1;
  switch (chosen.hot_letter) {
    case 'D':
      // Line drawing and the Hanja prompt go on working with the user after the menu is gone, so
      // the menu's hint is replaced by the status line first.
      draw_status(ed.settings(), ed.text, ed.screen, ed.input);
      draw_status_numbers(ed.text, ed.screen);
      run_command(ed, chosen.command);
      break;
    case 'O':
      // The table's needs_block is for the menu item to enforce, so the test is made here: with no
      // block shown the message appears and the command is not run.
      if (ed.text.block.block_shown) run_command(ed, chosen.command);
      else show_message(ed.text, ed.screen, ed.input, ed.ui, kNeedsColumnBlock);
      break;
    case 'H':
      draw_status(ed.settings(), ed.text, ed.screen, ed.input);
      draw_status_numbers(ed.text, ed.screen);
      // Converts one place after another until pick_position returns false. Leaving the first
      // prompt converts nothing, though the document has been marked above by then.
      while (pick_position(ed, kHanjaPrompt)) {
        run_command(ed, chosen.command);
        ed.text.doc.modified = 1;
      }
      break;
    default: run_command(ed, chosen.command); break;
  }
  // Reached from every case, also after the block message or when run_command only beeped, since
  // its result is not looked at.
  ed.menu_bar.menu_done = 1;
  return {};
}

}  // namespace bom
