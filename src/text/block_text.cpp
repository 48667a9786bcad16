/*
 * Cuts line texts by byte column and widens block edges that would split a two-byte character. The
 * widening functions look the edge up in a TextKinds built for that line. The cutting functions
 * count bytes only, so they split a pair if given such an edge.
 */
#include "text/block_text.h"

#include <algorithm>
#include <span>

#include "chars/johab_chars.h"

namespace bom {

TextKinds::TextKinds(std::string_view text) {
  kind.fill(kSingleByte);
  // Kinds are stored from index 1, so a column is its own index.
  const std::size_t n = std::min<std::size_t>(text.size(), 254);
  compute_kinds(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), n),
                std::span<ByteKind>(kind.data() + 1, 254));
}

std::string head_columns(std::string_view text, int n) {
  if (n <= 0) return {};
  std::string head(head_bytes(text, n));
  head.resize(static_cast<std::size_t>(n), ' ');
  return head;
}

std::string_view head_bytes(std::string_view text, int n) {
  if (n <= 0) return {};
  return text.substr(0, std::min<std::size_t>(text.size(), static_cast<std::size_t>(n)));
}

std::string_view from_column(std::string_view text, int c) {
  if (c < 1) c = 1;
  // substr throws for a start beyond the size, as column 7 of a 5-byte text would be.
  if (static_cast<std::size_t>(c) > text.size()) return {};
  return text.substr(static_cast<std::size_t>(c - 1));
}

std::string column_span(std::string_view text, int a, int b) {
  if (b < a) return {};
  // Columns 3..6 of "abcd" give "cd" and two spaces.
  std::string span(from_column(text, a).substr(0, static_cast<std::size_t>(b - a + 1)));
  span.resize(static_cast<std::size_t>(b - a + 1), ' ');
  return span;
}

int char_block_end_byte(std::string_view end_line, int end_col) {
  return TextKinds(end_line).at(end_col) == kLeadByte ? end_col + 1 : end_col;
}

int char_block_start(std::string_view start_line, int start_col) {
  return TextKinds(start_line).at(start_col) == kSecondByte ? start_col - 1 : start_col;
}

ColumnSpan column_span_of(std::string_view text, int start_col, int end_col) {
  // With a second byte at column 4 and a lead byte at 9, the span 4..9 becomes 3..10.
  const TextKinds kinds(text);
  return {kinds.at(start_col) == kSecondByte ? start_col - 1 : start_col,
          kinds.at(end_col) == kLeadByte ? end_col + 1 : end_col};
}

}  // namespace bom
