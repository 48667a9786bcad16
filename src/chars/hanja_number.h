#pragma once
// Hanja codes and their numbers. A Hanja is a Johab code with first byte
// 0xE0..0xF9 and second byte 0x31..0x7E or 0x91..0xFE, 188 codes per first
// byte; its number is its 1-based position in KS C 5601 order.

#include <cstdint>

namespace bom {

inline constexpr int HANJA_COUNT = 4888;

// The number of the Hanja first, second (1..HANJA_COUNT), or 0 when the pair
// is not a Hanja code (including second bytes 0x7F..0x90 and below 0x31).
int hanja_number(std::uint8_t first, std::uint8_t second);

// The same for a 16-bit code as text holds it: first byte in the low 8 bits.
int hanja_number_of_code(std::uint16_t code);

// The Johab code (first byte high) of Hanja number k, 1..HANJA_COUNT.
std::uint16_t hanja_code_of_number(int k);

// The Hanja code after code (first byte high): second byte + 1, 0x7E is
// followed by 0x91, 0xFE by 0x31 with the first byte + 1.
std::uint16_t next_hanja_code(std::uint16_t code);

}  // namespace bom
