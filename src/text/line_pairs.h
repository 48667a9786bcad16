#pragma once
// Whether an exploded line's two-byte pairs read back as they stand.
//
// A stored line keeps only its bytes; the pairs are found again by the
// two-byte rule when it is loaded. A line is whole when its bytes, up to the
// last one stored, give the kinds the line holds: no lead byte followed by a
// single byte (which would swallow it when read back), no second byte
// without its lead, no byte above 0x7F held as a single byte.
#include <string_view>

#include "text/edit_line.h"

namespace bom {

// The number of columns store_edit_line keeps: up to the last column that is
// not a filler space (a space of kind 0). A second byte 0x20 is kept.
int stored_length(const EditLine& line);
// Those columns' bytes: what the line stores as.
inline std::string_view text_to_store(const EditLine& line) {
  return {reinterpret_cast<const char*>(line.text.data() + 1), static_cast<std::size_t>(stored_length(line))};
}

// True when the text up to stored_length reads back with the kinds the line
// holds, and every column after it is a filler space.
bool pairs_whole(const EditLine& line);

// True when the text's last byte, by the two-byte rule from its first
// byte, is a lead byte without a second byte: a one-byte character that
// nothing may follow, since a byte after it would become its second byte.
bool ends_in_lone_byte(std::string_view text);

// The first column whose kind does not read back, or 0 when the line is whole.
int first_broken_column(const EditLine& line);

}  // namespace bom
