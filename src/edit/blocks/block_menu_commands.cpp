/*
 * Block commands that first ask the user for a place or a work area. The picked commands let the
 * user set the cursor and then run the plain command there; the area commands read one key from a
 * question on the top row. A refused question returns 0 without running the command.
 * mark_block_from_menu asks twice, once for each end of the block.
 */
#include "edit/blocks/block_menu_commands.h"

#include "chars/korean_literal.h"
#include "edit/blocks/block_commands.h"
#include "edit/blocks/block_copy.h"
#include "edit/blocks/block_file_commands.h"
#include "edit/blocks/block_move.h"
#include "edit/blocks/block_transfer.h"
#include "edit/editor/editor.h"
#include "edit/typing/pick_position.h"
#include "screen/drawing.h"
#include "ui/messages.h"
#include "ui/window_stack.h"

namespace bom {

namespace {

constexpr auto SET_BLOCK_FIRST = " 먼저 블럭을 설정해 주세요. "_j;
constexpr auto WHERE_TO_COPY = "어디로 복사 할까요?"_j;
constexpr auto WHERE_TO_MOVE = "어디로 옮길까요?"_j;
constexpr auto WHERE_TO_READ = "어디에다 읽어 넣을 까요?"_j;
constexpr auto AREA_TO_GET = "몇 번째 작업 마당에서 읽어 올까요? (1/2/3)"_j;
constexpr auto AREA_TO_SEND = "몇 번째 작업 마당으로 보낼까요? (1/2/3)"_j;
constexpr auto GO_TO_START = "시작할 부분으로 가셔서 [RETURN] 치세요."_j;
constexpr auto MARKING_DONE = "블럭 지정이 끝나시면 [Return] 치세요."_j;

// The question on the top row and one key: the area 0..2, or -1.
int ask_area(Text& text, Screen& screen, Input& input, Ui& ui, std::string_view question) {
  open_plain_window(screen, input, ui, 0, 0, screen.crt().last_col(), 0);
  center_text(screen, 0, question);
  const Key read = input.keyboard.get_key();
  input.keyboard.give_back_text();  // text names no area: it enters as text after
  input.keyboard.check_hot_key(read);
  close_plain_window(text, screen, input, ui);
  const KeyCode key = read.code;
  // Areas count from 0, so key 2 gives area 1.
  return key >= '1' && key <= '3' ? key - '1' : -1;
}

}  // namespace

bool block_required(Text& text, Screen& screen, Input& input, Ui& ui) {
  // A hidden block counts as none. The function only reports, so the caller has to stop on false.
  if (text.block.block_shown == 1) return true;
  show_message(text, screen, input, ui, SET_BLOCK_FIRST.view());
  return false;
}

int copy_block_at_picked(Editor& ed) {
  if (!pick_position(ed, WHERE_TO_COPY.view())) return 0;
  // Runs after the pick, because the copy goes where the cursor then stands.
  return copy_block(ed);
}

int move_block_at_picked(Editor& ed) {
  if (!pick_position(ed, WHERE_TO_MOVE.view())) return 0;
  return move_block(ed);
}

int read_block_file_at_picked(Editor& ed) {
  if (!pick_position(ed, WHERE_TO_READ.view())) return 0;
  return read_block_file(ed);
}

int get_block_from_asked_area(Editor& ed) {
  const int area = ask_area(ed.text, ed.screen, ed.input, ed.ui, AREA_TO_GET.view());
  // A refusal ends here, so -1 is not passed on as an area number.
  return area < 0 ? 0 : get_block_from_area(ed, area);
}

int send_block_to_asked_area(Editor& ed) {
  const int area = ask_area(ed.text, ed.screen, ed.input, ed.ui, AREA_TO_SEND.view());
  return area < 0 ? 0 : send_block_to_area(ed, area);
}

int mark_block_from_menu(Editor& ed, BlockKind kind) {
  if (!pick_position(ed, GO_TO_START.view())) return 0;
  cancel_marking(ed.text);
  // A new marking always: a marking of the same kind in progress would stop instead.
  ed.text.block.block_marking = 0;
  // The marking starts between the two picks, so that the cursor moves of the second one can
  // extend the block.
  switch (kind) {
    case BLOCK_LINE: start_line_block(ed.text); break;
    case BLOCK_COLUMN: start_column_block(ed.text); break;
    default: start_char_block(ed.text); break;
  }
  if (!pick_position(ed, MARKING_DONE.view())) {
    cancel_marking(ed.text);
    return 0;
  }
  // Only the marking flag is turned off here; the begin and end marks are left as they are.
  ed.text.block.block_marking = 0;
  return 1;
}

}  // namespace bom
