#pragma once
// The search and replace settings of the whole program: one instance, shared
// by the three work areas and kept for the whole run, so that the prompts
// offer the last texts again and ^L repeats the last command.
#include <array>
#include <cstdint>

#include "chars/foreign_chars.h"

namespace bom {

// The longest search text and replacement; the longest option string.
inline constexpr int SEARCH_TEXT_BYTES = 254;
inline constexpr int SEARCH_OPTION_CHARS = 11;

enum SearchFlag : std::uint8_t {
  SEARCH_GLOBAL = 0x01,       // G: from the start of the document
  SEARCH_IN_BLOCK = 0x02,     // L: only the lines of the shown block
  SEARCH_IGNORE_CASE = 0x04,  // U: Latin letters match either case
  SEARCH_WHOLE_WORD = 0x08,   // W: only independent words
  SEARCH_NO_ASK = 0x10,       // N: replace without asking
  SEARCH_REPLACE_ALL = 0x20,  // A: replace every occurrence
};

// The byte that stands for any one column before a match.
inline constexpr std::uint8_t SEARCH_WILDCARD = 0x01;

enum SearchOp : std::uint16_t {
  SEARCH_OP_NONE = 0,
  SEARCH_OP_FIND = 1,
  SEARCH_OP_REPLACE = 2,
};

struct SearchState {
  // The texts as typed, NUL-terminated; the prompts edit them in place.
  std::array<char, SEARCH_TEXT_BYTES + 1> search_text{};
  std::array<char, SEARCH_TEXT_BYTES + 1> replacement_text{};
  std::array<char, SEARCH_OPTION_CHARS + 1> search_options{};
  std::uint16_t search_length = 0;       // bytes of search_text, wildcards included
  std::uint16_t replacement_length = 0;  // bytes of replacement_text

  std::uint8_t search_flags = 0;
  // The occurrence to act on, counted down while searching. Wider than the
  // option's 16 bits so that a long digit string is never wrapped round.
  std::uint32_t occurrence_count = 1;
  std::uint16_t search_line = 1;
  // Where the next search starts; after a match, the match's last byte.
  std::uint16_t search_col = 1;
  std::uint16_t search_last_line = 1;
  // Set while search_col is the last byte of the match just found, so that
  // a one-byte pattern is not found again at the same place.
  bool after_match = false;

  // search_text without its leading wildcards, upper-cased under U.
  std::array<std::uint8_t, SEARCH_TEXT_BYTES> search_pattern{};
  std::uint16_t pattern_length = 0;
  std::uint16_t lead_skip = 0;  // wildcards removed from the front

  std::uint16_t last_search_op = SEARCH_OP_NONE;

  // Between commands the two texts hold the foreign characters of UTF-8
  // documents in codes of this table of their own, so that the next search,
  // in whichever document, looks for the same characters.
  ForeignChars text_chars;

  bool has(SearchFlag flag) const { return (search_flags & flag) != 0; }
};

}  // namespace bom
