/*
 * Cuts a column block into strings of equal width and inserts such strings into the rows of a
 * region. The edges are settled over the whole block before anything is cut, because one split
 * character widens every piece. Insertion rebuilds each row from its head, the piece and its tail.
 */
#include "edit/blocks/block_column_pieces.h"

#include "edit/blocks/block_common.h"
#include "edit/editor/editor.h"
#include "text/block_text.h"
#include "text/line_pairs.h"

namespace bom {

ColumnPieces cut_column_pieces(const BlockSource& source) {
  const BlockState& b = source.block;
  const int start = b.block_start_col;
  const int end = b.block_end_col;
  bool left = false;
  bool right = false;
  for (std::uint32_t i = b.block_start_line; i <= b.block_end_line && !(left && right); ++i) {
    const TextKinds kinds(source.line(static_cast<std::uint16_t>(i)));
    left = left || kinds.at(start) == kSecondByte;
    right = right || kinds.at(end) == kLeadByte;
  }
  ColumnPieces result;
  result.start_col = left ? start - 1 : start;
  result.end_col = right ? end + 1 : end;
  for (std::uint32_t i = b.block_start_line; i <= b.block_end_line; ++i) {
    const std::string_view text = source.line(static_cast<std::uint16_t>(i));
    const TextKinds kinds(text);
    const auto length = static_cast<int>(text.size());
    if (length >= result.start_col && length <= result.end_col && ends_in_lone_byte(text))
      result.holds_lone_byte = true;
    std::string piece = column_span(text, result.start_col, result.end_col);
    // The added column lies outside the block on this line, so its character is blanked. With
    // start 5 and a pair at 4-5 on another line, pieces begin at column 4, and an x there must not
    // be copied.
    if (left && kinds.at(start) != kSecondByte) piece.front() = ' ';
    if (right && kinds.at(end) != kLeadByte) piece.back() = ' ';
    result.pieces.push_back(std::move(piece));
  }
  return result;
}

void insert_column_pieces(BlockRegion& region, std::size_t first_row, int col, const ColumnPieces& column_pieces) {
  const std::vector<std::string>& pieces = column_pieces.pieces;
  if (column_pieces.holds_lone_byte) region.after_lone_byte = true;
  for (std::size_t j = 0; j < pieces.size(); ++j) {
    const std::size_t row = first_row + j;
    while (region.lines.size() <= row) region.lines.push_back({});
    const std::string line = region.lines[row].text;
    // If col is 5 and a pair fills 4-5, d is 4: the head ends at column 3, a space fills 4, the
    // piece starts at 5 and the whole pair follows it.
    const int d = TextKinds(line).at(col) == kSecondByte ? col - 1 : col;
    if (ends_in_lone_byte(head_bytes(line, d - 1))) region.after_lone_byte = true;
    std::string rebuilt = head_columns(line, d - 1);
    if (d != col) rebuilt += ' ';
    rebuilt += pieces[j];
    rebuilt += from_column(line, d);
    region.edit(row) = std::move(rebuilt);
  }
}

}  // namespace bom
