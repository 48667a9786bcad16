/*
 * Blanks what the block covers without removing a line. erase_block builds the changed lines in a
 * BlockRegion and, after a successful commit, pushes the text it collected on the undelete ring
 * and clears the marks. erase_line_chars and erase_text_chars share erase_chars, which writes
 * spaces straight into the stored records; they use neither region nor ring, and the block keeps
 * its marks.
 */
#include "edit/blocks/block_erase.h"

#include <algorithm>

#include "chars/johab_chars.h"
#include "edit/blocks/block_common.h"
#include "edit/editor/editor.h"
#include "text/block_text.h"
#include "text/line_record.h"

namespace bom {

namespace {

// Blanks columns a..b of a text that exist; the length stays.
void blank(std::string& text, int a, int b) {
  // Column 1 is index 0. Both ends are limited to the text: columns 4 to 9 of a 6-byte text blank
  // only 4 to 6.
  for (int col = std::max(a, 1); col <= b && static_cast<std::size_t>(col) <= text.size(); ++col) text[col - 1] = ' ';
}

int erase_char_block(const Text& text, BlockRegion& region, std::vector<std::string>& pushed) {
  const BlockState& b = text.block;
  const std::string start = region.lines.front().text;
  const std::string end = region.lines.back().text;
  const int sc = char_block_start(start, b.block_start_col);
  const int e = char_block_end_byte(end, b.block_end_col);
  if (region.lines.size() == 1) {
    blank(region.edit(0), sc, e);
    return 1;
  }
  pushed.push_back(std::string(from_column(start, sc)));
  region.edit(0) = std::string(head_bytes(start, sc - 1));
  for (std::size_t row = 1; row + 1 < region.lines.size(); ++row) {
    pushed.push_back(region.lines[row].text);
    region.edit(row).clear();
  }
  const std::size_t last = region.lines.size() - 1;
  pushed.push_back(std::string(head_bytes(end, e)));
  // An end line shorter than the end column lies wholly in the block and is emptied; otherwise it
  // keeps its length, so the text after e holds its columns.
  if (end.size() < b.block_end_col) region.edit(last).clear();
  else blank(region.edit(last), 1, e);
  return 1;
}

// The byte range of a block line that Z and X work on: [a, b], columns.
struct ByteRange {
  int a;
  int b;
};

// LINE_COLUMNS serves as an open right end, which the caller limits to the line's length. A
// character block over several lines is open to the right on its start and middle lines and begins
// at column 1 after the first.
ByteRange range_on(const BlockState& blk, std::uint16_t line, std::string_view text) {
  switch (blk.block_kind) {
    case BLOCK_LINE: return {1, LINE_COLUMNS};
    case BLOCK_COLUMN: {
      const ColumnSpan span = column_span_of(text, blk.block_start_col, blk.block_end_col);
      return {span.left, span.right};
    }
    default:
      if (blk.block_start_line == blk.block_end_line) {
        const ColumnSpan span = column_span_of(text, blk.block_start_col, blk.block_end_col);
        return {span.left, span.right};
      }
      if (line == blk.block_start_line) return {char_block_start(text, blk.block_start_col), LINE_COLUMNS};
      if (line == blk.block_end_line) return {1, char_block_end_byte(text, blk.block_end_col)};
      return {1, LINE_COLUMNS};
  }
}

// Blanks, in place, the characters of the range that the test picks.
template <typename Pick>
int erase_chars(Text& text_part, Pick pick) {
  // This check also stores the edit line, so the records changed below are current; it is loaded
  // again afterwards because its record may have changed.
  if (!block_command_ready(text_part)) return 0;
  LineStore& store = text_part.store;
  const BlockState& blk = text_part.block;
  for (std::uint32_t i = blk.block_start_line; i <= blk.block_end_line; ++i) {
    const auto line = static_cast<std::uint16_t>(i);
    std::uint8_t* record = store.line_table.get(line);
    if (record == nullptr) continue;
    std::uint8_t* text = record + 1;
    const int length = static_cast<int>(record_length(record));
    const ByteRange range =
        range_on(blk, line, {reinterpret_cast<const char*>(text), static_cast<std::size_t>(length)});
    for (int col = range.a; col <= range.b && col <= length;) {
      // A lead byte in the last column has no second byte and counts as a single one.
      const bool pair = is_lead_byte(text[col - 1]) && col < length;
      const bool line_char = pair && is_line_char(char_code(text[col - 1], text[col]));
      const int width = pair ? 2 : 1;
      // A pair becomes two spaces, so later columns stay put; one that begins at range.b loses its
      // second byte as well.
      if (pick(pair, line_char)) std::fill(text + col - 1, text + col - 1 + width, ' ');
      col += width;
    }
  }
  store.load_edit_line();
  text_part.redraw_all = true;
  text_part.block.block_marking = 0;
  return 1;
}

}  // namespace

int erase_block(Editor& ed) {
  if (!block_command_ready(ed.text)) return 0;
  BlockState& b = ed.text.block;
  BlockRegion region(ed.pc, ed.text, b.block_start_line, b.block_end_line);
  std::vector<std::string> pushed;
  if (b.block_kind == BLOCK_LINE) {
    for (std::size_t row = 0; row < region.lines.size(); ++row) {
      pushed.push_back(region.lines[row].text);
      region.edit(row).clear();
    }
  } else if (b.block_kind == BLOCK_COLUMN) {
    for (std::size_t row = 0; row < region.lines.size(); ++row) {
      const std::string line = region.lines[row].text;
      if (line.size() < b.block_start_col) continue;
      const ColumnSpan span = column_span_of(line, b.block_start_col, b.block_end_col);
      // A line that reaches the end column is blanked in place to keep what follows in its
      // columns; a shorter one is simply cut at the block's left edge.
      if (line.size() >= b.block_end_col) {
        pushed.push_back(line.substr(span.left - 1, span.right - span.left + 1));
        blank(region.edit(row), span.left, span.right);
      } else {
        pushed.push_back(std::string(from_column(line, span.left)));
        region.edit(row) = std::string(head_bytes(line, span.left - 1));
      }
    }
  } else {
    erase_char_block(ed.text, region, pushed);
  }
  if (region.commit() != RegionFault::kNone) return 0;
  push_undelete_texts(ed.text, pushed);
  clear_block(b, ed.text.redraw_all);
  end_block_command(ed.text, ed.screen.geo, ed.text.cursor.column(), ed.text.store.cur_line);
  return 1;
}

int erase_line_chars(Editor& ed) {
  return erase_chars(ed.text, [](bool, bool line_char) { return line_char; });
}

int erase_text_chars(Editor& ed) {
  // Only a pair can be a line character, so single bytes are blanked here too.
  return erase_chars(ed.text, [](bool, bool line_char) { return !line_char; });
}

}  // namespace bom
