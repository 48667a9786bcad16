#pragma once
// The two-byte rule of Johab text and the character classes built on it.
//
// A byte above 0x7F is the lead byte of a two-byte character and the byte
// after it is that character's second byte, whatever its value (Johab second
// bytes may be 0x41..0x7E). A line is therefore classified from its first
// column rightwards, never backwards from an arbitrary column.
//
// Columns are 1-based. An exploded line is seen here as two spans of equal
// size, text and kinds, with column c at index c - 1.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "chars/byte_kind.h"

namespace bom {

// The characters that end a word for word deletion, in the program's order.
inline constexpr std::string_view WORD_DELIMITERS = "#<>,;.()[]{}~`^'*+-/$%:\"";
// The same set preceded by the space: what ends a word when its end is sought.
inline constexpr std::string_view WORD_END_DELIMITERS = " #<>,;.()[]{}~`^'*+-/$%:\"";

constexpr bool is_lead_byte(std::uint8_t byte) { return byte > 0x7F; }

// ASCII letters and digits; bytes of two-byte characters are handled by kind.
constexpr bool is_word_byte(std::uint8_t byte) {
  return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9');
}

constexpr bool is_word_delimiter(std::uint8_t byte) {
  return byte != 0 && WORD_DELIMITERS.find(static_cast<char>(byte)) != std::string_view::npos;
}
constexpr bool is_word_end_delimiter(std::uint8_t byte) {
  return byte != 0 && WORD_END_DELIMITERS.find(static_cast<char>(byte)) != std::string_view::npos;
}

// A two-byte character as one 16-bit value: the lead byte in the low 8 bits,
// so that storing the value puts the bytes in text order.
constexpr std::uint16_t char_code(std::uint8_t lead, std::uint8_t second) {
  return static_cast<std::uint16_t>(lead | (second << 8));
}

// Line-drawing characters: the program's own (0xD4 0xB3..0xDA, following the
// box-drawing range of the IBM PC character set) and the KS box-drawing row
// in its Johab positions (0xDB 0xA1..0xE4). The code has its lead byte low.
constexpr bool is_line_char(std::uint16_t code) {
  std::uint8_t lead = code & 0xFF, second = code >> 8;
  return (lead == 0xD4 && second >= 0xB3 && second <= 0xDA) ||
         (lead == 0xDB && second >= 0xA1 && second <= 0xE4);
}

constexpr bool is_hanja_lead(std::uint8_t lead) { return lead >= 0xE0; }

// The kinds of a line's columns. text holds the line's bytes (columns
// 1..text.size()); kinds covers the whole exploded buffer. A byte above 0x7F
// gets kLeadByte and the next column kSecondByte, and the scan goes on after
// the second byte; columns after the text get kSingleByte. A lead byte in the
// last column of the text (a file's line cut after it) has no second byte:
// it is a one-byte character, kSingleByte like the byte it is.
void compute_kinds(std::span<const std::uint8_t> text, std::span<ByteKind> kinds);

// An exploded line: text and kinds of the same size (the line buffer width).
struct LineColumns {
  std::span<const std::uint8_t> text;
  std::span<const ByteKind> kinds;
};

// The column that next_line_char_col gives when there is no line-drawing
// character: one past the last column (255 for a full line buffer).
inline int no_column(LineColumns line) { return static_cast<int>(line.text.size()) + 1; }

// A column is part of a word when it belongs to a two-byte character or
// holds an ASCII letter or digit.
bool is_word_column(LineColumns line, int col);

// True when columns col..end are all spaces.
bool rest_is_blank(std::span<const std::uint8_t> text, int col);
// True when no column from col to the end holds a word byte or a byte above 0x7F.
bool no_word_from(std::span<const std::uint8_t> text, int col);
// The same test from col down to column 1.
bool no_word_upto(std::span<const std::uint8_t> text, int col);

// The first column at or after col holding the lead byte of a line-drawing
// character, stepping over two-byte characters as pairs; no_column(line)
// (255) when there is none.
int next_line_char_col(LineColumns line, int col);

// Whether a stored line's text holds a line-drawing character.
bool has_line_char(std::span<const std::uint8_t> text);

// The number of leading spaces of a text plus one: its first non-blank column.
int first_nonblank_col(std::span<const std::uint8_t> text);

// Gives the stored text of line index (1-based, without its line end); the
// span need stay valid only until the next call.
using LineTextSource = std::function<std::span<const std::uint8_t>(int index)>;

// Whether line index holds a line-drawing character.
bool line_has_line_char(const LineTextSource& lines, int index);

// The first non-blank column of the nearest non-empty line above index; 1
// when there is none.
int indent_of_line_above(const LineTextSource& lines, int index);

// The first non-blank column of the nearest non-empty line above index whose
// first non-blank column is smaller than col; 1 when none qualifies.
int indent_below(const LineTextSource& lines, int col, int index);

}  // namespace bom
