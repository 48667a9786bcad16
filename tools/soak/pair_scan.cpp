/*
 * Counts the bytes that break the two-byte codes or UTF-8, walking from the start of the text
 * because a byte's role depends on those before it. broken_pairs_in_file runs the scan for each
 * code allowed and keeps the lowest count.
 */
#include "pair_scan.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace bom::soak {

namespace {

bool in(unsigned b, unsigned low, unsigned high) { return b >= low && b <= high; }

// Whether `second` can follow `lead` in a character the editor makes.
bool pair_fits(unsigned lead, unsigned second, bool wansung) {
  if (wansung) return in(lead, 0xA1, 0xFE) && in(second, 0xA1, 0xFE);
  if (in(lead, 0x84, 0xD3)) return in(second, 0x41, 0x7E) || in(second, 0x81, 0xFE);  // Hangul
  if (lead == 0xD4) return in(second, 0x80, 0xFF);  // the graphic characters, lines among them
  if (in(lead, 0xD8, 0xF9)) return in(second, 0x31, 0x7E) || in(second, 0x91, 0xFE);  // symbols, Hanja
  return false;
}

}  // namespace

// The bytes B0 41 fit as Johab and give 0; as Wansung B0 counts as broken and 41 then passes as
// ASCII.
std::size_t broken_pairs(std::string_view bytes, bool wansung) {
  std::size_t broken = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) continue;
    if (i + 1 >= bytes.size() || !pair_fits(lead, static_cast<unsigned char>(bytes[i + 1]), wansung)) {
      ++broken;
      continue;  // the next byte is looked at on its own
    }
    ++i;
  }
  return broken;
}

std::size_t broken_utf8(std::string_view bytes) {
  std::size_t broken = 0;
  for (std::size_t i = 0; i < bytes.size();) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    // The lead byte sets the length; a stray continuation byte such as 0x95 gives 0 and is broken.
    const std::size_t n = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
    bool whole = n != 0 && i + n <= bytes.size();
    for (std::size_t k = 1; whole && k < n; ++k) whole = (static_cast<unsigned char>(bytes[i + k]) & 0xC0) == 0x80;
    if (!whole) {
      ++broken;
      // Moves on by one byte only, so a good character right after a cut one is still found: ED 95
      // 41 counts 2, and 41 passes.
      ++i;
    } else {
      i += n;
    }
  }
  return broken;
}

std::size_t broken_pairs_in_file(const std::string& host_path, unsigned codes) {
  std::ifstream in(host_path, std::ios::binary);
  if (!in) return 0;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // SIZE_MAX marks that no code was asked for, which the return turns into 0.
  std::size_t fewest = SIZE_MAX;
  if (codes & CODE_JOHAB) fewest = std::min(fewest, broken_pairs(bytes, false));
  if (codes & CODE_WANSUNG) fewest = std::min(fewest, broken_pairs(bytes, true));
  if (codes & CODE_UTF8) fewest = std::min(fewest, broken_utf8(bytes));
  return fewest == SIZE_MAX ? 0 : fewest;
}

}  // namespace bom::soak
