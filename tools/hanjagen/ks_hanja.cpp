/*
 * Walks the Hanja numbers from zero, builds the EUC-KR byte pair of each and has one iconv
 * descriptor turn the pair into a code point.
 */
#include "ks_hanja.h"

#include <iconv.h>

#include "chars/hanja_number.h"

namespace bom::tools {

std::optional<std::vector<char32_t>> ks_hanja_code_points() {
  iconv_t cd = iconv_open("UTF-32LE", "EUC-KR");
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::vector<char32_t> out;
  for (int k = 0; k < HANJA_COUNT; ++k) {
    // Each row holds 94 columns: k = 95 gives 0xCB 0xA2, the second Hanja of the second row.
    char in[2] = {static_cast<char>(0xCA + k / 94), static_cast<char>(0xA1 + k % 94)};
    unsigned char cp_bytes[4];
    char* in_ptr = in;
    char* out_ptr = reinterpret_cast<char*>(cp_bytes);
    std::size_t in_left = 2, out_left = 4;
    if (iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left) == static_cast<std::size_t>(-1) || out_left != 0) {
      iconv_close(cd);
      return std::nullopt;
    }
    out.push_back(static_cast<char32_t>(cp_bytes[0] | (cp_bytes[1] << 8) | (cp_bytes[2] << 16) | (cp_bytes[3] << 24)));
  }
  iconv_close(cd);
  return out;
}

}  // namespace bom::tools
