/*
 * Finds the column where a word movement lands and hands it to move_cursor_to. Both directions
 * test the edit line for what remains on the cursor's side: blanks alone lead to another line,
 * separators alone to the edge of the text, and otherwise a column scan finds a word's start.
 * Columns count from 1.
 */
#include "edit/typing/word_motion.h"

#include "edit/editor/editor.h"
#include "edit/typing/cursor_commands.h"
#include "text/cursor_motion.h"
#include "text/line_access.h"

namespace bom {

namespace {

bool in_word(const EditLine& line, int col) { return is_word_column(columns_of(line), col); }

int leading_spaces(const EditLine& line) {
  int n = 0;
  while (n < LINE_COLUMNS && line.text[n + 1] == ' ') ++n;
  return n;
}

}  // namespace

void word_left(Text& text, const ScreenGeometry& geo) {
  const EditLine& line = text.store.edit_line;
  const std::uint16_t cur = text.store.cur_line;
  const int c = text.cursor.column();

  if (leading_spaces(line) >= c - 1) {
    // Nothing but blanks before the cursor: to the end of the line above.
    if (cur == 1) return;
    std::uint16_t above = u16(cur - 1);
    while (above > 1 && line_length(text, above) == 0) --above;
    move_cursor_to(text, geo, u16(line_length(text, above) + 1), above);
    return;
  }
  if (no_word_upto(line_bytes(line), c - 1)) {
    move_cursor_to(text, geo, u16(first_nonblank_col(line)), cur);
    return;
  }
  // Separators are crossed first, then the word: in "ab, cd" from column 5, i drops to 3, then to
  // 1.
  int i = c;
  while (i > 1 && !in_word(line, i - 1)) --i;
  while (i > 1 && in_word(line, i - 1)) --i;
  move_cursor_to(text, geo, u16(i), cur);
}

void word_right(Text& text, const ScreenGeometry& geo) {
  const EditLine& line = text.store.edit_line;
  const std::uint16_t cur = text.store.cur_line;
  const int c = text.cursor.column();

  if (rest_is_blank(line_bytes(line), c) || c == LINE_COLUMNS) {
    // Nothing more on this line: to the text of the next non-empty line.
    if (cur == text.store.line_count) return;
    std::uint16_t below = u16(cur + 1);
    while (below < text.store.line_count && line_length(text, below) == 0) ++below;
    move_cursor_to(text, geo, u16(first_nonblank_col(stored_text(text, below))), below);
    return;
  }
  // In "ab, cd" from column 1, i passes the word to 3, then the comma and blank to 5.
  int i = c;
  while (i <= LINE_COLUMNS && in_word(line, i)) ++i;
  if (no_word_from(line_bytes(line), i)) {
    move_cursor_to(text, geo, u16(edit_line_length(line) + 1), cur);
    return;
  }
  while (i <= LINE_COLUMNS && kind_at(line, i) == kSingleByte && !is_word_byte(line.text[i])) ++i;
  move_cursor_to(text, geo, u16(i), cur);
}

}  // namespace bom
