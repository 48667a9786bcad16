#pragma once
// A line record in the far heap: byte 0 the text length L (0..254), bytes
// 1..L the text, byte L+1 a NUL. Allocated at exactly L + 2 bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "pc/far_heap.h"
#include "text/edit_line.h"

namespace bom {

inline std::size_t record_length(const std::uint8_t* record) {
  if (record == nullptr) return 0;
  return record[0] <= LINE_COLUMNS ? record[0] : LINE_COLUMNS;
}

inline const std::uint8_t* record_text(const std::uint8_t* record) {
  static const std::uint8_t empty[1] = {0};
  return record == nullptr ? empty : record + 1;
}

// A new record holding n bytes of text, or null when the heap is full.
inline std::uint8_t* new_line_record(FarHeap& heap, const std::uint8_t* text, std::size_t n) {
  std::uint8_t* record = heap.allocate(n + 2);
  if (record == nullptr) return nullptr;
  record[0] = static_cast<std::uint8_t>(n & 0xFF);
  if (n != 0) std::memmove(record + 1, text, n);
  record[n + 1] = 0;
  return record;
}

}  // namespace bom
