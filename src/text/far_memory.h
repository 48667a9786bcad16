#pragma once
// Plain operations on far addresses. Each does nothing when the count is 0.
#include <cstddef>
#include <cstdint>

namespace bom {

// Copies n bytes in ascending address order (an overlapping copy towards
// higher addresses therefore repeats the first bytes, as the original did).
void far_copy(const std::uint8_t* source, std::uint8_t* destination, std::size_t n);

// ORs n source bytes into the destination.
void far_or(const std::uint8_t* source, std::uint8_t* destination, std::size_t n);

void far_fill(std::uint8_t* destination, std::uint8_t byte, std::size_t n);

// Stores the word n times, low byte first.
void far_fill_words(std::uint8_t* destination, std::uint16_t word, std::size_t n);

// The first of n bytes equal to the value, or null.
const std::uint8_t* far_find_byte(const std::uint8_t* address, std::uint8_t byte, std::size_t n);
std::uint8_t* far_find_byte(std::uint8_t* address, std::uint8_t byte, std::size_t n);

}  // namespace bom
