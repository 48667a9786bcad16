#include "edit/typing/deleting.h"

#include <algorithm>
#include <string>

#include "edit/editor/editor.h"
#include "edit/typing/line_editing.h"
#include "files/document_lines.h"
#include "text/cursor_motion.h"
#include "text/line_access.h"
#include "text/line_pairs.h"
#include "ui/messages.h"

namespace bom {

namespace {

constexpr int PAST_LINE = LINE_COLUMNS + 1;

// Words end at a space or delimiter of kind 0: the bytes of a two-byte
// character are never delimiters, whatever their value.
bool ends_word(const EditLine& line, int col) {
  return line.kind[col] == kSingleByte && is_word_end_delimiter(line.text[col]);
}

// The end (exclusive) of the word starting at c and the blanks after it.
int word_end(const EditLine& line, int c) {
  int end = c;
  while (end <= LINE_COLUMNS && !ends_word(line, end)) ++end;
  while (end <= LINE_COLUMNS && is_blank_column(line, end)) ++end;
  return end;
}

// The marks of a character block follow a join of the next line at column c.
void follow_join_at(Text& text, int c) {
  BlockState& b = text.block;
  if (b.block_kind != BLOCK_CHAR) return;
  const std::uint16_t cur = text.store.cur_line;
  const std::uint16_t next = u16(cur + 1);
  if (b.block_start_line == cur && b.block_start_col >= c) {
    b.block_start_col = u16(c);
  } else if (b.block_start_line == next) {
    b.block_start_line = cur;
    // A start past the end of the joined text stays a column of the line.
    b.block_start_col = u16(std::min(b.block_start_col + c - 1, LINE_COLUMNS));
  }
  // The anchor of a block being marked comes up with its text, or the
  // next cursor move would rebuild the block from the line after.
  if (b.block_marking && b.mark_anchor_line == next) {
    b.mark_anchor_line = cur;
    b.mark_anchor_col = u16(std::min(b.mark_anchor_col + c - 1, LINE_COLUMNS));
  }
  if (b.block_end_line == next) {
    b.block_end_line = cur;
    b.block_end_col = u16(std::min(b.block_end_col + c - 1, LINE_COLUMNS));
  } else if (b.block_end_line == cur && b.block_end_col >= c) {
    b.block_end_col = u16(c - 1);
    if (b.block_end_col == 0) {
      --b.block_end_line;
      b.block_end_col = BLOCK_END_OF_LINE;
    }
  }
  keep_block_marks_on_lead(text);
  check_block_order(b, text.redraw_all);
}

// The next line comes up behind the current one, starting at column c.
void join_next_line(Text& text, Screen& screen, Input& input, Ui& ui, int c) {
  LineStore& store = text.store;
  const std::uint16_t cur = store.cur_line;
  const std::string_view next = store.line_text(u16(cur + 1));
  if (c + static_cast<int>(next.size()) - 1 > LINE_COLUMNS) {
    show_message(text, screen, input, ui, LINE_TOO_LONG.view());
    return;
  }
  if (store.store_edit_line() != 1) return;
  std::string joined(store.line_text(cur));
  // Nothing may follow a lone byte, not even the blanks up to c.
  if (ends_in_lone_byte(joined)) {
    if (!next.empty()) {
      show_message(text, screen, input, ui, AFTER_LONE_BYTE.view());
      return;
    }
  } else {
    joined.resize(static_cast<std::size_t>(c - 1), ' ');
  }
  joined += store.line_text(u16(cur + 1));
  if (store.set_line_text(cur, joined) != 1) return;
  store.load_edit_line();
  follow_join_at(text, c);
  store.delete_line(u16(cur + 1));
  text.redraw_all = true;
}

// Column 1: the current line goes to the end of the line above.
void join_with_line_above(Text& text, Screen& screen, Input& input, Ui& ui) {
  LineStore& store = text.store;
  const std::uint16_t cur = store.cur_line;
  if (cur == 1) return;
  if (store.store_edit_line() != 1) return;
  text.redraw_all = true;
  const std::uint16_t above = u16(cur - 1);
  const std::size_t above_length = store.line_text(above).size();
  if (above_length + store.line_text(cur).size() >= static_cast<std::size_t>(PAST_LINE)) return;
  if (ends_in_lone_byte(store.line_text(above)) && !store.line_text(cur).empty()) {
    show_message(text, screen, input, ui, AFTER_LONE_BYTE.view());
    return;
  }
  std::string joined(store.line_text(above));
  joined += store.line_text(cur);
  if (store.set_line_text(above, joined) != 1) return;

  BlockState& b = text.block;
  if (b.block_kind == BLOCK_CHAR) {
    const auto length = static_cast<std::uint16_t>(above_length);
    if (b.block_start_line == cur) {
      b.block_start_line = above;
      b.block_start_col = u16(std::min(b.block_start_col + length, LINE_COLUMNS));
    }
    if (b.block_end_line == cur) {
      b.block_end_line = above;
      b.block_end_col = u16(std::min(b.block_end_col + length, static_cast<int>(BLOCK_END_OF_LINE)));
    }
    if (b.block_marking && b.mark_anchor_line == cur) {
      b.mark_anchor_line = above;
      b.mark_anchor_col = u16(std::min(b.mark_anchor_col + length, LINE_COLUMNS));
    }
  }
  store.load_edit_line();
  move_cursor_to(text, screen.geo, u16(above_length + 1), above);
  // A mark moved to the end of the line, or one that stood past the end of
  // the line above, may now lie on the second byte of a joined pair.
  keep_block_marks_on_lead(text);
  store.delete_line(cur);
}

}  // namespace

void delete_char(Editor& ed) {
  const EditLine& line = ed.text.store.edit_line;
  const int c = ed.text.cursor.column();
  if (rest_is_blank(line_bytes(line), c)) {
    delete_word(ed);
    return;
  }
  delete_columns(ed.settings(), ed.text, c, line.kind[c] == kLeadByte ? c + 2 : c + 1);
  settle_cursor_on(ed.text, ed.screen.geo, u16(c));
}

void delete_to_eol(Editor& ed) {
  const int c = ed.text.cursor.column();
  delete_columns(ed.settings(), ed.text, c, PAST_LINE);
  settle_cursor_on(ed.text, ed.screen.geo, u16(c));
}

void delete_word(Editor& ed) {
  const EditLine& line = ed.text.store.edit_line;
  const int c = ed.text.cursor.column();
  if (!rest_is_blank(line_bytes(line), c)) {
    if (line.kind[c] == kSingleByte && is_word_delimiter(line.text[c])) {
      delete_columns(ed.settings(), ed.text, c, c + 1);
    } else {
      delete_columns(ed.settings(), ed.text, c, word_end(line, c));
    }
  } else if (ed.text.store.cur_line == ed.text.store.line_count) {
    delete_columns(ed.settings(), ed.text, c, PAST_LINE);
  } else {
    join_next_line(ed.text, ed.screen, ed.input, ed.ui, c);
  }
  settle_cursor_on(ed.text, ed.screen.geo, u16(c));
}

void delete_left(Editor& ed) {
  const EditLine& line = ed.text.store.edit_line;
  const int c = ed.text.cursor.column();
  if (c == 1) {
    join_with_line_above(ed.text, ed.screen, ed.input, ed.ui);
    return;
  }
  bool blanks_before = true;
  for (int col = 1; col < c && blanks_before; ++col) blanks_before = line.text[col] == ' ';
  const bool line_blank = rest_is_blank(line_bytes(line), 1);
  if ((blanks_before && line.text[c] != ' ') || line_blank) {
    // Out to the indentation of a line above.
    const int d = indent_below(stored_lines(ed.text), c, ed.text.store.cur_line);
    delete_columns(ed.settings(), ed.text, d, c);
    move_cursor_to(ed.text, ed.screen.geo, u16(d), ed.text.store.cur_line);
    return;
  }
  const int from = kind_at(line, c - 1) == kSecondByte ? c - 2 : c - 1;
  delete_columns(ed.settings(), ed.text, from, c);
  move_cursor_to(ed.text, ed.screen.geo, u16(from), ed.text.store.cur_line);
}

void undelete_line(Editor& ed) {
  if (ed.text.store.undelete_line() != 1) return;
  if (const std::size_t stand_ins = ed.text.store.undelete_ring.last_stand_ins(); stand_ins > 0)
    show_message(ed.text, ed.screen, ed.input, ed.ui, moved_stand_ins_notice(stand_ins));
}

}  // namespace bom
