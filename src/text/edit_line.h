#pragma once
#include <array>
#include <cstdint>

#include "chars/byte_kind.h"

namespace bom {

// The width of every exploded line and the longest line the editor creates.
inline constexpr int LINE_COLUMNS = 254;

// One exploded line: text[0] always holds 254, text[1..254] are the columns
// (spaces after the line's text) and text[255] is NUL, so text + 1 is also a
// NUL-terminated string. kind[c] is the kind of column c; kind[0] and
// kind[255] are unused and stay kSingleByte.
struct EditLine {
  using KindArray = std::array<ByteKind, 256>;
  std::array<std::uint8_t, 256> text{};
  KindArray kind{};
};

}  // namespace bom
