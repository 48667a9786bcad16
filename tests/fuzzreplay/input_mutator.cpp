#include "input_mutator.h"

#include <algorithm>

namespace bom::test {

namespace {

// Bytes that mean something to the readers: NUL, line ends, the DOS end of
// file, ESC, the two-byte range's edges, Johab and KS lead bytes, the
// line-drawing and Hanja rows.
constexpr std::uint8_t INTERESTING_BYTES[] = {0x00, 0x01, 0x0A, 0x0D, 0x1A, 0x1B, 0x20, 0x30, 0x3B, 0x41,
                                              0x5B, 0x7E, 0x7F, 0x80, 0x84, 0x88, 0x91, 0xA1, 0xB0, 0xC8,
                                              0xD4, 0xD9, 0xDB, 0xE0, 0xF9, 0xFE, 0xFF};
// Little-endian words that sit on the edges of counts and ranges.
constexpr std::uint16_t INTERESTING_WORDS[] = {0, 1, 2, 3, 9, 10, 59, 60, 61, 127, 128, 200, 201, 254, 255,
                                               256, 300, 301, 400, 401, 4888, 0x7FFF, 0x8000, 65000, 0xFFFF};

}  // namespace

std::uint8_t InputMutator::interesting_byte() { return INTERESTING_BYTES[below(std::size(INTERESTING_BYTES))]; }

void InputMutator::change(Bytes& bytes, const std::vector<Bytes>& seeds) {
  // Changes that keep the length come first and most often: several
  // readers take a file only at its exact length.
  const std::size_t kind = below(10);
  if (bytes.empty() && kind < 6) {
    bytes.push_back(interesting_byte());
    return;
  }
  const std::size_t at = bytes.empty() ? 0 : below(bytes.size());
  switch (kind) {
    case 0: bytes[at] ^= static_cast<std::uint8_t>(1u << below(8)); break;
    case 1:
    case 2: bytes[at] = interesting_byte(); break;
    case 3: bytes[at] = static_cast<std::uint8_t>(below(256)); break;
    case 4:
      if (at + 1 < bytes.size()) {
        const std::uint16_t word = INTERESTING_WORDS[below(std::size(INTERESTING_WORDS))];
        bytes[at] = static_cast<std::uint8_t>(word & 0xFF);
        bytes[at + 1] = static_cast<std::uint8_t>(word >> 8);
      }
      break;
    case 5: {
      // A run of one byte: blanks, NULs, lead bytes.
      const std::size_t n = std::min(bytes.size() - at, 1 + below(64));
      std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), n, interesting_byte());
      break;
    }
    case 6: bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), 1 + below(4), interesting_byte()); break;
    case 7:
      bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                  bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), at + 1 + below(16))));
      break;
    case 8: {
      // A stretch repeated: long lines, many lines.
      const std::size_t n = std::min(bytes.size() - at, 1 + below(256));
      const Bytes stretch(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                          bytes.begin() + static_cast<std::ptrdiff_t>(at + n));
      for (std::size_t copies = 1 + below(8); copies > 0; --copies) {
        bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), stretch.begin(), stretch.end());
      }
      break;
    }
    default: {
      // The start of this input and the end of another.
      const Bytes& other = seeds[below(seeds.size())];
      const std::size_t from = other.empty() ? 0 : below(other.size());
      bytes.resize(at);
      bytes.insert(bytes.end(), other.begin() + static_cast<std::ptrdiff_t>(from), other.end());
      break;
    }
  }
}

Bytes InputMutator::mutate(const std::vector<Bytes>& seeds, std::size_t max_size) {
  Bytes bytes = seeds[below(seeds.size())];
  for (std::size_t changes = 1 + below(4); changes > 0; --changes) change(bytes, seeds);
  if (bytes.size() > max_size) bytes.resize(max_size);
  return bytes;
}

}  // namespace bom::test
