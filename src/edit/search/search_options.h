#pragma once
// The option language of search and replace: letters G, L, U, W, N, A in
// any case and order, and digits anywhere that together give the occurrence
// to act on ("2l5" is the 25th occurrence within the block).
#include <cstdint>
#include <string_view>

#include "edit/editor/search_state.h"

namespace bom {

class Text;
struct SearchState;

struct SearchOptions {
  std::uint8_t flags = 0;        // SearchFlag bits
  std::uint32_t occurrence = 1;  // 1 when no digits, or only zeros, were given
};

// Reads an option string; letters that mean nothing are ignored. Digits past
// the twelfth are ignored; a count too large to hold stays at the largest.
SearchOptions read_search_options(std::string_view options);

// search_pattern and lead_skip from search_text and the U flag.
void make_search_pattern(SearchState& s);

// Upper-cases ed.search.search_options, sets the flags, the occurrence, the
// range (from the cursor; G from the top; L the shown block's lines) and the
// pattern.
void parse_search_options(const Text& text, SearchState& search);

}  // namespace bom
