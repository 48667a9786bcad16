/*
 * Byte-by-byte loops that copy, OR, fill and search raw memory, relying on the caller for a buffer
 * large enough for the count.
 */
#include "text/far_memory.h"

namespace bom {

void far_copy(const std::uint8_t* source, std::uint8_t* destination, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) destination[i] = source[i];
}

void far_or(const std::uint8_t* source, std::uint8_t* destination, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) destination[i] = static_cast<std::uint8_t>(destination[i] | source[i]);
}

void far_fill(std::uint8_t* destination, std::uint8_t byte, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) destination[i] = byte;
}

void far_fill_words(std::uint8_t* destination, std::uint16_t word, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    // n counts words, so 2 * n bytes are written: 0x0720 is stored as 0x20, then 0x07.
    destination[2 * i] = static_cast<std::uint8_t>(word & 0xFF);
    destination[2 * i + 1] = static_cast<std::uint8_t>(word >> 8);
  }
}

const std::uint8_t* far_find_byte(const std::uint8_t* address, std::uint8_t byte, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    if (address[i] == byte) return address + i;
  }
  return nullptr;
}

std::uint8_t* far_find_byte(std::uint8_t* address, std::uint8_t byte, std::size_t n) {
  // The cast to const selects the other overload, without which this would call itself; removing
  // const again is sound because the caller's pointer was writable.
  return const_cast<std::uint8_t*>(far_find_byte(static_cast<const std::uint8_t*>(address), byte, n));
}

}  // namespace bom
