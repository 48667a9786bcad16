#pragma once
// The search itself: byte by byte over the stored lines, a match never
// spanning two lines and never starting on the second byte of a two-byte
// character.
#include <cstdint>
#include <span>

#include "chars/byte_kind.h"
#include "edit/editor/search_state.h"

namespace bom {

class LineStore;

// The first acceptable match of the pattern in one line's text at or after
// column `from` (1-based), as its first column; 0 when there is none. The
// line is seen padded with spaces up to `from`; under U its single-byte
// Latin letters are upper-cased. The wildcard columns before a match must
// lie on the line and begin with a whole character.
//
// Whole words (W): a character next to the match must not be an ASCII letter
// or digit; a two-byte character next to a match that begins (or ends) with a
// two-byte character continues the word, one next to Latin text does not.
// known_kinds, when given, are the kinds of text[0], text[1], ... (an edit
// line's, from its first column) as the two-byte rule gives them, for every
// column up to 254: they are taken instead of being worked out again.
int find_in_line(const SearchState& s, std::span<const std::uint8_t> text, int from,
                 const ByteKind* known_kinds = nullptr);

// From (search_line, search_col) to search_last_line (and no further than the
// last line): 1 with search_line and search_col on the match's last byte, or
// 0. Reads the stored lines, so the edit line must have been stored.
int find_next(SearchState& s, const LineStore& store);

}  // namespace bom
