/*
 * Offers the line, character and undo commands in a pull-down and holds the two line edits that
 * work at the cursor. Undo and redo run once and end the menu. Each other command repeats:
 * pick_position asks for a place, the command runs there, and the loop goes on until no place is
 * given. Either way menu_done tells the menu bar to close.
 */
#include "edit/menus/insert_menu.h"

#include "chars/korean_literal.h"
#include "edit/editor/editor.h"
#include "edit/menus/command_menus.h"
#include "edit/menus/command_table.h"
#include "edit/menus/pull_down.h"
#include "edit/typing/pick_position.h"
#include "edit/typing/typing.h"
#include "ui/status_line.h"

namespace bom {

namespace {

constexpr auto kInsertLabel = " I 빈줄 삽입"_j;
constexpr auto kInsertHint = "빈 줄을 삽입합니다."_j;
constexpr auto kInsertPrompt = "어디에 삽입할까요?"_j;
constexpr auto kSplitLabel = " N 행   분할"_j;
constexpr auto kSplitHint = "커서 위치부터 잘라 내려 새로운 행을 만들어 줍니다."_j;
constexpr auto kSplitPrompt = "어디에서 분할할까요?"_j;
constexpr auto kDeleteLineLabel = " Y 행   지움"_j;
constexpr auto kDeleteLineHint = "선택된 줄을 지웁니다."_j;
constexpr auto kDeleteLinePrompt = "어느 행을 지우죠?"_j;
constexpr auto kDeleteEolLabel = " Q 뒷줄 지움"_j;
constexpr auto kDeleteEolHint = "커서 위치부터 행의 끝까지 지웁니다."_j;
constexpr auto kDeleteEolPrompt = "지울 부분으로 가세요."_j;
constexpr auto kDeleteCharLabel = " G 글자 지움"_j;
constexpr auto kDeleteCharHint = "문자 단위로 지웁니다."_j;
constexpr auto kDeleteCharPrompt = "지울 문자는요?"_j;
constexpr auto kDeleteWordLabel = " T 단어 지움"_j;
constexpr auto kDeleteWordHint = "단어 단위로 지웁니다."_j;
constexpr auto kDeleteWordPrompt = "지울 단어는요?"_j;
constexpr auto kUndeleteLabel = " U 다시 살림"_j;
constexpr auto kUndeleteHint = "최근 지워진 줄부터 줄을 살립니다."_j;
constexpr auto kUndeletePrompt = "살릴 위치로 가세요."_j;
constexpr auto kUndoLabel = " Z 되돌리기 "_j;
constexpr auto kUndoHint = "고친 것을 한 단계씩 고치기 전으로 되돌립니다. (Alt-Z)"_j;
constexpr auto kRedoLabel = " J 다시 하기"_j;
constexpr auto kRedoHint = "되돌린 것을 다시 고칩니다. (Alt-Q)"_j;

constexpr MenuEntry kEntries[] = {
    item('I', kInsertLabel, kInsertHint, Command::kInsertEmptyLine),
    item('N', kSplitLabel, kSplitHint, Command::kSplitLine),
    SEPARATOR,
    item('Y', kDeleteLineLabel, kDeleteLineHint, Command::kDeleteLine),
    item('Q', kDeleteEolLabel, kDeleteEolHint, Command::kDeleteToEol),
    item('G', kDeleteCharLabel, kDeleteCharHint, Command::kDeleteChar),
    item('T', kDeleteWordLabel, kDeleteWordHint, Command::kDeleteWord),
    SEPARATOR,
    item('U', kUndeleteLabel, kUndeleteHint, Command::kUndeleteLine),
    SEPARATOR,
    item('Z', kUndoLabel, kUndoHint, Command::kUndo),
    item('J', kRedoLabel, kRedoHint, Command::kRedo),
};
constexpr PullDownLayout kLayout{40, 1, 54, 14, kEntries};

// Undo and redo run once, where the cursor is, and set the modified flag
// as the document then stands.
bool runs_at_once(char letter) { return letter == 'Z' || letter == 'J'; }

// The default case serves 'U', since 'Z' and 'J' return before a prompt is needed. A new entry
// without its own case would show the undelete prompt.
std::string_view prompt_of(char letter) {
  switch (letter) {
    case 'I': return kInsertPrompt;
    case 'N': return kSplitPrompt;
    case 'Y': return kDeleteLinePrompt;
    case 'Q': return kDeleteEolPrompt;
    case 'G': return kDeleteCharPrompt;
    case 'T': return kDeleteWordPrompt;
    default: return kUndeletePrompt;
  }
}

}  // namespace

void insert_line_at_cursor(Text& text) {
  LineStore& store = text.store;
  // The edited line must be back in the store before the lines shift; if that fails, nothing is
  // changed.
  if (!store.store_edit_line()) return;
  const std::uint16_t line = store.cur_line;
  if (store.insert_empty_line(static_cast<std::uint16_t>(line - 1)) == 1) {
    BlockState& b = text.block;
    if (b.block_start_line != 0 && b.block_start_line >= line) ++b.block_start_line;
    if (b.block_end_line != 0 && b.block_end_line >= line) ++b.block_end_line;
    if (b.mark_anchor_line != 0 && b.mark_anchor_line >= line) ++b.mark_anchor_line;
  }
  // Reloaded even when the insert failed, because the edit line was stored above.
  store.load_edit_line();
  text.redraw_all = true;
}

void split_line_at_cursor(Text& text) {
  text.store.split_line(text.store.cur_line, text.cursor.column());
  text.redraw_all = true;
}

Key insert_menu(Editor& ed) {
  OpenPullDown menu(ed, kLayout, PullDown::kInsert);
  const int index = menu.choose();
  if (index < 0) return menu.left_by();
  menu.close();
  const MenuEntry& chosen = menu.item(index);
  if (runs_at_once(chosen.hot_letter)) {
    run_command(ed, chosen.command);
    ed.menu_bar.menu_done = 1;
    return {};
  }
  // Called once for the whole series of picks, and before draw_status, so the status line is drawn
  // after the marking.
  mark_modified_before(ed, chosen.command);
  draw_status(ed.settings(), ed.text, ed.screen, ed.input);
  draw_status_numbers(ed.text, ed.screen);
  while (pick_position(ed, prompt_of(chosen.hot_letter))) {
    run_command(ed, chosen.command);
    draw_status_numbers(ed.text, ed.screen);
  }
  ed.menu_bar.menu_done = 1;
  return {};
}

}  // namespace bom
