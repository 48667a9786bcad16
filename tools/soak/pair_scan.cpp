#include "pair_scan.h"

#include <fstream>
#include <iterator>

namespace bom::soak {

namespace {

bool in(unsigned b, unsigned low, unsigned high) { return b >= low && b <= high; }

// Whether `second` can follow `lead` in a character the editor makes.
bool pair_fits(unsigned lead, unsigned second, bool wansung) {
  if (wansung) return in(lead, 0xA1, 0xFE) && in(second, 0xA1, 0xFE);
  if (in(lead, 0x84, 0xD3)) return in(second, 0x41, 0x7E) || in(second, 0x81, 0xFE);  // Hangul
  if (lead == 0xD4) return in(second, 0x80, 0xFE);                                     // line characters
  if (in(lead, 0xD8, 0xF9)) return in(second, 0x31, 0x7E) || in(second, 0x91, 0xFE);  // symbols, Hanja
  return false;
}

}  // namespace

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

std::size_t broken_pairs_in_file(const std::string& host_path, bool wansung) {
  std::ifstream in(host_path, std::ios::binary);
  if (!in) return 0;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return broken_pairs(bytes, wansung);
}

}  // namespace bom::soak
