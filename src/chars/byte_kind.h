#pragma once
#include <cstdint>

namespace bom {

// The kind of one text column of an exploded line.
enum ByteKind : std::uint8_t {
  kSingleByte = 0,  // a one-byte character, or a filler space after the text
  kLeadByte = 1,    // the first byte of a two-byte character
  kSecondByte = 2,  // the byte after a lead byte, whatever its value
};

}  // namespace bom
