/*
 * Turns the typed option string and search text into the state that the find and replace loops
 * start from. parse_search_options drives the rest: it reads the flags and the count, picks the
 * range, then builds the pattern. That order matters, because make_search_pattern looks at the
 * ignore-case flag and the start column is finally moved by the lead_skip it computes.
 */
#include "edit/search/search_options.h"

#include <cstring>
#include <limits>

#include "edit/editor/editor.h"

namespace bom {

namespace {

// Leading zeros use up digits too: after twelve zeros a 5 is dropped, and the occurrence is 1.
constexpr int MAX_OPTION_DIGITS = 12;

constexpr std::uint8_t upper_latin(std::uint8_t byte) {
  return byte >= 'a' && byte <= 'z' ? static_cast<std::uint8_t>(byte - 'a' + 'A') : byte;
}

std::uint8_t flag_of_letter(std::uint8_t letter) {
  switch (letter) {
    case 'A': return SEARCH_REPLACE_ALL;
    case 'G': return SEARCH_GLOBAL;
    case 'L': return SEARCH_IN_BLOCK;
    case 'N': return SEARCH_NO_ASK;
    case 'U': return SEARCH_IGNORE_CASE;
    case 'W': return SEARCH_WHOLE_WORD;
    default: return 0;
  }
}

}  // namespace

SearchOptions read_search_options(std::string_view options) {
  SearchOptions out;
  std::uint64_t count = 0;
  int digits = 0;
  constexpr std::uint64_t largest = std::numeric_limits<std::uint32_t>::max();
  for (std::size_t i = 0; i < options.size(); ++i) {
    const std::uint8_t byte = upper_latin(static_cast<std::uint8_t>(options[i]));
    if (byte > 0x7F) {
      ++i;  // a two-byte character is no option, and its second byte no letter
      continue;
    }
    if (byte >= '0' && byte <= '9') {
      if (digits == MAX_OPTION_DIGITS) continue;
      ++digits;
      count = count * 10 + (byte - '0');
      // Clamping after each digit keeps the 64-bit product from overflowing: it never exceeds
      // 4294967295 * 10 + 9.
      if (count > largest) count = largest;
    } else {
      out.flags |= flag_of_letter(byte);
    }
  }
  out.occurrence = count == 0 ? 1 : static_cast<std::uint32_t>(count);
  return out;
}

void make_search_pattern(SearchState& s) {
  const auto* text = reinterpret_cast<const std::uint8_t*>(s.search_text.data());
  const std::uint16_t length = s.search_length;
  std::uint16_t skip = 0;
  while (skip < length && text[skip] == SEARCH_WILDCARD) ++skip;
  // Leading wildcards are counted, not kept: two of them before "ab" give lead_skip 2 and
  // pattern_length 2. A text of wildcards alone leaves an empty pattern.
  s.lead_skip = skip;
  s.pattern_length = static_cast<std::uint16_t>(length - skip);
  const bool fold = s.has(SEARCH_IGNORE_CASE);
  for (std::uint16_t i = 0; i < s.pattern_length; ++i) {
    const std::uint8_t byte = text[skip + i];
    if (byte > 0x7F && i + 1 < s.pattern_length) {
      // A two-byte character is copied as it is: its second byte may look
      // like a Latin letter.
      s.search_pattern[i] = byte;
      s.search_pattern[i + 1] = text[skip + i + 1];
      ++i;
      continue;
    }
    s.search_pattern[i] = fold ? upper_latin(byte) : byte;
  }
}

void parse_search_options(const Text& text, SearchState& search) {
  SearchState& s = search;
  for (char& ch : s.search_options) ch = static_cast<char>(upper_latin(static_cast<std::uint8_t>(ch)));
  const std::string_view options(s.search_options.data(), std::strlen(s.search_options.data()));
  const SearchOptions read = read_search_options(options);
  // Clears the low six bits first, so options of an earlier command do not linger; the top two
  // bits are kept.
  s.search_flags = static_cast<std::uint8_t>((s.search_flags & ~0x3F) | read.flags);
  s.occurrence_count = read.occurrence;

  s.search_col = text.cursor.column();
  s.search_line = text.store.cur_line;
  s.search_last_line = text.store.line_count;
  if (s.has(SEARCH_GLOBAL)) {
    s.search_col = 1;
    s.search_line = 1;
  }
  // Tested after G, so L wins when both are given. With no block shown, L leaves the range as it
  // was.
  if (s.has(SEARCH_IN_BLOCK) && text.block.block_shown) {
    s.search_col = 1;
    s.search_line = text.block.block_start_line;
    s.search_last_line = text.block.block_end_line;
  }
  make_search_pattern(s);
  // The pattern starts after the wildcards, so the search does too: from column 1 with lead_skip 2
  // it begins at column 3.
  s.search_col = static_cast<std::uint16_t>(s.search_col + s.lead_skip);
  s.after_match = false;
}

}  // namespace bom
