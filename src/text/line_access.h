#pragma once
// Small read helpers over the current line and the stored lines that the
// cursor and editing commands share.
#include <cstdint>
#include <span>

#include "chars/johab_chars.h"
#include "text/line_pairs.h"
#include "text/text.h"

namespace bom {

// Columns 1..254 of an exploded line as the character model sees them.
inline LineColumns columns_of(const EditLine& line) {
  return {std::span<const std::uint8_t>(line.text.data() + 1, LINE_COLUMNS),
          std::span<const ByteKind>(line.kind.data() + 1, LINE_COLUMNS)};
}

inline std::span<const std::uint8_t> line_bytes(const EditLine& line) {
  return std::span<const std::uint8_t>(line.text.data() + 1, LINE_COLUMNS);
}

// The kind of column col of an exploded line; columns outside 1..254 are
// single bytes.
inline ByteKind kind_at(const EditLine& line, int col) {
  return col >= 1 && col <= LINE_COLUMNS ? line.kind[col] : kSingleByte;
}

inline bool is_blank_column(const EditLine& line, int col) {
  return line.text[col] == ' ' && line.kind[col] == kSingleByte;
}

// The number of columns up to the last one that is not a filler space; 0
// for a blank line.
inline int edit_line_length(const EditLine& line) { return stored_length(line); }

// The stored text of line i (stale for the current line while it is edited).
inline std::span<const std::uint8_t> stored_text(const Text& text_part, std::uint16_t i) {
  std::string_view text = text_part.store.line_text(i);
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The length of line i: the edit line's for the current line, else the record's.
inline int line_length(const Text& text, std::uint16_t i) {
  if (i == text.store.cur_line) return edit_line_length(text.store.edit_line);
  return static_cast<int>(text.store.line_text(i).size());
}

// The stored lines seen by the indentation helpers of the character model.
inline LineTextSource stored_lines(const Text& text) {
  return [&text](int index) { return stored_text(text, static_cast<std::uint16_t>(index)); };
}

// Line and column arithmetic of the cursor commands is 16-bit: a result
// below 1 arrives as a large value, which the movement operations read as
// "before the start".
constexpr std::uint16_t u16(int value) { return static_cast<std::uint16_t>(value); }

}  // namespace bom
