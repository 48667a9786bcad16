/*
 * Converts between Hanja codes and their 1-based numbers by row arithmetic, treating the two runs
 * of second bytes in a row as one sequence of 188 positions.
 */
#include "chars/hanja_number.h"

namespace bom {

namespace {
constexpr int CODES_PER_ROW = 188;
constexpr int LOW_RUN = 0x7E - 0x31 + 1;  // 78 second bytes before the gap
}  // namespace

int hanja_number(std::uint8_t first, std::uint8_t second) {
  if (first < 0xE0 || first > 0xF9) return 0;
  int row = (first - 0xE0) * CODES_PER_ROW;
  if (second >= 0x31 && second <= 0x7E) return row + (second - 0x30);
  // 0x91 - 0x42 is 79, which carries on from the 78 that 0x7E gives; 0xFE gives 188.
  if (second >= 0x91 && second <= 0xFE) return row + (second - 0x42);
  return 0;
}

int hanja_number_of_code(std::uint16_t code) {
  return hanja_number(static_cast<std::uint8_t>(code & 0xFF), static_cast<std::uint8_t>(code >> 8));
}

// The first byte comes out high, so swap the bytes before passing the result to
// hanja_number_of_code.
std::uint16_t hanja_code_of_number(int k) {
  int index = k - 1;
  int first = 0xE0 + index / CODES_PER_ROW;
  int column = index % CODES_PER_ROW;
  int second = column < LOW_RUN ? 0x31 + column : 0x91 + (column - LOW_RUN);
  return static_cast<std::uint16_t>((first << 8) | second);
}

std::uint16_t next_hanja_code(std::uint16_t code) {
  int first = code >> 8;
  int second = code & 0xFF;
  if (second == 0x7E) return static_cast<std::uint16_t>((first << 8) | 0x91);
  if (second == 0xFE) return static_cast<std::uint16_t>(((first + 1) << 8) | 0x31);
  return static_cast<std::uint16_t>(code + 1);
}

}  // namespace bom
