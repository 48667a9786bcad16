/*
 * Runs the Block pull-down with its two sub-menus, for the kind of block to mark and the way to
 * delete one. A chosen item closes the menu, has the document marked as modified where the command
 * table asks for it, and then collects what the command still needs: a confirmed position, an area
 * digit or a series of arrow keys. Most items end the menu bar's work through menu_done, but
 * marking a block brings the Block menu back so that something can be done with the block.
 */
#include "chars/korean_literal.h"
#include "edit/blocks/block_commands.h"
#include "edit/editor/editor.h"
#include "edit/menus/command_menus.h"
#include "edit/menus/command_table.h"
#include "edit/menus/pull_down.h"
#include "edit/typing/pick_position.h"
#include "edit/typing/typing.h"
#include "input/key_codes.h"
#include "text/cursor_motion.h"
#include "ui/doc_window.h"
#include "ui/messages.h"
#include "ui/status_line.h"
#include "ui/window_stack.h"

namespace bom {

namespace {

constexpr auto kMarkLabel = " K 블럭 지정"_j;
constexpr auto kMarkHint = "블럭을 지정합니다."_j;
constexpr auto kShowLabel = " H 켜고 끄기"_j;
constexpr auto kShowHint = "현재 설정된 블럭 표시를 하지 않게 합니다."_j;
constexpr auto kCopyLabel = " C 복사"_j;
constexpr auto kCopyHint = "블럭을 다른 곳에 복사합니다."_j;
constexpr auto kMoveLabel = " M 이동"_j;
constexpr auto kMoveHint = "블럭을 다른 곳으로 이동 시킵니다."_j;
constexpr auto kDeleteLabel = " D 지움"_j;
constexpr auto kDeleteHint = "설정된 블럭을 지워 버립니다."_j;
constexpr auto kShiftLabel = " I 밀고 당김"_j;
constexpr auto kShiftHint = "블럭 전체를 좌우로 이동시킵니다."_j;
constexpr auto kAlignLabel = " O 정렬"_j;
constexpr auto kAlignHint = "블럭으로 설정된 부분을 왼쪽,오른쪽,가운데로 줄맞춤 하거나 문단 정렬 합니다."_j;
constexpr auto kGetLabel = " G 받기"_j;
constexpr auto kGetHint = "다른 작업 마당에 설정된 블럭을 현재 작업 마당으로 복사해 옵니다."_j;
constexpr auto kSendLabel = " S 보내기"_j;
constexpr auto kSendHint = "현재 작업 마당에 설정된 블럭을 다른 작업 마당의 문서 뒤에 붙입니다."_j;
constexpr auto kReadLabel = " R 읽기"_j;
constexpr auto kReadHint = "문서를 읽어 들여 현재 문서 사이에 삽입하고,동시에 블럭으로 설정합니다."_j;
constexpr auto kWriteLabel = " W 저장"_j;
constexpr auto kWriteHint = "블럭으로 지정된 영역을 저장합니다."_j;
constexpr auto kPrintLabel = " P 인쇄"_j;
constexpr auto kPrintHint = "블럭으로 지정된 영역을 인쇄합니다."_j;
constexpr auto kClipboardLabel = " F 클립보드"_j;
constexpr auto kClipboardHint = "블럭을 클립보드에 복사해 다른 프로그램에 붙일 수 있게 합니다.  ^KF 로도 됩니다."_j;

constexpr MenuEntry kEntries[] = {
    item('K', kMarkLabel, kMarkHint),
    item('H', kShowLabel, kShowHint, Command::kToggleBlockDisplay),
    SEPARATOR,
    item('C', kCopyLabel, kCopyHint, Command::kCopyBlock),
    item('M', kMoveLabel, kMoveHint, Command::kMoveBlock),
    block_item('D', kDeleteLabel, kDeleteHint),
    SEPARATOR,
    item('I', kShiftLabel, kShiftHint, Command::kShiftBlockRight),
    item('O', kAlignLabel, kAlignHint, Command::kAlignBlockMenu),
    SEPARATOR,
    item('G', kGetLabel, kGetHint, Command::kGetBlockFromArea),
    item('S', kSendLabel, kSendHint, Command::kSendBlockToArea),
    SEPARATOR,
    item('R', kReadLabel, kReadHint, Command::kReadBlockFile),
    item('W', kWriteLabel, kWriteHint, Command::kWriteBlockFile),
    item('P', kPrintLabel, kPrintHint, Command::kPrintBlock),
    item('F', kClipboardLabel, kClipboardHint, Command::kCopyBlockToClipboard),
};
constexpr PullDownLayout kLayout{32, 1, 46, 19, kEntries};

constexpr auto kCharBlockLabel = " A 일반 블럭"_j;
constexpr auto kCharBlockHint = "문자 단위로 블럭을 설정합니다."_j;
constexpr auto kColumnBlockLabel = " K 컬럼 블럭"_j;
constexpr auto kColumnBlockHint = "열 단위로 블럭을 설정 합니다."_j;
constexpr auto kLineBlockLabel = " L 라인 블럭"_j;
constexpr auto kLineBlockHint = "행 단위로 블럭을 설정 합니다."_j;
constexpr auto kCutLabel = " Y 잘라 버림"_j;
constexpr auto kCutHint = "블럭을 잘라 내버립니다."_j;
constexpr auto kEraseLabel = " E 지워 버림"_j;
constexpr auto kEraseHint = "블럭 영역의 모든 문자를 지웁니다."_j;
constexpr auto kEraseLinesLabel = " Z 선만 지움"_j;
constexpr auto kEraseLinesHint = "블럭 영역의 선문자를 골라서 지웁니다."_j;
constexpr auto kEraseTextLabel = " X 글자 지움"_j;
constexpr auto kEraseTextHint = "블럭 영역중 선문자를 제외한 모든 문자를 지웁니다."_j;

constexpr MenuEntry kKindEntries[] = {
    item('A', kCharBlockLabel, kCharBlockHint, Command::kStartCharBlock),
    item('K', kColumnBlockLabel, kColumnBlockHint, Command::kStartColumnBlock),
    item('L', kLineBlockLabel, kLineBlockHint, Command::kStartLineBlock),
};
constexpr PullDownLayout kKindLayout{33, 3, 47, 7, kKindEntries};

// These commands are taken straight from the chosen entry, so unlike the main menu's items their
// letters need no case in run_item.
constexpr MenuEntry kDeleteEntries[] = {
    item('Y', kCutLabel, kCutHint, Command::kCutBlock),
    item('E', kEraseLabel, kEraseHint, Command::kEraseBlock),
    item('Z', kEraseLinesLabel, kEraseLinesHint, Command::kEraseLineChars),
    item('X', kEraseTextLabel, kEraseTextHint, Command::kEraseTextChars),
};
constexpr PullDownLayout kDeleteLayout{33, 8, 47, 13, kDeleteEntries};

constexpr auto kMarkStart = "시작할 부분으로 가셔서 [RETURN] 치세요."_j;
constexpr auto kMarkEnd = "블럭 지정이 끝나시면 [Return] 치세요."_j;
constexpr auto kCopyWhere = "어디로 복사 할까요?"_j;
constexpr auto kMoveWhere = "어디로 옮길까요?"_j;
constexpr auto kReadWhere = "어디에다 읽어 넣을 까요?"_j;
constexpr auto kShiftKeys = "좌우 화살표 글쇠를 이용하세요."_j;
constexpr auto kGetFrom = "몇 번째 작업 마당에서 읽어 올까요? (1/2/3)"_j;
constexpr auto kSendTo = "몇 번째 작업 마당으로 보낼까요? (1/2/3)"_j;

// The kind sub-menu's choice, marked between two confirmed positions.
void mark_block(Editor& ed, Command start) {
  draw_status(ed.settings(), ed.text, ed.screen, ed.input);
  draw_status_numbers(ed.text, ed.screen);
  // Giving up here leaves an earlier marking as it was, because it is cancelled only after the
  // start has been confirmed.
  if (!pick_position(ed, kMarkStart)) return;
  cancel_marking(ed.text);
  // Started at the position just confirmed, before the second pick, so that moving to the end
  // happens with marking under way.
  run_command(ed, start);
  // A confirmed end only clears block_marking, which leaves the marked block in place; giving up
  // cancels the marking altogether.
  if (pick_position(ed, kMarkEnd)) ed.text.block.block_marking = 0;
  else cancel_marking(ed.text);
}

// Shifts the block with Left and Right until Esc, Enter or a menu hot key.
void shift_block(Editor& ed) {
  show_hint(ed.screen, kShiftKeys);
  Keyboard& kb = ed.input.keyboard;
  for (;;) {
    // Redrawn before each wait, so the result of one shift is on the screen before the next key is
    // read, and nothing is left to redraw when the loop ends.
    if (ed.text.redraw_all) redraw_window(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui);
    set_cursor_char_x(ed.text, ed.screen.geo);
    // The cursor fields count from 1 and the call takes positions from 0: column 1 on row 1
    // becomes 0, 0.
    kb.wait_key_cursor(ed.text.cursor.cursor_char_x - 1, ed.text.cursor.cursor_y - 1,
                       kb.hangul_mode ? CursorShape::kHangul : CursorShape::kLatin, CursorSpan::kOneCell);
    const Key read = kb.get_command_key();
    // Tested before the key's code is looked at, so a menu hot key ends the shifting and is not
    // taken for a shift or ignored.
    if (kb.check_hot_key(read)) break;
    const KeyCode key = read.code;
    if (key == KEY_ESC || key == KEY_ENTER) break;
    if (key == KEY_RIGHT || key == KEY_CTRL_D) {
      run_command(ed, Command::kShiftBlockRight);
      // Requests the full redraw at the top of the next pass.
      ed.text.redraw_all = true;
    } else if (key == KEY_LEFT || key == KEY_CTRL_S) {
      run_command(ed, Command::kShiftBlockLeft);
      ed.text.redraw_all = true;
    }
  }
  // Draws the status line again now that the hint about the arrow keys no longer applies.
  draw_status(ed.settings(), ed.text, ed.screen, ed.input);
}

// One key names a work area; 1, 2 or 3 runs the command with it.
void with_area_key(Editor& ed, std::string_view question, Command command) {
  open_message(ed.screen, ed.input, ed.ui, question);
  const Key read = ed.input.keyboard.get_key();
  ed.input.keyboard.give_back_text();  // text names no area: it enters as text after
  ed.input.keyboard.check_hot_key(read);
  // The question is closed before the command runs, whatever key was read, so the command starts
  // without this window open.
  close_window(ed.text, ed.screen, ed.input, ed.ui);
  const KeyCode key = read.code;
  // The command gets the area counted from 0: '1' gives 0 and '3' gives 2. Any other key leaves
  // the command unrun.
  if (key >= '1' && key <= '3') run_command(ed, command, key - '1');
}

// The command works at the cursor, so the user moves there first; if the pick is given up, nothing
// runs.
void at_picked_position(Editor& ed, std::string_view prompt, Command command) {
  if (pick_position(ed, prompt)) run_command(ed, command);
}

// Adds the step that an item needs before its command can run. K and D never arrive here, since
// block_menu handles them through their sub-menus. A new item needs a case here as well as its
// entry, or choosing it does nothing.
void run_item(Editor& ed, char letter) {
  switch (letter) {
    case 'H': run_command(ed, Command::kToggleBlockDisplay); break;
    case 'C': at_picked_position(ed, kCopyWhere, Command::kCopyBlock); break;
    case 'M': at_picked_position(ed, kMoveWhere, Command::kMoveBlock); break;
    case 'I': shift_block(ed); break;
    case 'O': run_command(ed, Command::kAlignBlockMenu); break;
    case 'G': with_area_key(ed, kGetFrom, Command::kGetBlockFromArea); break;
    case 'S': with_area_key(ed, kSendTo, Command::kSendBlockToArea); break;
    case 'R': at_picked_position(ed, kReadWhere, Command::kReadBlockFile); break;
    case 'W': run_command(ed, Command::kWriteBlockFile); break;
    case 'P': run_command(ed, Command::kPrintBlock); break;
    case 'F': run_command(ed, Command::kCopyBlockToClipboard); break;
    default: break;
  }
}

// kChosen means a command was picked, kBack returns to the open Block menu, and kLeft closes that
// menu too.
enum class SubMenuEnd { kChosen, kBack, kLeft };

// A sub-menu on top of the Block menu: its choice, or Esc back to the Block
// menu, or another key that leaves the menu bar's pull-down altogether.
// left_by is the key that left it.
SubMenuEnd run_sub_menu(Editor& ed, const PullDownLayout& layout, PullDown which, Command& chosen, Key& left_by) {
  OpenPullDown sub(ed, layout, which);
  const int index = sub.choose();
  if (index >= 0) {
    // Set on this path only; for the other two results the caller's chosen keeps its starting
    // value and must not be run.
    chosen = sub.item(index).command;
    return SubMenuEnd::kChosen;
  }
  left_by = sub.left_by();
  // Esc alone goes back one level. With a hot key pending even Esc counts as leaving, so that the
  // other menu can take over.
  return left_by.is(KEY_ESC) && !ed.input.keyboard.hot_key_pending() ? SubMenuEnd::kBack : SubMenuEnd::kLeft;
}

}  // namespace

Key block_menu(Editor& ed) {
  // Each pass of the outer loop opens a fresh Block menu, needed after marking because the old one
  // was closed. The inner loop keeps asking the same open menu, which is what a return from a
  // sub-menu by Esc needs.
  for (;;) {
    OpenPullDown menu(ed, kLayout, PullDown::kBlock);
    for (;;) {
      const int index = menu.choose();
      if (index < 0) return menu.left_by();
      const char letter = menu.item(index).hot_letter;
      if (letter == 'K' || letter == 'D') {
        // kCount stands for no command until a sub-menu entry has been chosen.
        Command chosen = Command::kCount;
        Key left_by;
        const SubMenuEnd end = letter == 'K' ? run_sub_menu(ed, kKindLayout, PullDown::kBlockKind, chosen, left_by)
                                             : run_sub_menu(ed, kDeleteLayout, PullDown::kBlockDelete, chosen, left_by);
        if (end == SubMenuEnd::kBack) continue;
        if (end == SubMenuEnd::kLeft) return left_by;
        // Closed only now, because until a choice is made Esc may still lead back to this menu.
        menu.close();
        if (letter == 'K') {
          mark_block(ed, chosen);
          // A hot key pressed while marking ends the menu here. It stays pending for the caller,
          // and menu_done is not set because no item has finished.
          if (ed.input.keyboard.hot_key_pending()) return {};
          break;  // the Block menu opens again
        }
        // run_command does not mark the document, so this has to be done beside it; the four
        // delete commands are all listed as kBefore.
        mark_modified_before(ed, chosen);
        run_command(ed, chosen);
        ed.menu_bar.menu_done = 1;
        return {};
      }
      menu.close();
      // The entry is still read after close(), so closing must not discard the layout's items.
      const Command command = menu.item(index).command;
      // The menu's alignment marks the document before it runs; ^K L leaves
      // that to the alignment, which marks it once it has changed something.
      if (command == Command::kAlignBlockMenu)
        mark_modified(ed.settings(), ed.text, ed.screen, ed.input);
      else mark_modified_before(ed, command);
      run_item(ed, letter);
      ed.menu_bar.menu_done = 1;
      return {};
    }
  }
}

}  // namespace bom
