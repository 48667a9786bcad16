/*
 * Shows the File pull-down and runs the chosen item through the command table. A pending command
 * key that direct_item knows skips the choosing: it is taken from the keyboard and its item
 * highlighted and run at once. The menu stays open while the command runs and is closed
 * afterwards, and the document is not marked modified here.
 */
#include "chars/korean_literal.h"
#include "edit/editor/editor.h"
#include "edit/menus/command_menus.h"
#include "edit/menus/command_table.h"
#include "edit/menus/pull_down.h"
#include "input/key_codes.h"
#include "ui/status_line.h"

namespace bom {

namespace {

constexpr auto kLoadLabel = " L 문서 읽기   F3"_j;
constexpr auto kLoadHint = "문서를 읽어 들입니다."_j;
constexpr auto kRecentLabel = " P 옛   문서 A-F3"_j;
constexpr auto kRecentHint = "과거에 작업했던 문서중에서 읽어 들일 문서를 정합니다."_j;
constexpr auto kSaveLabel = " S 문서 저장   F2"_j;
constexpr auto kSaveHint = "현재 작업 마당의 문서만 저장 합니다."_j;
constexpr auto kSaveAllLabel = " A 모두 저장"_j;
constexpr auto kSaveAllHint = "모든 작업 마당의 문서를 저장 합니다."_j;
constexpr auto kNewLabel = " N 새   문서"_j;
constexpr auto kNewHint = "현재 작업 마당을 청소하고 새로운 문서 작업을 시작합니다."_j;
constexpr auto kSaveAsLabel = " W 새   이름 A-W"_j;
constexpr auto kSaveAsHint = "작업 중인 문서명을 변경함과 동시에 저장합니다."_j;
constexpr auto kReadAgainLabel = " R 다시 읽기  A-J"_j;
constexpr auto kReadAgainHint = "화일을 다른 한글 코드(조합, 완성, CP949, UTF-8)로 다시 읽어 들입니다."_j;
constexpr auto kSaveCodeLabel = " K 저장 코드"_j;
constexpr auto kSaveCodeHint = "이 문서를 저장할 한글 코드를 바꿉니다. 지금 코드는 작업 상태(A-S)에 보입니다."_j;
constexpr auto kListLabel = " V 화일 목록"_j;
constexpr auto kListHint = "원하는 디렉토리 내의 화일 목록을 보여 드립니다."_j;
constexpr auto kChdirLabel = " C 경로 변경"_j;
constexpr auto kChdirHint = "작업 디렉토리를 변경합니다."_j;
constexpr auto kPrintLabel = " I 문서 인쇄"_j;
constexpr auto kPrintHint = "문서를 프린터에서 인쇄 합니다."_j;
constexpr auto kShellLabel = " D 도스 이용"_j;
constexpr auto kShellHint = "잠시 도스로 나갑니다. 돌아오실 대는 'EXIT' 명령을 사용하세요."_j;
constexpr auto kQuitLabel = " Q 작업 종료 A-X"_j;
constexpr auto kQuitHint = "모든 작업을 끝냅니다. 저장하지 않으신 문서가 존재하면 확인하게 됩니다."_j;

constexpr MenuEntry kEntries[] = {
    item('L', kLoadLabel, kLoadHint, Command::kLoadDocument),
    item('P', kRecentLabel, kRecentHint, Command::kPickRecentDocument),
    item('S', kSaveLabel, kSaveHint, Command::kSaveDocument),
    item('A', kSaveAllLabel, kSaveAllHint, Command::kSaveAllDocuments),
    item('N', kNewLabel, kNewHint, Command::kNewDocument),
    item('W', kSaveAsLabel, kSaveAsHint, Command::kSaveDocumentAs),
    item('R', kReadAgainLabel, kReadAgainHint, Command::kReadDocumentAgain),
    item('K', kSaveCodeLabel, kSaveCodeHint, Command::kChooseDocumentCode),
    SEPARATOR,
    item('V', kListLabel, kListHint, Command::kFileList),
    item('C', kChdirLabel, kChdirHint, Command::kChangeDirectory),
    item('I', kPrintLabel, kPrintHint, Command::kPrintDocument),
    item('D', kShellLabel, kShellHint, Command::kDosShell),
    item('Q', kQuitLabel, kQuitHint, Command::kQuitEditor),
};
// Fourteen entries, the separator included, fill rows 2 to 15 between top 1 and bottom 16. Moving
// R or K to another row also means moving the windows in document_code_commands.cpp, which are
// placed level with them.
constexpr PullDownLayout kLayout{0, 1, 19, 16, kEntries};

// The item a command key of the File menu runs directly; -1 for other keys.
int direct_item(KeyCode key) {
  switch (key) {
    case KEY_F3: return 0;
    case KEY_ALT_F3: return 1;
    case KEY_F2: return 2;
    case KEY_ALT_W: return 5;
    case KEY_ALT_X: return 12;
    default: return -1;
  }
}

}  // namespace

Key file_menu(Editor& ed) {
  Keyboard& kb = ed.input.keyboard;
  OpenPullDown menu(ed, kLayout, PullDown::kFile);
  int index = -1;
  // The key is looked at only while one is pending, and taken only when it has an item here; any
  // other stays pending when choose() starts. The test is >= 0 because F3 gives item 0.
  if (kb.hot_key_pending() && (index = direct_item(kb.hot_key().code)) >= 0) {
    kb.take_hot_key();
    menu.select(index);
  } else {
    index = menu.choose();
    if (index < 0) return menu.left_by();
  }
  // The menu's hint lies on the status line's row, so the status is drawn again before the command
  // starts.
  draw_status(ed.settings(), ed.text, ed.screen, ed.input);
  draw_status_numbers(ed.text, ed.screen);
  run_command(ed, menu.item(index).command);
  // Reading again draws the window anew even when it was left (as loading does).
  if (menu.item(index).hot_letter == 'R') ed.text.redraw_all = true;
  // Closed only now, so that the code windows of R and K open beside a menu that is still on the
  // screen.
  menu.close();
  ed.menu_bar.menu_done = 1;
  return {};
}

}  // namespace bom
