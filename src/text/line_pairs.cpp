/*
 * Finds how many columns of an exploded line are worth storing, then recomputes the kinds from
 * those bytes alone and compares them with the kinds held.
 */
#include "text/line_pairs.h"

#include <cstdint>
#include <cstring>
#include <span>

#include "chars/johab_chars.h"

namespace bom {

int stored_length(const EditLine& line) {
  // Most of a line is the blank filler after its text: passed eight columns
  // at a time.
  constexpr std::uint64_t BLANKS = 0x2020202020202020u;
  int last = LINE_COLUMNS;
  // The block ends at column last, so last >= 8 keeps the read off column 0: 254 covers 247..254,
  // and 8 covers 1..8.
  while (last >= 8) {
    std::uint64_t text, kinds;
    std::memcpy(&text, line.text.data() + last - 7, sizeof text);
    std::memcpy(&kinds, line.kind.data() + last - 7, sizeof kinds);
    if (text != BLANKS || kinds != 0) break;
    last -= 8;
  }
  while (last > 0 && line.text[last] == ' ' && line.kind[last] == kSingleByte) --last;
  return last;
}

int first_broken_column(const EditLine& line) {
  const int length = stored_length(line);
  EditLine::KindArray read_back{};
  compute_kinds(std::span<const std::uint8_t>(line.text.data() + 1, static_cast<std::size_t>(length)),
                std::span<ByteKind>(read_back.data() + 1, LINE_COLUMNS));
  if (std::memcmp(line.kind.data() + 1, read_back.data() + 1, LINE_COLUMNS) == 0) return 0;
  for (int col = 1; col <= LINE_COLUMNS; ++col) {
    if (line.kind[col] != read_back[col]) return col;
  }
  return 0;
}

bool ends_in_lone_byte(std::string_view text) {
  std::size_t i = 0;
  while (i + 1 < text.size()) i += is_lead_byte(static_cast<std::uint8_t>(text[i])) ? 2 : 1;
  // A final whole pair leaves i equal to the size, and an empty text fails the size test before
  // text[0] is read; both give false.
  return i + 1 == text.size() && is_lead_byte(static_cast<std::uint8_t>(text[i]));
}

bool pairs_whole(const EditLine& line) { return first_broken_column(line) == 0; }

}  // namespace bom
