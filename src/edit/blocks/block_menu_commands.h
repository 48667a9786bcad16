#pragma once
// What the Block menu's items run that the keys do not: the position
// prompts before a copy, a move or a read, the work-area question of the
// transfers, and the marking sub-menu's prompts. Each returns 1 when the
// command ran to its end.
#include "text/block_state.h"

namespace bom {

class Editor;
class Text;
class Screen;
class Input;
class Ui;

// " 먼저 블럭을 설정해 주세요. " when no block is shown; true when one is.
bool block_required(Text& text, Screen& screen, Input& input, Ui& ui);

// " C 복사" and " M 이동": the destination picked first (Esc cancels).
int copy_block_at_picked(Editor& ed);
int move_block_at_picked(Editor& ed);
// " R 읽기": where to read the file in, then read_block_file.
int read_block_file_at_picked(Editor& ed);
// " G 받기" and " S 보내기": the work area asked for (1/2/3; any other key
// does nothing).
int get_block_from_asked_area(Editor& ed);
int send_block_to_asked_area(Editor& ed);
// The marking sub-menu (" A 일반 블럭", " K 컬럼 블럭", " L 라인 블럭"): the
// start picked, then the end while the block follows the cursor. Esc at the
// start changes nothing; Esc at the end removes the block.
int mark_block_from_menu(Editor& ed, BlockKind kind);

}  // namespace bom
