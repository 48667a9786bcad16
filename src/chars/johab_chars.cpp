#include "chars/johab_chars.h"

#include <algorithm>

namespace bom {

void compute_kinds(std::span<const std::uint8_t> text, std::span<ByteKind> kinds) {
  std::size_t length = std::min(text.size(), kinds.size());
  std::size_t i = 0;
  while (i < length) {
    if (is_lead_byte(text[i]) && i + 1 < length) {
      kinds[i] = kLeadByte;
      kinds[i + 1] = kSecondByte;
      i += 2;
    } else {
      kinds[i] = kSingleByte;
      ++i;
    }
  }
  // Columns past the text are reset too, so kinds left from a longer line cannot survive there.
  for (i = length; i < kinds.size(); ++i) kinds[i] = kSingleByte;
}

namespace {

// The index of column col clamped into the text; columns are 1-based.
std::size_t first_index(std::span<const std::uint8_t> text, int col) {
  // Clamping keeps subspan valid; a column past the end gives an empty rest, for which both
  // callers return true.
  return col < 1 ? 0 : std::min(static_cast<std::size_t>(col - 1), text.size());
}

bool holds_word(std::uint8_t byte) { return is_word_byte(byte) || is_lead_byte(byte); }

}  // namespace

bool is_word_column(LineColumns line, int col) {
  if (col < 1 || static_cast<std::size_t>(col) > line.text.size()) return false;
  std::size_t i = static_cast<std::size_t>(col - 1);
  // The kind decides before the byte value, since a second byte such as 0x5B looks like ASCII
  // punctuation.
  return line.kinds[i] != kSingleByte || is_word_byte(line.text[i]);
}

bool rest_is_blank(std::span<const std::uint8_t> text, int col) {
  auto rest = text.subspan(first_index(text, col));
  return std::all_of(rest.begin(), rest.end(), [](std::uint8_t byte) { return byte == ' '; });
}

bool no_word_from(std::span<const std::uint8_t> text, int col) {
  auto rest = text.subspan(first_index(text, col));
  return std::none_of(rest.begin(), rest.end(), holds_word);
}

bool no_word_upto(std::span<const std::uint8_t> text, int col) {
  if (col < 1) return true;
  auto head = text.first(std::min(static_cast<std::size_t>(col), text.size()));
  return std::none_of(head.rbegin(), head.rend(), holds_word);
}

int next_line_char_col(LineColumns line, int col) {
  std::size_t size = std::min(line.text.size(), line.kinds.size());
  std::size_t i = col < 1 ? 0 : static_cast<std::size_t>(col - 1);
  while (i < size) {
    if (line.kinds[i] != kLeadByte) {
      ++i;
      continue;
    }
    // A lead byte in the last column has no second byte and is no line character.
    if (i + 1 < size && is_line_char(char_code(line.text[i], line.text[i + 1]))) return static_cast<int>(i + 1);
    i += 2;
  }
  return no_column(line);
}

bool has_line_char(std::span<const std::uint8_t> text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!is_lead_byte(text[i])) continue;
    if (i + 1 < text.size() && is_line_char(char_code(text[i], text[i + 1]))) return true;
    // With the loop's own step this passes the whole pair: in B0 D4 B3 41, D4 is a second byte and
    // must not pair with B3 as a line character.
    ++i;  // the second byte of the pair
  }
  return false;
}

// Text of spaces alone gives its length plus one; empty text gives 1.
int first_nonblank_col(std::span<const std::uint8_t> text) {
  auto blank_end = std::find_if(text.begin(), text.end(), [](std::uint8_t byte) { return byte != ' '; });
  return static_cast<int>(blank_end - text.begin()) + 1;
}

bool line_has_line_char(const LineTextSource& lines, int index) { return has_line_char(lines(index)); }

int indent_of_line_above(const LineTextSource& lines, int index) {
  for (int above = index - 1; above >= 1; --above) {
    auto text = lines(above);
    if (!text.empty()) return first_nonblank_col(text);
  }
  return 1;
}

// The comparison is strict: with col 9 and indents 9, 12, 5 going upwards, the result is 5.
int indent_below(const LineTextSource& lines, int col, int index) {
  for (int above = index - 1; above >= 1; --above) {
    auto text = lines(above);
    if (text.empty()) continue;
    int indent = first_nonblank_col(text);
    if (indent < col) return indent;
  }
  return 1;
}

}  // namespace bom
