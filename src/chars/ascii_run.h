#pragma once
// The end of a run of ASCII bytes, eight at a time: real text is about half
// ASCII, and the converters copy such a run whole.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace bom {

// The first place at or after `from` whose byte is above 0x7F, or n.
inline std::size_t ascii_run_end(const std::uint8_t* bytes, std::size_t from, std::size_t n) {
  std::size_t i = from;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes + i, 8);
    if (word & 0x8080808080808080ULL) break;
  }
  while (i < n && bytes[i] < 0x80) ++i;
  return i;
}

}  // namespace bom
