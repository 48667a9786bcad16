#include "edit/layout/line_align.h"

#include "edit/editor/editor.h"
#include "edit/typing/line_editing.h"
#include "edit/typing/typing.h"
#include "text/cursor_motion.h"
#include "text/line_access.h"

namespace bom {

namespace {

// The first column that is not a blank; 0 for a blank line.
int first_text_col(const EditLine& line) {
  for (int col = 1; col <= LINE_COLUMNS; ++col) {
    if (!is_blank_column(line, col)) return col;
  }
  return 0;
}

// Removes the leading blanks and puts `blanks` blank columns before the text;
// when that cannot be done the line and the block are put back.
void indent_text(const Settings& settings, Text& text, Screen& screen, Input& input, int first, int blanks) {
  const EditLine before = text.store.edit_line;
  const BlockState block_before = text.block;
  const bool redraw_before = text.redraw_all;
  bool done = first == 1 || delete_columns(settings, text, 1, first) == 1;
  if (done && blanks > 0) done = open_columns(settings, text, 1, blanks) == 1;
  if (!done) {
    text.store.edit_line = before;
    text.block = block_before;
    text.redraw_all = redraw_before;
  } else if (text.store.edit_line.text != before.text) {
    mark_modified(settings, text, screen, input);
  }
  settle_cursor_column(text, screen.geo);
}

}  // namespace

void align_line_left(Editor& ed) {
  const int i = first_text_col(ed.text.store.edit_line);
  if (i == 0) return;
  indent_text(ed.settings(), ed.text, ed.screen, ed.input, i, ed.settings().left_margin - 1);
}

void align_line_center(Editor& ed) {
  const int i = first_text_col(ed.text.store.edit_line);
  if (i == 0) return;
  const int j = last_nonblank_col(ed.text);
  const int left = ed.settings().left_margin, right = ed.settings().right_margin;
  const int blanks = right - left < j - i ? left - 1 : (right + i - left - j) / 2 + left - 1;
  indent_text(ed.settings(), ed.text, ed.screen, ed.input, i, blanks);
}

void align_line_right(Editor& ed) {
  const int i = first_text_col(ed.text.store.edit_line);
  if (i == 0) return;
  const int w = last_nonblank_col(ed.text) - i + 1;
  const int right = ed.settings().right_margin;
  indent_text(ed.settings(), ed.text, ed.screen, ed.input, i, w < right ? right - w : 0);
}

}  // namespace bom
