#include "edit/typing/line_editing.h"

#include <algorithm>
#include <cstring>

#include "chars/johab_chars.h"
#include "edit/editor/editor.h"
#include "text/line_access.h"

namespace bom {

namespace {

constexpr int PAST_LINE = LINE_COLUMNS + 1;

void blank_columns(EditLine& line, int from, int count) {
  for (int col = from; col < from + count; ++col) {
    line.text[col] = ' ';
    line.kind[col] = kSingleByte;
  }
}

// Moves count columns (text and kinds) from one column to another.
void move_columns(EditLine& line, int from, int to, int count) {
  if (count <= 0) return;
  std::memmove(line.text.data() + to, line.text.data() + from, static_cast<std::size_t>(count));
  std::memmove(line.kind.data() + to, line.kind.data() + from, static_cast<std::size_t>(count));
}

// A character block mark on the current line, if there is one to adjust.
bool char_mark_here(const Text& text, std::uint16_t mark_line) {
  return text.block.block_kind == BLOCK_CHAR && mark_line != 0 && mark_line == text.store.cur_line;
}

// The anchor of a character block being marked stands on the cursor line:
// it moves with the text like the marks, or the next cursor move rebuilds
// the block from a column that now holds other text.
bool char_anchor_here(const Text& text) {
  return text.block.block_marking == 1 && char_mark_here(text, text.block.mark_anchor_line);
}

}  // namespace

bool after_lone_byte(const EditLine& line, int a) {
  const int last = std::min(a - 1, LINE_COLUMNS);
  int col = 1;
  // Eight columns at a time while none holds a byte above 0x7F of the
  // single-byte kind (the kinds are 0, 1 and 2).
  for (; col + 7 <= last; col += 8) {
    std::uint64_t text, kinds;
    std::memcpy(&text, line.text.data() + col, 8);
    std::memcpy(&kinds, line.kind.data() + col, 8);
    const std::uint64_t single = ~((kinds | kinds >> 1) << 7) & 0x8080808080808080ULL;
    if (text & single) break;
  }
  for (; col <= last; ++col) {
    if (line.kind[col] == kSingleByte && is_lead_byte(line.text[col])) return true;
  }
  return false;
}

int limit_column(const Settings& settings, const Text& text, int a) {
  if (settings.line_protect != 1) return PAST_LINE;
  return next_line_char_col(columns_of(text.store.edit_line), a);
}

int open_columns(const Settings& settings, Text& text, int a, int n) {
  if (n <= 0) return 1;
  EditLine& line = text.store.edit_line;
  const int e = limit_column(settings, text, a);
  if (a < 1 || a + n > e || after_lone_byte(line, a)) return 0;
  for (int col = e - 1; col >= e - n; --col) {
    if (!is_blank_column(line, col)) return 0;
  }
  move_columns(line, a, a + n, e - n - a);
  blank_columns(line, a, n);
  // A lead byte whose second byte went past the limit cannot stay alone.
  if (e - 1 <= LINE_COLUMNS && line.kind[e - 1] == kLeadByte) blank_columns(line, e - 1, 1);

  BlockState& b = text.block;
  const bool protect = settings.line_protect == 1;
  auto shifted = [&](std::uint16_t col) { return col >= a && (!protect || col < e); };
  if (char_mark_here(text, b.block_start_line) && shifted(b.block_start_col)) {
    b.block_start_col = static_cast<std::uint16_t>(std::min({b.block_start_col + n, e, LINE_COLUMNS}));
  }
  if (char_mark_here(text, b.block_end_line) && shifted(b.block_end_col)) {
    b.block_end_col = static_cast<std::uint16_t>(std::min(b.block_end_col + n, e - 1));
  }
  if (char_anchor_here(text) && shifted(b.mark_anchor_col)) {
    b.mark_anchor_col = static_cast<std::uint16_t>(std::min({b.mark_anchor_col + n, e, LINE_COLUMNS}));
  }
  // A mark held back at the limit may now stand on a pushed pair's second byte.
  keep_block_marks_on_lead(text);
  check_block_order(b, text.redraw_all);
  return 1;
}

int prepare_overwrite(const Settings& settings, Text& text, int a, int n) {
  EditLine& line = text.store.edit_line;
  const int e = limit_column(settings, text, a);
  if (a < 1 || a + n > e || after_lone_byte(line, a)) return 0;
  if (kind_at(line, a + n) == kSecondByte) ++n;
  blank_columns(line, a, n);
  keep_block_marks_on_lead(text);
  return 1;
}

int delete_columns(const Settings& settings, Text& text, int a, int b) {
  EditLine& line = text.store.edit_line;
  const int e = limit_column(settings, text, a);
  if (e < b) b = e;
  if (a < 1 || b <= a) return 1;
  const int width = b - a;
  text.store.edit_line_changed();
  move_columns(line, b, a, e - b);
  blank_columns(line, e - width, width);

  BlockState& blk = text.block;
  const bool protect = settings.line_protect == 1;
  auto follows = [&](std::uint16_t col) { return !protect || col < e; };
  if (char_mark_here(text, blk.block_start_line) && blk.block_start_col >= a) {
    if (blk.block_start_col <= b) blk.block_start_col = static_cast<std::uint16_t>(a);
    else if (follows(blk.block_start_col)) blk.block_start_col = static_cast<std::uint16_t>(blk.block_start_col - width);
  }
  if (char_mark_here(text, blk.block_end_line) && blk.block_end_col >= a) {
    if (blk.block_end_col < b) blk.block_end_col = static_cast<std::uint16_t>(a - 1);
    else if (follows(blk.block_end_col)) blk.block_end_col = static_cast<std::uint16_t>(blk.block_end_col - width);
    if (blk.block_end_col == 0) {
      // The end was the line's first character: the block now ends with the line above.
      --blk.block_end_line;
      blk.block_end_col = BLOCK_END_OF_LINE;
    }
  }
  if (char_anchor_here(text) && blk.mark_anchor_col >= a) {
    if (blk.mark_anchor_col <= b) blk.mark_anchor_col = static_cast<std::uint16_t>(a);
    else if (follows(blk.mark_anchor_col)) blk.mark_anchor_col = static_cast<std::uint16_t>(blk.mark_anchor_col - width);
  }
  keep_block_marks_on_lead(text);
  check_block_order(blk, text.redraw_all);
  return 1;
}

int last_nonblank_col(const Text& text) {
  const EditLine& line = text.store.edit_line;
  for (int col = LINE_COLUMNS; col >= 1; --col) {
    if (!is_blank_column(line, col)) return col;
  }
  return 1;
}

void put_single_byte(Text& text, int c, std::uint8_t byte) {
  EditLine& line = text.store.edit_line;
  line.text[c] = byte;
  line.kind[c] = kSingleByte;
}

void put_pair(Text& text, int c, std::uint16_t code) {
  if (c < 1 || c + 1 > LINE_COLUMNS) return;
  EditLine& line = text.store.edit_line;
  line.text[c] = static_cast<std::uint8_t>(code & 0xFF);
  line.kind[c] = kLeadByte;
  line.text[c + 1] = static_cast<std::uint8_t>(code >> 8);
  line.kind[c + 1] = kSecondByte;
  keep_block_marks_on_lead(text);
}

void keep_block_marks_on_lead(Text& text) {
  BlockState& b = text.block;
  const EditLine& line = text.store.edit_line;
  if (char_mark_here(text, b.block_start_line) && kind_at(line, b.block_start_col) == kSecondByte) --b.block_start_col;
  if (char_mark_here(text, b.block_end_line) && kind_at(line, b.block_end_col) == kSecondByte) --b.block_end_col;
  if (char_anchor_here(text) && kind_at(line, b.mark_anchor_col) == kSecondByte) --b.mark_anchor_col;
}

}  // namespace bom
