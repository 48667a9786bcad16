/*
 * Asks how to align the shown block and rewrites its lines in the store, one at a time, with new
 * leading spaces. The three alignments share one loop and differ only in the start column computed
 * for each line; the paragraph choice goes to format_paragraph instead. The line being edited is
 * stored before the loop and loaded again after it, so it takes part like the others.
 */
#include "edit/layout/block_align.h"

#include <string>

#include "chars/korean_literal.h"
#include "edit/editor/editor.h"
#include "edit/layout/paragraph_format.h"
#include "edit/typing/typing.h"
#include "input/key_codes.h"
#include "text/cursor_motion.h"
#include "ui/doc_window.h"
#include "ui/messages.h"

namespace bom {

namespace {

constexpr auto ALIGN_QUESTION = "[R]오른쪽으로   [L]왼쪽으로   [C]중앙으로   [S]교과서 문단처럼"_j;
constexpr std::size_t ALIGN_MIN_FREE = 1024;

enum class Side { kRight, kLeft, kCenter };

// The first text column of a text of n bytes, or 0 when it stays.
int start_column(const Settings& settings, Side side, int n) {
  // With margins 5 and 74, a text of 11 bytes starts at column 64 for kRight, 5 for kLeft and 34
  // for kCenter (5 + 59 / 2); the odd spare column falls on the right.
  const int left = settings.left_margin, right = settings.right_margin;
  switch (side) {
    case Side::kRight: return n >= right ? 0 : right - n + 1;
    case Side::kLeft: return n + left - 1 > LINE_COLUMNS ? 0 : left;
    case Side::kCenter: return n > right - left + 1 ? 0 : left + (right - left + 1 - n) / 2;
  }
  return 0;
}

void align_block(Pc& pc, const Settings& settings, Text& text_part, Screen& screen, Input& input, Side side) {
  LineStore& store = text_part.store;
  if (store.store_edit_line() != 1) return;
  const std::uint16_t last = std::min(text_part.block.block_end_line, store.line_count);
  std::string line;
  // A start line of 0 means no lines to align, and i >= 1 also ends the loop if i wraps past
  // 65535.
  for (std::uint16_t i = text_part.block.block_start_line; i >= 1 && i <= last; ++i) {
    // Running low on memory ends the loop here; lines already aligned stay aligned.
    if (pc.far_heap().free_bytes() < ALIGN_MIN_FREE) {
      text_part.store.memory_exhausted();
      break;
    }
    const std::string_view text = store.line_text(i);
    const std::size_t lead = text.find_first_not_of(' ');
    if (lead == std::string_view::npos) continue;
    const std::string_view rest = text.substr(lead);
    const int start = start_column(settings, side, static_cast<int>(rest.size()));
    // lead + 1 is the column where the text starts now, so a line already in place is neither
    // rewritten nor marked modified.
    if (start == 0 || start == static_cast<int>(lead) + 1) continue;
    line.assign(static_cast<std::size_t>(start - 1), ' ');
    line += rest;
    if (store.set_line_text(i, line) != 1) break;
    mark_modified(settings, text_part, screen, input);
  }
  text_part.redraw_all = true;
  store.load_edit_line();
  settle_cursor_column(text_part, screen.geo);
}

}  // namespace

void align_block_right(Editor& ed) { align_block(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, Side::kRight); }
void align_block_left(Editor& ed) { align_block(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, Side::kLeft); }
void align_block_center(Editor& ed) { align_block(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, Side::kCenter); }

void align_block_menu(Editor& ed) {
  BlockState& block = ed.text.block;
  if (!block.block_shown) return;
  // The block becomes a line block before the question, so the screen shows whole lines as the
  // ones affected; it stays one whatever the answer.
  if (block.block_kind != BLOCK_LINE) {
    block.block_kind = BLOCK_LINE;
    ed.text.redraw_all = true;
    redraw_window(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui);
  }
  const Key key = bottom_message(ed.text, ed.screen, ed.input, ed.ui, ALIGN_QUESTION);
  if (ed.input.keyboard.hot_key_pending()) return;
  switch (key.code) {
    case 'R': case 'r': case KEY_CTRL_R: align_block_right(ed); break;
    case 'L': case 'l': case KEY_CTRL_L: align_block_left(ed); break;
    case 'C': case 'c': case KEY_CTRL_C: align_block_center(ed); break;
    case 'S':
    case 's':
    case KEY_CTRL_S: format_paragraph(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui); break;
    default: break;
  }
}

}  // namespace bom
