#include "edit/search/find_next.h"

#include <string.h>

#include <algorithm>
#include <array>

#include "chars/ascii_run.h"
#include "chars/johab_chars.h"
#include "text/line_store.h"

namespace bom {

namespace {

// Room for a line padded up to a start column past its end; a match never
// reaches past column 254.
constexpr std::size_t COPY_BYTES = LINE_COLUMNS;

constexpr std::uint8_t upper_latin(std::uint8_t byte) {
  return byte >= 'a' && byte <= 'z' ? static_cast<std::uint8_t>(byte - 'a' + 'A') : byte;
}

// The kinds of the padded copy: the text's by the two-byte rule (a lead byte
// in the text's last column is a one-byte character), the padding single bytes.
void kinds_of(const std::uint8_t* text, std::size_t length, std::size_t padded, ByteKind* kinds) {
  std::size_t i = 0;
  while (i < length) {
    if (!is_lead_byte(text[i])) {
      const std::size_t end = ascii_run_end(text, i, length);
      std::fill(kinds + i, kinds + end, kSingleByte);
      i = end;
    } else if (i + 1 < length) {
      kinds[i] = kLeadByte;
      kinds[i + 1] = kSecondByte;
      i += 2;
    } else {
      kinds[i] = kSingleByte;
      ++i;
    }
  }
  std::fill(kinds + length, kinds + padded, kSingleByte);
}

bool ends_with_pair(const SearchState& s) {
  std::size_t i = 0, last = 0;
  while (i < s.pattern_length) {
    last = i;
    i += is_lead_byte(s.search_pattern[i]) && i + 1 < s.pattern_length ? 2 : 1;
  }
  return s.pattern_length != 0 && is_lead_byte(s.search_pattern[last]) && last + 1 < s.pattern_length;
}

struct Line {
  const std::uint8_t* bytes;
  const ByteKind* kinds;
  std::size_t size;

  bool latin_word_byte(std::size_t i) const { return kinds[i] == kSingleByte && is_word_byte(bytes[i]); }
};

bool whole_word(const SearchState& s, const Line& line, std::size_t p) {
  const bool starts_with_pair = is_lead_byte(s.search_pattern[0]) && s.pattern_length > 1;
  if (p > 0) {
    if (line.latin_word_byte(p - 1)) return false;
    if (starts_with_pair && line.kinds[p - 1] == kSecondByte) return false;
  }
  const std::size_t end = p + s.pattern_length;
  if (end < line.size) {
    if (line.latin_word_byte(end)) return false;
    if (line.kinds[end] == kLeadByte && ends_with_pair(s)) return false;
  }
  return true;
}

bool acceptable(const SearchState& s, const Line& line, std::size_t p) {
  if (line.kinds[p] == kSecondByte) return false;
  if (s.lead_skip != 0) {
    if (p < s.lead_skip || line.kinds[p - s.lead_skip] == kSecondByte) return false;
  }
  return !s.has(SEARCH_WHOLE_WORD) || whole_word(s, line, p);
}

}  // namespace

int find_in_line(const SearchState& s, std::span<const std::uint8_t> text, int from, const ByteKind* known_kinds) {
  const std::size_t m = s.pattern_length;
  if (m == 0 || from < 1) return 0;
  const std::size_t start = static_cast<std::size_t>(from - 1);
  const std::size_t length = std::min(text.size(), static_cast<std::size_t>(LINE_COLUMNS));
  const std::size_t padded = std::min(std::max(length, start + 1), COPY_BYTES);
  if (start + m > padded) return 0;

  // Most lines hold no candidate at all: the text is read in place, and the
  // copy and the kinds are made only when the line needs them.
  std::array<std::uint8_t, COPY_BYTES> copy;
  std::array<ByteKind, COPY_BYTES> kinds_made;
  const ByteKind* kinds = known_kinds != nullptr ? known_kinds : kinds_made.data();
  const std::uint8_t* hay = text.data();
  bool have_kinds = known_kinds != nullptr;
  const bool fold = s.has(SEARCH_IGNORE_CASE);
  if (fold || padded > length) {
    std::copy_n(text.data(), length, copy.begin());
    std::fill(copy.begin() + static_cast<std::ptrdiff_t>(length), copy.begin() + static_cast<std::ptrdiff_t>(padded), ' ');
    if (!have_kinds) kinds_of(copy.data(), length, padded, kinds_made.data());
    have_kinds = true;
    if (fold) {
      for (std::size_t i = 0; i < padded; ++i) {
        if (kinds[i] == kSingleByte) copy[i] = upper_latin(copy[i]);
      }
    }
    hay = copy.data();
  }

  std::size_t pos = start;
  while (pos + m <= padded) {
    const void* hit = memmem(hay + pos, padded - pos, s.search_pattern.data(), m);
    if (hit == nullptr) return 0;
    const auto p = static_cast<std::size_t>(static_cast<const std::uint8_t*>(hit) - hay);
    if (!have_kinds) {
      kinds_of(hay, length, padded, kinds_made.data());
      have_kinds = true;
    }
    if (acceptable(s, Line{hay, kinds, padded}, p)) return static_cast<int>(p + 1);
    pos = p + 1;
  }
  return 0;
}

int find_next(SearchState& s, const LineStore& store) {
  const int last = std::min<int>(s.search_last_line, store.line_count);
  // The next search starts at the last match's last byte, so that matches
  // sharing a byte are all found; a one-byte match would be found again.
  if (s.after_match && s.pattern_length == 1) ++s.search_col;
  s.after_match = false;
  for (int line = std::max<int>(s.search_line, 1); line <= last; ++line) {
    const std::string_view text = store.line_text(static_cast<std::uint16_t>(line));
    const int p = find_in_line(
        s, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
        s.search_col);
    if (p != 0) {
      s.search_line = static_cast<std::uint16_t>(line);
      s.search_col = static_cast<std::uint16_t>(p + s.pattern_length - 1);
      s.after_match = true;
      return 1;
    }
    s.search_col = 1;
  }
  return 0;
}

}  // namespace bom
