/*
 * Turns the shown block into UTF-8 and gives it to the screen driver's clipboard. The text is read
 * from the line store, so copy_block_to_clipboard stores the edit line before building it and
 * loads the line again afterwards.
 */
#include "edit/blocks/block_clipboard.h"

#include "chars/korean_literal.h"
#include "chars/utf8_johab.h"
#include "edit/editor/editor.h"
#include "files/block_files.h"
#include "ui/messages.h"

namespace bom {

namespace {

constexpr auto kNoClipboard = " 이 화면에서는 클립보드를 쓸 수 없습니다. "_j;

}  // namespace

std::string block_clipboard_text(const Text& text) {
  const BlockState& b = text.block;
  std::string out;
  // The counter is wider than the 16-bit line numbers, so the loop also ends when the last line is
  // 65535.
  for (std::uint32_t i = b.block_start_line; i <= b.block_end_line; ++i) {
    if (i > b.block_start_line) out += '\n';
    johab_to_utf8(block_text_of_line(text.store, b, static_cast<std::uint16_t>(i)), out,
                  &text.doc_files.foreign_chars);
  }
  const bool through_line_end =
      b.block_kind == BLOCK_LINE || (b.block_kind == BLOCK_CHAR && b.block_end_col >= BLOCK_END_OF_LINE);
  if (through_line_end) out += '\n';
  return out;
}

int copy_block_to_clipboard(Text& text_part, Screen& screen, Input& input, Ui& ui) {
  if (!text_part.block.block_shown) return 0;
  if (!screen.crt().has_clipboard()) {
    show_message(text_part, screen, input, ui, kNoClipboard.view());
    return 0;
  }
  if (!text_part.store.store_edit_line()) return 0;
  const std::string text = block_clipboard_text(text_part);
  text_part.store.load_edit_line();
  if (!screen.crt().copy_to_clipboard(text)) {
    show_message(text_part, screen, input, ui, kNoClipboard.view());
    return 0;
  }
  // Marking ends only after a successful copy; the block itself stays shown.
  text_part.block.block_marking = 0;
  return 1;
}

}  // namespace bom
