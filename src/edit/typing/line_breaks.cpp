/*
 * Breaks the cursor line or moves below it on Enter, and follows the layout of earlier lines on
 * TAB. Enter looks for protected line-drawing characters first, then at the insert mode; only its
 * last path splits. open_columns and delete_columns change the edit line, so the cursor has to
 * reach a line before they can work on it.
 */
#include "edit/typing/line_breaks.h"

#include "edit/editor/editor.h"
#include "edit/typing/cursor_commands.h"
#include "edit/typing/line_editing.h"
#include "text/cursor_motion.h"
#include "text/line_access.h"

namespace bom {

namespace {

// On the document's last line a new empty line is added after it.
int ensure_line_below(Text& text) {
  LineStore& store = text.store;
  if (store.cur_line < store.line_count) return 1;
  return store.insert_empty_line(store.line_count);
}

bool keeps_line_chars_whole(const Settings& settings, const Text& text, int c) {
  const LineStore& store = text.store;
  if (settings.line_protect != 1) return false;
  // The line below counts too, as a split would put a new line between this one and its drawing.
  if (store.cur_line < store.line_count && has_line_char(stored_text(text, u16(store.cur_line + 1)))) return true;
  return next_line_char_col(columns_of(store.edit_line), c) <= LINE_COLUMNS;
}

}  // namespace

void new_line(Editor& ed) {
  LineStore& store = ed.text.store;
  const int c = ed.text.cursor.column();
  // Tested before the insert mode, so overwrite mode also goes straight down here, without
  // auto-indent.
  if (keeps_line_chars_whole(ed.settings(), ed.text, c)) {
    if (ensure_line_below(ed.text) != 1) return;
    move_cursor_to(ed.text, ed.screen.geo, column_under_cursor(ed.text, ed.screen.geo), u16(store.cur_line + 1));
    return;
  }
  if (ed.settings().insert_mode != 1) {
    if (ensure_line_below(ed.text) != 1) return;
    const std::uint16_t next = u16(store.cur_line + 1);
    const int column = ed.settings().auto_indent == 1 ? first_nonblank_col(stored_text(ed.text, next)) : 1;
    move_cursor_to(ed.text, ed.screen.geo, u16(column), next);
    return;
  }
  ed.text.redraw_all = true;
  if (store.split_line(store.cur_line, u16(c)) != 1) return;
  const std::uint16_t next = u16(store.cur_line + 1);
  if (ed.settings().auto_indent != 1) {
    move_cursor_to(ed.text, ed.screen.geo, 1, next);
    return;
  }
  int indent = indent_of_line_above(stored_lines(ed.text), next);
  const int length = static_cast<int>(store.line_text(next).size());
  // The shifted text has to end by column 254: 250 bytes at indent 10 would reach 259, so the
  // indent becomes 5.
  if (indent + length - 1 > LINE_COLUMNS) indent = LINE_COLUMNS + 1 - length;
  // The move comes first because it makes the new line the edit line; otherwise the blanks would
  // go into the upper half.
  if (move_cursor_to(ed.text, ed.screen.geo, u16(indent), next) != 1) return;
  open_columns(ed.settings(), ed.text, 1, indent - 1);
  settle_cursor_column(ed.text, ed.screen.geo);
}

void follow_upper_line(const Settings& settings, Text& text, const ScreenGeometry& geo) {
  LineStore& store = text.store;
  const std::uint16_t cur = store.cur_line;
  const int c = text.cursor.column();
  if (cur == 1) return;
  const bool inserting = settings.insert_mode == 1;

  std::uint16_t longer = 0;
  std::uint16_t non_empty = 0;
  for (std::uint16_t above = u16(cur - 1); above >= 1 && longer == 0; --above) {
    const int length = line_length(text, above);
    if (non_empty == 0 && length > 0) non_empty = above;
    if (length > c) longer = above;
  }

  if (longer != 0) {
    store.load_work_line(longer);
    const EditLine& upper = store.work_line;
    const int length = line_length(text, longer);
    // Skips the rest of the word at c, then the gap after it: under "foo bar", column 2 leads to
    // 5, and column 6 to 8, just past the text.
    int t = c;
    while (t <= length && is_word_column(columns_of(upper), t)) ++t;
    while (t <= length && !is_word_column(columns_of(upper), t)) ++t;
    if (inserting) open_columns(settings, text, c, t - c);
    move_cursor_to(text, geo, u16(t), cur);
    return;
  }

  const EditLine& line = store.edit_line;
  for (int col = 1; col <= c; ++col) {
    if (line.text[col] != ' ') return;
  }
  int t = 0;
  if (rest_is_blank(line_bytes(line), 1)) {
    // No line above is longer than c, so t is at most c and the cursor goes back: with "  ab" as
    // the nearest text, from column 9 to 3.
    t = non_empty != 0 ? first_nonblank_col(stored_text(text, non_empty)) : 1;
    if (inserting) delete_columns(settings, text, t, c);
  } else {
    t = first_nonblank_col(line);
    if (inserting) open_columns(settings, text, c, t - c);
  }
  move_cursor_to(text, geo, u16(t), cur);
}

}  // namespace bom
