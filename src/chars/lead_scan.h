#pragma once
// Finds the lead bytes of a buffer by the two-byte rule (a byte above 0x7F
// starts a pair, the byte after it belongs to that pair whatever its value),
// 64 bytes at a time with bit masks instead of one unpredictable branch per
// byte. Used by the in-place code conversion, which must visit every pair.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace bom {

namespace lead_scan_detail {

// Bit k set when byte k of the 64 bytes at p is above 0x7F.
inline std::uint64_t high_bit_mask(const std::uint8_t* p) {
  std::uint64_t mask = 0;
  if constexpr (std::endian::native == std::endian::little) {
    for (int word = 0; word < 8; ++word) {
      std::uint64_t bytes;
      std::memcpy(&bytes, p + 8 * word, 8);
      // Gathers the eight top bits into the top byte of the product.
      std::uint64_t packed = ((bytes & 0x8080808080808080ULL) >> 7) * 0x0102040810204080ULL >> 56;
      mask |= packed << (8 * word);
    }
  } else {
    for (int k = 0; k < 64; ++k) mask |= static_cast<std::uint64_t>(p[k] >> 7) << k;
  }
  return mask;
}

// Given the high bytes of a block and whether its first byte is the second
// byte of a pair begun in the block before, the bytes of the block that are
// second bytes; updates the carry for the next block. A run of high bytes
// pairs up from its start, so the second bytes are the odd places of each
// run counted from the run's first byte, plus the byte just after a run of
// odd length.
inline std::uint64_t second_byte_mask(std::uint64_t high, bool& carry) {
  const std::uint64_t even_bits = 0x5555555555555555ULL;
  std::uint64_t carried = carry ? 1 : 0;
  high &= ~carried;
  std::uint64_t follows_high = (high << 1) | carried;
  std::uint64_t odd_run_starts = high & ~even_bits & ~follows_high;
  std::uint64_t runs_from_even;
  carry = __builtin_add_overflow(odd_run_starts, high, &runs_from_even);
  std::uint64_t invert = runs_from_even << 1;
  return (even_bits ^ invert) & follows_high;
}

}  // namespace lead_scan_detail

// Calls on_pair(index) for every lead byte at index with index + 1 < length,
// in ascending order. on_pair may rewrite the pair it is given.
template <typename OnPair>
void for_each_pair(const std::uint8_t* buffer, std::size_t length, OnPair&& on_pair) {
  using namespace lead_scan_detail;
  bool carry = false;
  std::size_t base = 0;
  auto visit = [&](std::uint64_t leads) {
    while (leads != 0) {
      std::size_t index = base + static_cast<std::size_t>(std::countr_zero(leads));
      if (index + 1 < length) on_pair(index);
      leads &= leads - 1;
    }
  };
  for (; base + 64 <= length; base += 64) {
    std::uint64_t high = high_bit_mask(buffer + base);
    visit(high & ~second_byte_mask(high, carry));
  }
  if (base < length) {
    std::uint8_t tail[64] = {};
    std::memcpy(tail, buffer + base, length - base);
    std::uint64_t high = high_bit_mask(tail);
    visit(high & ~second_byte_mask(high, carry));
  }
}

}  // namespace bom
