#pragma once
// Byte-column helpers over line texts for the block commands. Columns are
// 1-based; columns past a text's end count as spaces.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "chars/byte_kind.h"

namespace bom {


// The kinds of a text's columns 1..254 (kSingleByte past the text).
struct TextKinds {
  explicit TextKinds(std::string_view text);
  ByteKind at(int col) const { return col >= 1 && col <= 254 ? kind[col] : kSingleByte; }
  std::array<ByteKind, 256> kind{};
};

// The first n columns, padded with spaces when the text is shorter.
std::string head_columns(std::string_view text, int n);
// The first n columns, not padded.
std::string_view head_bytes(std::string_view text, int n);
// The text from column c to its end; empty when it is shorter.
std::string_view from_column(std::string_view text, int c);
// Columns a..b, padded with spaces where the text is shorter.
std::string column_span(std::string_view text, int a, int b);

// The last byte of a character block's end on its end line: the end column,
// or one more when a lead byte stands there.
int char_block_end_byte(std::string_view end_line, int end_col);
// A character block's start widened onto the lead byte when it names a second byte.
int char_block_start(std::string_view start_line, int start_col);

// A column block's span on one line: one column more on either side where
// that line has a two-byte character cut by the edge.
struct ColumnSpan {
  int left;
  int right;
};
ColumnSpan column_span_of(std::string_view text, int start_col, int end_col);

}  // namespace bom
